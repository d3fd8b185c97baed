// How the inductance of the coil as wound is reported beside the model's: texts and the 3 % rule.
#pragma once

#include <string>

#include "wound_coil.h"

namespace vitkor {

// The model's deviation from the coil as wound: model ÷ as wound − 1, in percent.
inline double ModelDeviationPercent(double model, double asWound) {
  return (model / asWound - 1) * 100;
}

// The reference as texts: number and unit by the inductance rule, and the deviation with "%.1f";
// when it was not computed, all three are empty and `unavailable` says why
// («по виткам не рассчитывается: …»).
struct ReferenceTexts {
  std::string inductance;
  std::string unit;
  std::string deviation;
  std::string unavailable;
};
ReferenceTexts FormatReference(const ReferenceInductance& reference, double modelHenries);

// Beyond this deviation from the coil as wound (percent, either way) the model is called
// inaccurate for the geometry.
inline constexpr double kModelWarningPercent = 3.0;

bool ModelInaccurate(const ReferenceInductance& reference, double modelHenries);

}  // namespace vitkor
