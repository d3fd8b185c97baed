// The wire as users name it in the wire field: by its copper diameter (a number), by its gauge
// («18 AWG», «AWG18», «24 SWG»), or by its Russian enamelled grade and copper («ПЭТВ-2 0,5»).
#pragma once

#include <span>
#include <string_view>

#include "enamelled_wire.h"

namespace vitkor {

// What a wire text names.
struct WireName {
  enum class Kind {
    Number,        // any other text, for the reading rule
    Gauge,         // a gauge of the AWG or SWG table: `copper`
    Grade,         // a grade's name and the copper's text after it: `grade`, `copperText`
    UnknownGauge,  // "AWG" or "SWG" with a number neither table has
    UnknownGrade,  // a mark of enamelled wire («ПЭ…») that the grade table does not hold
  };
  Kind kind = Kind::Number;
  double copper = 0;  // mm
  Insulation grade = Insulation::None;
  std::string_view copperText = {};
};

// Reads a wire text. A gauge is, between blanks, "AWG" or "SWG" (any letter case) and a gauge
// number before or after it, blanks between them allowed: 1 to 40, 0, 00, 000, 0000 (or 1/0 to
// 4/0) for AWG, by the standard formula d = 0,127 mm · 92^((36 − n)/39) (ASTM B258); 1 to 50, 0
// to 0000000 (or 1/0 to 7/0) for SWG, by the Imperial Standard Wire Gauge table (BS 3737:1964). A
// grade is a mark of enamelled wire, «ПЭ…» up to the first blank, then the copper diameter.
WireName ReadWireName(std::string_view text);

// A Russian mark of enamelled round copper wire and the IEC 60317 grade whose overall diameters
// it is wound with: the mark's number is its grade of insulation, 1 a single and 2 a double
// thickness of enamel.
struct EnamelledGrade {
  const char* mark;
  Insulation grade;
  const char* source;  // the standard that defines the mark
};
std::span<const EnamelledGrade> EnamelledGrades();

}  // namespace vitkor
