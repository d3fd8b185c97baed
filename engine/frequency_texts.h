// The figures of a coil at a frequency as the program shows them: texts in the units a panel
// uses, and the same numbers in fixed units for tables.
#pragma once

#include <string>

#include "coil_at_frequency.h"

namespace vitkor {

struct FrequencyTexts {
  std::string frequency;          // kHz, shortest digits: "3"
  std::string resistance;         // Ω, as a panel's resistance: "0,75712"
  std::string ratio;              // to the DC resistance, "%.2f": "1,55"
  std::string inductance;         // in `inductanceUnit`, four significant digits: "999,7"
  std::string q;                  // "%.1f" below 10, "%.f" above: "25"
  std::string capacitance;        // пФ, three significant digits: "22,1"; empty for bare wire
  std::string selfResonance;      // in selfResonanceUnit, three significant digits: "1,07"
  std::string selfResonanceUnit;  // "кГц" below 1 MHz, "МГц" from it
  std::string selfResonanceKhz;   // the same in kHz
  std::string note;               // the figures' note: an estimate, or not given
};

// All but the frequency and the note empty when the figures were refused; `inductanceUnit` the
// unit of the coil's inductance text ("Гн", "мГн", "мкГн").
FrequencyTexts FormatFrequencyFigures(const FrequencyFigures& figures, double kilohertz,
                                      const std::string& inductanceUnit);

// The texts of a found coil at `kilohertz`: its figures, or the note why the winding has none.
FrequencyTexts FoundCoilAtFrequency(const FoundCoil& coil, double kilohertz,
                                    const std::string& inductanceUnit);

// `value` with `digits` significant digits (none after the comma from 10^digits up); a value
// that rounds up to the next power of ten counts its digits from that.
std::string FormatSignificant(double value, int digits);

// The henries of one `inductanceUnit` ("Гн", "мГн", "мкГн").
double UnitHenries(const std::string& inductanceUnit);

}  // namespace vitkor
