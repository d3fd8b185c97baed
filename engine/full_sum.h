// The full sum over the turns: every pair of turns of a winding, one layer at a time.
//
// Pairs that differ only in axial distance between the same two layers are grouped: adding layer
// q adds its own terms and its mutual terms with layers 0 … q−1, (q + 1) × turns per layer pair
// evaluations. The slow and plain sum that the fast one (fast_sum.h) is checked against, and
// that decides near ties.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "winding.h"

namespace vitkor {

// The inductance of a winding summed over its real turns. The totals of every layer count built
// so far are kept, so the same winding with fewer layers costs nothing. Every sum of the same
// winding and layer count is the same double, however it was reached.
class WoundSum {
 public:
  explicit WoundSum(const Winding& winding);

  const Winding& Of() const { return m_winding; }
  std::int32_t Layers() const { return static_cast<std::int32_t>(m_totals.size()) - 1; }
  // Henries of the first `layers` layers; layers ≤ Layers().
  double Henries(std::int32_t layers) const { return m_totals[static_cast<std::size_t>(layers)]; }
  void AddLayer();

  // Pair evaluations that adding layer `layer` (0, 1, …) costs.
  static double LayerCost(std::int64_t layer, std::int64_t turnsPerLayer) {
    return static_cast<double>(layer + 1) * static_cast<double>(turnsPerLayer);
  }
  // Pair evaluations of layers 0 … layers − 1 together.
  static double Cost(std::int64_t layers, std::int64_t turnsPerLayer) {
    return static_cast<double>(layers) * static_cast<double>(layers + 1) / 2 *
           static_cast<double>(turnsPerLayer);
  }

 private:
  double Size(std::int64_t layer) const;  // radius or half-side, m

  Winding m_winding;
  std::vector<double> m_totals{0.0};  // m_totals[k]: the first k layers
};

// The full sum of the first `layers` layers of `winding`.
double FullWoundHenries(const Winding& winding, std::int32_t layers);

}  // namespace vitkor
