// The reference's texts and the rule that calls the model inaccurate for a geometry.
#include "reference_report.h"

#include <cmath>

#include "number_text.h"
#include "result_format.h"

namespace vitkor {

ReferenceTexts FormatReference(const ReferenceInductance& reference, double modelHenries) {
  ReferenceTexts texts;
  if (reference.computed) {
    FormatInductance(reference.henries, texts.inductance, texts.unit);
    texts.deviation = FormatFixed(ModelDeviationPercent(modelHenries, reference.henries), 1);
  } else {
    texts.unavailable = "по виткам не рассчитывается: " + reference.reason;
  }
  return texts;
}

bool ModelInaccurate(const ReferenceInductance& reference, double modelHenries) {
  return reference.computed &&
         std::abs(ModelDeviationPercent(modelHenries, reference.henries)) > kModelWarningPercent;
}

}  // namespace vitkor
