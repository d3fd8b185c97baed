// The one rule that places a coil's turns, for the searches by the coil as wound and the reference.
#include "winding_placement.h"

namespace vitkor {

std::optional<PlacedWinding> PlaceWinding(CoilShape shape, double pitch, double copper,
                                          double innerSize, double meanSize,
                                          std::int32_t turnsPerLayer, std::int32_t layers) {
  if (!(pitch > 0) || turnsPerLayer < 1 || layers < 1 || !(innerSize >= -1e-9 * meanSize)) {
    return std::nullopt;
  }
  return PlacedWinding{{shape, pitch, innerSize, turnsPerLayer, copper}, layers};
}

std::optional<PlacedWinding> PlaceWinding(CoilShape shape, const WorkRecord& record,
                                          double innerSize) {
  return PlaceWinding(shape, record.m_wirePitch, record.m_wireDiameter, innerSize,
                      record.m_meanSize, record.m_turnsPerLayer, record.m_layers);
}

}  // namespace vitkor
