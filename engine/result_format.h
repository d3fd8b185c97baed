// The range rules that turn an inductance and a resistance into the texts a panel shows.
#pragma once

#include <string>

namespace vitkor {

// The decimals of an inductance in its unit.
inline constexpr int kInductanceDecimals = 3;

// Inductance in henries → "%.3f" of L with "Гн" from 1 H, of L × 1000 with "мГн" from 1 mH, of
// L × 1000000 with "мкГн" below. The range is chosen before rounding. A value that is not a number
// fits no range and leaves both texts as they were.
void FormatInductance(double inductance, std::string& number, std::string& unit);

// Mass in grams → "%.3f" below 1 g, "%.2f" from 1, "%.1f" from 10, "%.f" from 100, with "г"; from
// 1000 g the same steps of the kilograms with "кг". Each range starts where the one below would
// round up to its first value. Not a number: empty.
std::string FormatMass(double grams);

// A deviation in percent to one decimal, as the dialog and vitkor-cli both show it: one that
// rounds to zero has no sign («0,0», not «-0,0»).
std::string FormatDeviation(double percent);

// Resistance in ohms → "%.f" from 1000 Ω, "%.1f" from 100, "%.2f" from 10, "%.3f" from 1, "%.5f"
// below. A value that is not a number leaves the text as it was.
void FormatResistance(double resistance, std::string& text);

}  // namespace vitkor
