// The reference over the real turns: a press's coil placed as a winding and summed.
#include "wound_coil.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "winding_placement.h"

namespace vitkor {

double WoundHenries(const Winding& winding, std::int32_t layers) {
  if (WoundSum::Cost(layers, winding.turnsPerLayer) > kFullSumPairs) {
    return FastWoundHenries(winding, layers);
  }
  return FullWoundHenries(winding, layers);
}

ReferenceInductance ComputeReferenceInductance(const FoundCoil& coil) {
  ReferenceInductance result;
  const std::optional<PlacedWinding> placed =
      PlaceWinding(coil.shape, coil.pitch, coil.copper, coil.innerSize, coil.meanSize,
                   coil.turnsPerLayer, coil.layers);
  if (!placed) {
    result.reason = "намотка не укладывается в размеры катушки";
    return result;
  }
  if (static_cast<std::int64_t>(coil.turnsPerLayer) * coil.layers != coil.turns) {
    result.reason = "витки не раскладываются по слоям";
    return result;
  }
  const double henries = WoundHenries(placed->winding, placed->layers);
  // Beyond double precision (a pitch below the rounding of the radii makes two layers one ring,
  // whose mutual term is infinite) the sum is no inductance.
  if (!(henries > 0 && std::isfinite(henries))) {
    result.reason = "размеры катушки слишком велики для расчета";
    return result;
  }
  result.computed = true;
  result.henries = henries;
  return result;
}

ReferenceInductance PressReference(const PressResult& result) {
  if (!result.coil) {
    return {};
  }
  if (result.modelInductance) {
    return {.computed = true, .henries = result.coil->inductance, .reason = {}};
  }
  return ComputeReferenceInductance(*result.coil);
}

}  // namespace vitkor
