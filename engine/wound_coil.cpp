// Inductance over the real turns: filament formulas, and the grouped sum over layer pairs.
#include "wound_coil.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numbers>
#include <utility>

#include "elliptic.h"
#include "layer_series.h"
#include "panel_quadrature.h"
#include "portable_log.h"

namespace vitkor {
namespace {

constexpr double kMu0 = 4e-7 * std::numbers::pi;  // H/m, the classical value
constexpr double kMillimetre = 1e-3;

// The second-order constant of a solid ring's self-inductance at DC (RoundRingSelf).
constexpr double kRingSelfSecondOrder = 0.158;

// M of two coaxial filaments and, from the same mean, the first-order change of two solid rings'
// DC currents, whose density ∝ 1/r shifts each current's centre inward by rho²/4r.
struct RingParts {
  double filaments;
  double sections;
};

// Two coaxial rings of radii r1, r2 and wire radius rho at any axial distance; what depends on
// the radii alone is computed once (the same doubles as computed for each distance).
class RingPair {
 public:
  RingPair(double r1, double r2, double rho)
      : m_sumSquare((r1 + r2) * (r1 + r2)),
        m_differenceSquare((r1 - r2) * (r1 - r2)),
        m_fourProduct(4 * r1 * r2),
        m_filamentScale(kMu0 * std::sqrt(r1 * r2)),
        m_sectionScale(-kMu0 * rho * rho) {}

  RingParts At(double z) const {
    // M = μ0·√(r1·r2)·(2/k)·[(1 − k²/2)·K(k) − E(k)], k² = 4·r1·r2 / ((r1 + r2)² + z²), the
    // bracket being K·S of the arithmetic-geometric mean: nothing nearly equal is subtracted.
    const double far = m_sumSquare + z * z;
    const double near = m_differenceSquare + z * z;
    const double k = std::sqrt(m_fourProduct / far);
    const double kComplement = std::sqrt(near / far);
    const EllipticAgm agm = CompleteEllipticAgm(k, kComplement);
    const double ellipticK = agm.ellipticK;
    const double filaments = m_filamentScale * (2 / k) * ellipticK * agm.series;
    // The mean of M over a section of density ∝ 1/r is M − rho²/8·∂M/∂r to first order in rho²
    // (the 1/r weight moves the mean by −rho²/4r; the second moments add rho²/8·(M_rr + M_zz),
    // which is rho²/8·M_r / r as ∇ × ∇ × of the potential vanishes outside the wire). With
    // ∂M/∂r1 = μ0·r1/√far·[K + (r2² − r1² − z²)/near·E] the two rings' terms add to
    // −μ0·rho²/(4·√far)·[K − z²/near·E] = −μ0·rho²/(4·√far)·[(K − E) + (r1 − r2)²/near·E],
    // K − E being K·(k²/2 + S): two positive terms.
    const double kMinusE = ellipticK * (k * k / 2 + agm.series);
    const double ellipticE = ellipticK - kMinusE;
    const double sections =
        m_sectionScale / (4 * std::sqrt(far)) * (kMinusE + m_differenceSquare / near * ellipticE);
    return {filaments, sections};
  }

 private:
  double m_sumSquare;
  double m_differenceSquare;
  double m_fourProduct;
  double m_filamentScale;
  double m_sectionScale;
};

// Grover's g(v) = v·asinh(v/d) − √(v² + d²) of two filaments' half-difference v at distance d, as
// its two parts: what the pairs of one half-difference at one distance share.
struct HalfDifference {
  double arcSinhTerm;  // v·asinh(v/d)
  double root;         // √(v² + d²)
};
HalfDifference HalfDifferenceAt(double v, double d) {
  const double root = std::sqrt(v * v + d * d);
  return {ArcSinhTimes(v, root, d), root};
}

// Two parallel straight filaments of lengths l1, l2 whose midpoints face each other, at any
// distance: M = μ0/(2π)·[g(u) − g(v)], u = (l1 + l2)/2 and v = (l1 − l2)/2, what depends on the
// lengths alone computed once. The roots' difference is taken as (u² − v²)/(√(u² + d²) +
// √(v² + d²)), u² − v² = l1·l2: far apart, each root is about d and g(u) − g(v) about
// l1·l2/(2d), which the difference of the roots would lose.
class ParallelPair {
 public:
  ParallelPair(double l1, double l2)
      : m_sum(std::abs((l1 + l2) / 2)),
        m_sumSquare((l1 + l2) / 2 * ((l1 + l2) / 2)),
        m_difference(std::abs((l1 - l2) / 2)),
        m_product(l1 * l2) {}

  double At(double d) const { return At(d, DifferenceAt(d)); }
  HalfDifference DifferenceAt(double d) const { return HalfDifferenceAt(m_difference, d); }

  // At distance d, given g(v)'s parts there.
  double At(double d, const HalfDifference& difference) const {
    const double sumRoot = std::sqrt(m_sumSquare + d * d);
    return kMu0 / (2 * std::numbers::pi) *
           (ArcSinhTimes(m_sum, sumRoot, d) - difference.arcSinhTerm -
            m_product / (sumRoot + difference.root));
  }

 private:
  double m_sum;
  double m_sumSquare;
  double m_difference;
  double m_product;
};

// Two coaxial squares of half-sides s1, s2 at any axial distance z: same sides add, opposite
// sides subtract, perpendicular sides contribute nothing (a straight wire carries a uniform
// current, whose mean over two sections of the filaments' logarithm is the centres' value).
class SquarePair {
 public:
  SquarePair(double s1, double s2)
      : m_sides(2 * s1, 2 * s2),
        m_sameSquare((s1 - s2) * (s1 - s2)),
        m_oppositeSquare((s1 + s2) * (s1 + s2)) {}

  double At(double z) const {
    const double same = std::sqrt(m_sameSquare + z * z);
    return At(z, same, m_sides.DifferenceAt(same));
  }

  // At z, given the same sides' distance and their half-difference's parts of g there, which
  // every pair of layers of one offset shares.
  double At(double z, double same, const HalfDifference& sameDifference) const {
    const double opposite = std::sqrt(m_oppositeSquare + z * z);
    return 4 * (m_sides.At(same, sameDifference) - m_sides.At(opposite));
  }

 private:
  ParallelPair m_sides;
  double m_sameSquare;
  double m_oppositeSquare;
};

double RingsAt(const RingPair& rings, double z) {
  const RingParts parts = rings.At(z);
  return parts.filaments + parts.sections;
}

// The inductance between two turns of copper radius rho and sizes s1, s2 (radii or half-sides)
// at any axial distance z: coaxial rings or coaxial squares.
class TurnPair {
 public:
  TurnPair(CoilShape shape, double s1, double s2, double rho)
      : m_shape(shape), m_rings(s1, s2, rho), m_squares(s1, s2) {}

  double At(double z) const {
    return m_shape == CoilShape::Round ? RingsAt(m_rings, z) : m_squares.At(z);
  }

 private:
  CoilShape m_shape;
  RingPair m_rings;
  SquarePair m_squares;
};

double TurnSelf(CoilShape shape, double size, double rho) {
  if (shape == CoilShape::Round) {
    return RoundRingSelf(size, rho);
  }
  const double side = 2 * size;
  return 4 * (StraightWireSelf(side, rho) - ParallelFilamentMutual(side, side, side));
}

// The fast sum. Each of its three sums (over the axial offset k of two turns, over the layer p,
// over the layer offset d) adds a function that is smooth except at a few known points: the
// filament formulas are analytic except where two turns meet (k = 0 with d = 0, where M has its
// logarithm; k = ±i·d off the real axis otherwise) and on the axis (radius 0). Near such a point
// the terms are added one by one; farther away the range is cut into panels, each no longer than
// its distance to the point. A panel of L whole terms is summed by the discrete Gauss rule of its
// L points, 8 nodes that sum every polynomial of degree below 16 over them exactly: its error is
// at most 2L times that of the best such polynomial, which for a function whose nearest singular
// point lies a panel's length or more before the panel is about (3 + √8)^−16 ≈ 6e-13 of its size.
// A panel that reaches the end of its range, when no rule has its length or the end is
// fractional (a smooth extension of the sum, which the outer sums' nodes need), is that of the
// polynomial through 16 Gauss–Legendre nodes (12 twice as far from the singular point, 6 for a
// short rest 32 times as far): the integral by the Gauss rule plus the Euler–Maclaurin end
// corrections of the polynomial, which end after seven terms (five, two); its error is that of the
// interpolation, of the same size. The layers whose mean size exceeds 1,5 times the distance of
// the offsets (d, k) are summed in closed form instead, by their series in the inverse mean size
// (layer_series.h), so that a layer sum costs a few panels near the axis however many layers it
// has. The tests check the whole against the full sum to 1e-10. The rules are
// panel_quadrature.h's, one rounding of their exact values, so that every platform uses the same
// bits.
using panel_quadrature::kDiscreteHalf;
using panel_quadrature::kDiscreteLength;
using panel_quadrature::kDiscreteOffset;
using panel_quadrature::kDiscreteWeight;

// A Gauss–Legendre panel's nodes and weights on [−1, 1] and its end corrections.
template <std::size_t N>
struct LegendrePanel {
  const double (&node)[N];
  const double (&weight)[N];
  const double (&endCorrection)[N / 2 - 1][N];
};
constexpr LegendrePanel<16> kPanel16{panel_quadrature::kNode16, panel_quadrature::kWeight16,
                                     panel_quadrature::kEndCorrection16};
// For a panel whose nearest singular point lies twice its length or more before it: 12 nodes
// interpolate it to about (5 + √24)^−12 ≈ 1e-12.
constexpr LegendrePanel<12> kPanel12{panel_quadrature::kNode12, panel_quadrature::kWeight12,
                                     panel_quadrature::kEndCorrection12};
// For a panel whose nearest singular point lies 32 times its length or more before it: 6 nodes,
// about (65 + √4224)^−6 ≈ 2e-13.
constexpr LegendrePanel<6> kPanel6{panel_quadrature::kNode6, panel_quadrature::kWeight6,
                                   panel_quadrature::kEndCorrection6};
constexpr double kFarPanel = 32;  // the distance, in lengths, from which kPanel6 takes a panel

// The shortest stretch a Gauss–Legendre panel takes, half as many terms again as it evaluates.
constexpr double kShortestPanel = 24;

// Σ f(x) over the x of the panel (start, stop): the integers between them when start and stop are
// halves, and otherwise the same polynomial extension.
template <class F, std::size_t N>
double PanelSum(const F& f, double start, double stop, const LegendrePanel<N>& panel) {
  const double half = (stop - start) / 2;
  const double centre = start + half;
  const double inverse = 1 / half;
  const double inverseSquare = inverse * inverse;
  double total = 0;
  for (std::size_t i = 0; i < N; ++i) {
    double correction = 0;
    double power = inverse;
    for (const auto& row : panel.endCorrection) {
      correction += row[i] * power;
      power *= inverseSquare;
    }
    total += (half * panel.weight[i] + correction) * f(centre + half * panel.node[i]);
  }
  return total;
}

// Σ f(x) over the kDiscreteLength[rule] whole x from `first` on, by the discrete Gauss rule.
template <class F>
double DiscretePanelSum(const F& f, double first, std::ptrdiff_t rule) {
  const auto r = static_cast<std::size_t>(rule);
  const double centre = first + (kDiscreteLength[r] - 1) / 2;
  double total = 0;
  for (std::size_t i = 0; i < kDiscreteHalf; ++i) {
    const double offset = kDiscreteOffset[r][i];
    total += kDiscreteWeight[r][i] * (f(centre - offset) + f(centre + offset));
  }
  return total;
}

// The longest discrete rule of at most `terms` terms, or −1 if even the shortest is longer.
std::ptrdiff_t LongestRuleWithin(double terms) {
  if (!(terms >= kDiscreteLength[0])) {
    return -1;  // the terms added one by one ask on every term
  }
  return std::upper_bound(std::begin(kDiscreteLength), std::end(kDiscreteLength), terms) -
         std::begin(kDiscreteLength) - 1;
}

bool IsRuleLength(double terms) {
  const std::ptrdiff_t rule = LongestRuleWithin(terms);
  return rule >= 0 && kDiscreteLength[static_cast<std::size_t>(rule)] == terms;
}

// A sum over the first terms of a range, and the first term it leaves out.
struct PartialSum {
  double sum;
  double next;  // +∞ when the whole range is summed
};
constexpr double kWholeRange = std::numeric_limits<double>::infinity();
// A smoothFrom that lets panels begin anywhere.
constexpr double kSmoothEverywhere = -std::numeric_limits<double>::infinity();

// Adds the terms from x on that the discrete rule `rule` sums (one term when rule < 0, the
// shortest rule being too long) and moves x past them.
template <class F>
double SumStep(const F& f, double& x, std::ptrdiff_t rule) {
  if (rule < 0) {
    return f(std::exchange(x, x + 1));
  }
  const double sum = DiscretePanelSum(f, x, rule);
  x += kDiscreteLength[static_cast<std::size_t>(rule)];
  return sum;
}

// Σ f(x) for x = first, first + 1, … ≤ last. `reach(start)`: how long a panel beginning at
// `start` may be, its distance to f's nearest singular point (growing with start). Panels begin
// at `smoothFrom` at the earliest; before it the terms are added one by one. A fractional `last`
// is only met where a panel reaches it, and extends the sum smoothly. The sum stops at the first
// panel boundary from `stopAt` on that leaves a panel's length or more before `last`.
template <class F, class R>
PartialSum GradedSumUntil(const F& f, double first, double last, const R& reach, double smoothFrom,
                          double stopAt, double initial = 0) {
  const double end = last + 0.5;
  const bool wholeEnd = last == std::floor(last);
  double total = initial;
  double x = first;
  while (x <= last) {
    if (x >= stopAt && x <= last - kShortestPanel) {
      return {total, x};
    }
    const double start = x - 0.5;
    const double remaining = end - start;
    const double allowed = start < smoothFrom ? 0 : reach(start);
    if (allowed >= kFarPanel * remaining && remaining > std::size(kPanel6.node)) {
      // The rest in one panel far from f's singular points.
      return {total + PanelSum(f, start, end, kPanel6), kWholeRange};
    }
    if (remaining <= allowed && !(wholeEnd && IsRuleLength(remaining))) {
      // The rest in one panel; a discrete rule would take two or more.
      if (remaining >= kShortestPanel) {
        return {total + (allowed >= 2 * remaining ? PanelSum(f, start, end, kPanel12)
                                                  : PanelSum(f, start, end, kPanel16)),
                kWholeRange};
      }
    }
    // A discrete rule, leaving whole terms for another rule or, before a fractional end, a
    // Gauss–Legendre panel's worth.
    const double takes =
        std::floor(std::min(allowed, wholeEnd ? remaining : remaining - kShortestPanel));
    std::ptrdiff_t rule = LongestRuleWithin(takes);
    if (wholeEnd && rule >= 0) {
      const double rest = remaining - kDiscreteLength[static_cast<std::size_t>(rule)];
      if (rest > 0 && rest < kDiscreteLength[0]) {
        const std::ptrdiff_t shorter = LongestRuleWithin(remaining - kDiscreteLength[0]);
        if (shorter >= 0) {
          rule = shorter;
        }
      }
    }
    total += SumStep(f, x, rule);
  }
  return {total, kWholeRange};
}

template <class F, class R>
double GradedSum(const F& f, double first, double last, const R& reach,
                 double smoothFrom = kSmoothEverywhere) {
  return GradedSumUntil(f, first, last, reach, smoothFrom, kWholeRange).sum;
}

// The panels GradedSumUntil takes from 0 toward `stopAt` (no smoothFrom), as long as the end of
// the range changes none of them: each of its own reach, with a panel's length or more left
// before `last`. Complete where it stops; otherwise GradedSumUntil goes on from `next` with
// `sum`. `needs`: the least `last` for which every panel taken is the same.
struct NearPanels {
  double sum;
  double next;
  double needs;
  bool complete;
};
template <class F, class R>
NearPanels PanelsAwayFromTheEnd(const F& f, double last, const R& reach, double stopAt) {
  double total = 0;
  double x = 0;
  double needs = -std::numeric_limits<double>::infinity();
  for (;;) {
    if (x >= stopAt) {
      needs = std::max(needs, x + kShortestPanel);
      return {total, x, needs, last >= needs};
    }
    const double allowed = reach(x - 0.5);
    const double panelNeeds = x + allowed + kShortestPanel - 1;
    if (last < panelNeeds) {
      return {total, x, needs, false};
    }
    needs = std::max(needs, panelNeeds);
    total += SumStep(f, x, LongestRuleWithin(std::floor(allowed)));
  }
}

}  // namespace

double FastWoundHenries(const Winding& winding, std::int32_t layers, NearLayerSums* kept) {
  if (kept != nullptr) {
    kept->Hold(winding);
  }
  const CoilShape shape = winding.shape;
  const double n = winding.turnsPerLayer;
  const double m = layers;
  const double w = winding.wireDiameter;
  const double pitch = w * kMillimetre;
  const double rho = winding.copperDiameter * kMillimetre / 2;
  const double innerHalf = winding.innerSize / 2;
  // Radius (or half-side) of layer p, in m, and in pitches: its distance from the axis.
  const auto size = [&](double p) { return (innerHalf + (p + 0.5) * w) * kMillimetre; };
  const double innerInPitches = innerHalf / w;
  const double copperInPitches = winding.copperDiameter / (2 * w);
  const auto fromAxis = [&](double start) { return innerInPitches + start + 0.5; };

  // The whole sum is Σ over the layer offset d ∈ [0, m) and the axial offset k ∈ [0, n) of
  // c_d·c_k·(n − k)·T(d, k), c_0 = 1 and 2 otherwise (both orders of two layers, both directions
  // of two turns): T(d, k) adds, over the pairs of layers (p, p + d), the inductance between two
  // turns k pitches apart, the turn's own for d = k = 0. As a function of p it is singular on the
  // axis (the turn's own term) or where the sum of the radii is ±i·z (far = 0 and beyond): at
  // p = −(axis distance + d/2) ± i·k/2 from every layer, in pitches.
  const auto layerSum = [&](double d, double k) {
    const auto reach = [&](double start) {
      const double along = fromAxis(start) + d / 2;
      return std::sqrt(along * along + k * k / 4);
    };
    if (d == 0 && k == 0) {
      const auto own = [&](double p) { return TurnSelf(shape, size(p), rho); };
      return GradedSum(own, 0, m - 1, reach);
    }
    const double z = k * pitch;
    // The pairs by panels up to where their mean size reaches the series' range, and the rest
    // in closed form.
    const double last = m - 1 - d;
    const double meanOfFirst = innerInPitches + 0.5 + d / 2;  // layers 0 and d, in pitches
    const double stopAt = SeriesFrom(d, k) - meanOfFirst;
    const auto nearPart = [&](const auto& mutual) -> PartialSum {
      if (kept != nullptr) {
        if (const NearLayerSums::Part* part = kept->Find(d, k); part && last >= part->needs) {
          return {part->sum, part->next};
        }
      }
      const NearPanels panels = PanelsAwayFromTheEnd(mutual, last, reach, stopAt);
      if (!panels.complete) {
        return GradedSumUntil(mutual, panels.next, last, reach, kSmoothEverywhere, stopAt,
                              panels.sum);
      }
      if (kept != nullptr) {
        kept->Keep(d, k, {panels.sum, panels.next, panels.needs});
      }
      return {panels.sum, panels.next};
    };
    const auto nearAndFar = [&](const auto& mutual) {
      const PartialSum near = nearPart(mutual);
      if (near.next > last) {
        return near.sum;
      }
      const double from = meanOfFirst + near.next;
      if (last + 1 - near.next < ShortestSpanFrom(from)) {
        // Few layers far out (on a bore of many wires): by panels, far from any singular point.
        return GradedSumUntil(mutual, near.next, last, reach, kSmoothEverywhere, kWholeRange,
                              near.sum)
            .sum;
      }
      const MeanSizeSeries far = shape == CoilShape::Round
                                     ? RoundPairSeries(d, k, copperInPitches, from)
                                     : SquarePairSeries(d, k, from);
      return near.sum + kMu0 * pitch * SumOverMeanSizes(far, from, meanOfFirst + last);
    };
    if (shape == CoilShape::Round) {
      return nearAndFar([&](double p) { return RingsAt(RingPair(size(p), size(p + d), rho), z); });
    }
    const double offset = d * pitch;
    const double same = std::sqrt(offset * offset + z * z);
    const HalfDifference sameDifference = HalfDifferenceAt(offset, same);
    return nearAndFar(
        [&](double p) { return SquarePair(size(p), size(p + d)).At(z, same, sameDifference); });
  };
  // T is smooth in d while the sum over p ends with a panel, at least a panel's length after the
  // layers near the axis that it adds one by one; the larger offsets (few pairs of layers) are
  // added one by one, each over every k. The last smooth offset leaves room for the nodes the
  // halves below place up to a term and a half past it.
  const double termwiseNearAxis = std::max(0.0, std::ceil(kShortestPanel - innerInPitches));
  const double lastSmooth =
      std::max(-1.0, std::min(m - 1, std::floor(m - termwiseNearAxis - kShortestPanel - 2.5)));
  // How far a panel of one offset may reach when the other is `distance`: to k = ±i·d.
  const auto pastCorner = [](double distance) {
    return [distance](double start) { return std::sqrt(start * start + distance * distance); };
  };
  // For one layer offset d, the sum over the axial offsets k from 0 to `last`.
  const auto overTurns = [&](double d, double last) {
    const auto term = [&](double k) { return (n - k) * layerSum(d, k); };
    return n * layerSum(d, 0) + 2 * GradedSum(term, 1, last, pastCorner(d));
  };
  const auto allTurns = [&](double d) { return overTurns(d, n - 1); };
  double total = 0;
  for (double d = lastSmooth + 1; d < m; ++d) {
    total += (d == 0 ? 1 : 2) * allTurns(d);
  }
  if (lastSmooth < 0) {
    return total;
  }
  // The offsets up to lastSmooth are summed in two halves of the (d, k) plane, each with its
  // shorter direction innermost: T(d, k) is singular only where both offsets vanish (k = ±i·d),
  // so the inner sum of each half lies within one panel's reach of that point's distance.
  // Each outer sum is cut where its inner range stops growing with it, and a range's panels begin
  // only where a fractional end leaves the inner sum a whole panel.
  const auto fromStart = [](double start) { return start; };
  // d ≤ k: for each k, the sum over d from 0 to `last`.
  const auto overLayers = [&](double k, double last) {
    const auto term = [&](double d) { return layerSum(d, k); };
    return (n - k) * (layerSum(0, k) + 2 * GradedSum(term, 1, last, pastCorner(k)));
  };
  const auto growingLayers = [&](double k) { return overLayers(k, k); };
  const auto allLayers = [&](double k) { return overLayers(k, lastSmooth); };
  total += n * layerSum(0, 0) + 2 * (GradedSum(growingLayers, 1, std::min(lastSmooth, n - 1),
                                               fromStart, kShortestPanel) +
                                     GradedSum(allLayers, lastSmooth + 1, n - 1, fromStart));
  // k < d: for each d ≥ 1, the sum over k below d.
  const auto growingTurns = [&](double d) { return overTurns(d, d - 1); };
  total += 2 * (GradedSum(growingTurns, 1, std::min(lastSmooth, n), fromStart, kShortestPanel + 1) +
                GradedSum(allTurns, n + 1, lastSmooth, fromStart));
  return total;
}

void NearLayerSums::Hold(const Winding& winding) {
  if (m_winding != winding) {
    m_winding = winding;
    m_parts.clear();
  }
}

const NearLayerSums::Part* NearLayerSums::Find(double d, double k) const {
  const auto found = m_parts.find({d, k});
  return found == m_parts.end() ? nullptr : &found->second;
}

void NearLayerSums::Keep(double d, double k, const Part& part) {
  m_parts.insert_or_assign({d, k}, part);
}

std::size_t NearLayerSums::OffsetsHash::operator()(const Offsets& offsets) const {
  return std::hash<double>{}(offsets.d) * 0x9E3779B97F4A7C15u ^ std::hash<double>{}(offsets.k);
}

double CoaxialLoopMutual(double r1, double r2, double z) {
  return RingPair(r1, r2, 0).At(z).filaments;
}

double CoaxialRingMutual(double r1, double r2, double z, double rho) {
  const RingParts parts = RingPair(r1, r2, rho).At(z);
  return parts.filaments + parts.sections;
}

double ParallelFilamentMutual(double l1, double l2, double d) {
  return ParallelPair(l1, l2).At(d);
}

double StraightWireSelf(double l, double rho) {
  // asinh(l/ρ) = ln((l + √(l² + ρ²))/ρ): a wire is far longer than thick, so nothing cancels.
  const double root = std::sqrt(l * l + rho * rho);
  return kMu0 / (2 * std::numbers::pi) * (l * PortableLog((l + root) / rho) - root + rho + l / 4);
}

double RoundRingSelf(double r, double rho) {
  // The ring's DC current ∝ 1/r to second order in rho/r: μ0·r·[(1 − q/8)·ln(8r/rho) − 7/4 +
  // 0,158·q], q = (rho/r)². Wien's uniform current has (1 + q/8) and −0,0083·q; the −q/4 of the
  // logarithm follows as for the mutual terms, and 0,158 = −0,0083 + 0,166 is the finite-element
  // solution's difference between the two currents on one ring (rho/r from 0,05 to 0,2, where
  // the mesh's own error cancels in the difference).
  const double q = rho * rho / (r * r);
  return kMu0 * r * ((1 - q / 8) * PortableLog(8 * r / rho) - 1.75 + kRingSelfSecondOrder * q);
}

WoundSum::WoundSum(const Winding& winding) : m_winding(winding) {}

double WoundSum::Size(std::int64_t layer) const {
  return (m_winding.innerSize / 2 + (static_cast<double>(layer) + 0.5) * m_winding.wireDiameter) *
         kMillimetre;
}

void WoundSum::AddLayer() {
  // Σ over both layers and both turns: for each pair of layers, the turns at axial offset Δ occur
  // (n − |Δ|) times in each direction; a turn with itself is its self-inductance. The new layer q
  // pairs with itself once and with each earlier layer twice (both orders).
  const CoilShape shape = m_winding.shape;
  const std::int64_t perLayer = m_winding.turnsPerLayer;
  const auto n = static_cast<double>(perLayer);
  const double pitch = m_winding.wireDiameter * kMillimetre;
  const double rho = m_winding.copperDiameter * kMillimetre / 2;
  const std::int64_t q = Layers();
  const double sq = Size(q);
  double column = 0;
  for (std::int64_t p = 0; p <= q; ++p) {
    const double sp = Size(p);
    const TurnPair turns(shape, sp, sq, rho);
    double pair = p == q ? n * TurnSelf(shape, sp, rho) : n * turns.At(0);
    for (std::int64_t offset = 1; offset < perLayer; ++offset) {
      const double z = static_cast<double>(offset) * pitch;
      pair += 2 * (n - static_cast<double>(offset)) * turns.At(z);
    }
    column += p == q ? pair : 2 * pair;
  }
  m_totals.push_back(m_totals.back() + column);
}

double WoundHenries(const Winding& winding, std::int32_t layers) {
  if (WoundSum::Cost(layers, winding.turnsPerLayer) > kFullSumPairs) {
    return FastWoundHenries(winding, layers);
  }
  WoundSum sum(winding);
  while (sum.Layers() < layers) {
    sum.AddLayer();
  }
  return sum.Henries(layers);
}

ReferenceInductance ComputeReferenceInductance(const FoundCoil& coil) {
  ReferenceInductance result;
  const double w = coil.wireDiameter;
  const double inner = coil.innerSize;
  if (!(w > 0) || !(inner >= -1e-9 * coil.meanSize) || coil.turnsPerLayer < 1 || coil.layers < 1) {
    result.reason = "намотка не укладывается в размеры катушки";
    return result;
  }
  if (static_cast<std::int64_t>(coil.turnsPerLayer) * coil.layers != coil.turns) {
    result.reason = "витки не раскладываются по слоям";
    return result;
  }
  const double henries =
      WoundHenries({coil.shape, w, inner, coil.turnsPerLayer, coil.copperDiameter}, coil.layers);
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
