// Where a coil's turns lie: the winding of a work record's coil, or of the coil a press found.
#pragma once

#include <cstdint>
#include <optional>

#include "coil_shape.h"
#include "winding.h"
#include "work_record.h"

namespace vitkor {

// A winding and its layer count: every turn of a coil.
struct PlacedWinding {
  Winding winding;
  std::int32_t layers = 0;
};

// turnsPerLayer × layers turns at `pitch` on an inner size `innerSize` (mm), of copper diameter
// `copper`; empty where no such winding exists: no positive pitch, no turn, or an inner size
// below zero by more than the rounding of the mean size `meanSize` it was computed from.
std::optional<PlacedWinding> PlaceWinding(CoilShape shape, double pitch, double copper,
                                          double innerSize, double meanSize,
                                          std::int32_t turnsPerLayer, std::int32_t layers);

// The winding of a work record's coil, as the searches counted it (m_turnsPerLayer, m_layers at
// m_wirePitch, copper m_wireDiameter), on the inner size given.
std::optional<PlacedWinding> PlaceWinding(CoilShape shape, const WorkRecord& record,
                                          double innerSize);

}  // namespace vitkor
