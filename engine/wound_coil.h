// The coil as wound: inductance summed over the real turns, as a check on the fast model.
//
// The turns are placed as the calculators assume: trunc(b/w) turns per layer at pitch w (the
// wire's outer diameter), centred in the length b, and trunc(c/w) layers, layer k at radius (or
// half-side) d/2 + (k + ½)·w. Round turns are coaxial rings of solid copper carrying the DC
// current (density ∝ 1/r across the section): Maxwell's mutual inductance of the centre
// filaments (elliptic integrals by the arithmetic-geometric mean) with its first-order change in
// (copper radius / ring radius)², and the ring's self-inductance to the same order. Square turns
// are four straight segments (Grover's partial self-inductance and mutual inductance of parallel
// filaments; a straight wire's DC current is uniform, for which the filaments are exact). Pairs
// that differ only in axial distance between the same two layers are grouped. WoundSum adds every
// group, layer by layer (layers² × turns per layer pair evaluations); FastWoundHenries gives the
// same sum to 1e-10 from a few thousand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "panel.h"
#include "press_values.h"

namespace vitkor {

struct ReferenceInductance {
  bool computed = false;
  double henries = 0;
  std::string reason;  // why it was not computed, in Russian, when !computed
};

// The placement of a winding's turns: everything the sum depends on but the number of layers.
// Sizes in mm.
struct Winding {
  CoilShape shape = CoilShape::Round;
  double wireDiameter = 0;  // the pitch between neighbouring turn centres, along and across
  double innerSize = 0;
  std::int32_t turnsPerLayer = 0;
  double copperDiameter = 0;  // the conductor's section, which each turn's own term uses
  bool operator==(const Winding&) const = default;
};

// The inductance of a winding summed over its real turns, one layer at a time: adding layer q
// adds its own terms and its mutual terms with layers 0 … q−1, (q + 1) × turns per layer pair
// evaluations. The totals of every layer count built so far are kept, so the same winding with
// fewer layers costs nothing. Every sum of the same winding and layer count is the same double,
// however it was reached.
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

// The near parts of a winding's layer sums (the layers toward the axis, by panels), which do
// not depend on the layer count once it is large enough: kept from one FastWoundHenries of a
// winding to the next, as an exact search on a given bore sums one winding at several layer
// counts. A sum is the same double with them or without.
class NearLayerSums {
 public:
  struct Part {
    double sum;
    double next;   // the first layer it leaves out
    double needs;  // the least last layer index of a layer sum for which it holds
  };
  // Forgets the parts of any other winding.
  void Hold(const Winding& winding);
  // The part of the layer sum of layer offset d and axial offset k, when kept.
  const Part* Find(double d, double k) const;
  void Keep(double d, double k, const Part& part);

 private:
  struct Offsets {
    double d;
    double k;
    bool operator==(const Offsets&) const = default;
  };
  struct OffsetsHash {
    std::size_t operator()(const Offsets& offsets) const;
  };
  std::optional<Winding> m_winding;
  std::unordered_map<Offsets, Part, OffsetsHash> m_parts;
};

// The same sum as WoundSum's (first `layers` layers), from a few thousand pair evaluations
// whatever the coil's size; relative difference from WoundSum's at most kFastSumTolerance.
// `kept`, when given, holds the near parts of this winding's earlier sums and keeps this one's.
double FastWoundHenries(const Winding& winding, std::int32_t layers, NearLayerSums* kept = nullptr);
inline constexpr double kFastSumTolerance = 1e-10;

// The sum over the turns of the first `layers` layers: WoundSum's own where it takes at most
// kFullSumPairs pair evaluations (about a millisecond), FastWoundHenries beyond. Every press and
// reference sums by this rule.
double WoundHenries(const Winding& winding, std::int32_t layers);
inline constexpr double kFullSumPairs = 20'000;

// The inductance of the coil a press found, summed over its real turns (geometry in mm) by
// WoundHenries: a few milliseconds for any coil a press accepts.
ReferenceInductance ComputeReferenceInductance(const FoundCoil& coil);

// The reference of a press's coil: an exact press's own sum (its coil's inductance), otherwise
// ComputeReferenceInductance. Empty reason and computed = false when the press was refused.
ReferenceInductance PressReference(const PressResult& result);

// Mutual inductance (H) of two coaxial circular filaments of radii r1, r2 at axial distance z (m).
double CoaxialLoopMutual(double r1, double r2, double z);

// Mutual inductance (H) of two parallel straight filaments of lengths l1 and l2 whose midpoints
// face each other at distance d (m).
double ParallelFilamentMutual(double l1, double l2, double d);

// Partial self-inductance (H) of a straight round wire of length l and radius rho (m).
double StraightWireSelf(double l, double rho);

// Mutual inductance (H) of two coaxial rings of solid round wire of radius rho carrying DC
// currents (density ∝ 1/r across each section), radii r1, r2 and axial distance z (m), to first
// order in (rho / r)².
double CoaxialRingMutual(double r1, double r2, double z, double rho);

// Self-inductance (H) of a ring of radius r of solid round wire of radius rho at DC (m), to second
// order in rho / r.
double RoundRingSelf(double r, double rho);

}  // namespace vitkor
