// The fast sum over the turns: the full sum's value to about 1e-12 from a few thousand terms.
//
// The full sum is Σ over the layer offset d ∈ [0, m) and the axial offset k ∈ [0, n) of
// c_d·c_k·(n − k)·T(d, k), c_0 = 1 and 2 otherwise, T(d, k) adding over the layers p the pair of
// turns of layers p and p + d, k pitches apart (the turn's own for d = k = 0). Each of the three
// sums — over p (a layer sum), over k (over the turns) and over d (over the layers) — adds a
// function that is smooth but near a few known points, so that each is taken by the quadrature
// rules over stretches (term_quadrature.h); the layers far from the axis by their series in the
// inverse mean size (layer_series.h); the (d, k) plane in two halves, each with its shorter
// direction innermost. wound_sum.md derives each step, its error and the error budget.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "winding.h"

namespace vitkor {

// The near parts of a winding's layer sums (the layers toward the axis, by stretches), which do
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

// The full sum's value (first `layers` layers), from a few thousand pair evaluations whatever
// the coil's size. `kept`, when given, holds the near parts of this winding's earlier sums and
// keeps this one's.
double FastWoundHenries(const Winding& winding, std::int32_t layers, NearLayerSums* kept = nullptr);

// The fast sum's design accuracy relative to the full sum, which the tests hold it to: the rules'
// bounds (about 1e-12 of each stretch's size) over the three nested sums, whose terms are mostly
// of one sign, with the full sum's own rounding; 5e-13 at worst on the tests' coils.
inline constexpr double kFastSumAccuracy = 2e-12;

// How far a fast sum is taken to lie from the full sum at most, relative, whatever the coil: the
// margin within which a comparison with a requirement is a tie that only the full sum decides.
inline constexpr double kFastSumTolerance = 1e-10;

}  // namespace vitkor
