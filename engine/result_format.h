// The range rules that turn an inductance and a resistance into the texts a panel shows.
#pragma once

#include <string>

namespace vitkor {

// Inductance in henries → "%.3f" of L with "Гн" from 1 H, of L × 1000 with "мГн" from 1 mH, of
// L × 1000000 with "мкГн" below. The range is chosen before rounding. A value that is not a number
// fits no range and leaves both texts as they were.
void FormatInductance(double inductance, std::string& number, std::string& unit);

// Resistance in ohms → "%.f" from 1000 Ω, "%.1f" from 100, "%.2f" from 10, "%.3f" from 1, "%.5f"
// below. A value that is not a number leaves the text as it was.
void FormatResistance(double resistance, std::string& text);

}  // namespace vitkor
