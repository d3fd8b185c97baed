// Wire named by its gauge, as audio and RF users outside Russia name it: «18 AWG», «AWG18»,
// «24 SWG». The wire field reads such a text as the gauge's copper diameter.
#pragma once

#include <optional>
#include <string_view>

namespace vitkor {

// What a wire text says of a gauge: none (a number, or any other text, for the reading rule),
// a known gauge with its copper diameter in mm, or a gauge of neither table.
struct GaugeReading {
  enum class Kind { NotAGauge, Known, Unknown };
  Kind kind = Kind::NotAGauge;
  double copper = 0;  // mm, for Kind::Known
};

// Reads a text that is, between blanks, "AWG" or "SWG" (any letter case) and a gauge number before
// or after it, blanks between them allowed: 1 to 40, 0, 00, 000, 0000 (or 1/0 to 4/0) for AWG,
// by the standard formula d = 0,127 mm · 92^((36 − n)/39) (ASTM B258), 1 to 50, 0 to 0000000 (or
// 1/0 to 7/0) for SWG, by the Imperial Standard Wire Gauge table (BS 3737:1964).
GaugeReading ReadGauge(std::string_view text);

}  // namespace vitkor
