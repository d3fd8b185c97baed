// Sums of many terms by quadrature: the rules over stretches of terms and the walk that cuts a
// range.
//
// Unitless: a term is any smooth function f(x) of a whole index x, whose singular points lie off
// the range at a distance the caller gives (`reach`). Near such a point the terms are added one
// by one; farther away the range is cut into stretches, each no longer than its distance to the
// point. A stretch of L whole terms is summed by the discrete Gauss rule of its L points, 8 nodes
// that sum every polynomial of degree below 16 over them exactly: its error is at most 2L times
// that of the best such polynomial, which for a function whose nearest singular point lies a
// stretch's length or more before the stretch is about (3 + √8)^−16 ≈ 6e-13 of its size (below
// 1e-12 for a pole at that distance, the worst the tests find). A
// stretch that reaches the end of its range, when no rule has its length or the end is fractional
// (a smooth extension of the sum, which outer sums' nodes need), is summed as the polynomial
// through 16 Gauss–Legendre nodes (12 twice as far from the singular point, 6 for a short rest 32
// times as far): the integral by the Gauss rule plus the Euler–Maclaurin end corrections of the
// polynomial, which end after seven terms (five, two); its error is that of the interpolation, of
// the same size. The rules' constants are quadrature_constants.h's, one rounding of their exact
// values, so that every platform uses the same bits. wound_sum.md derives the bounds.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <utility>

#include "quadrature_constants.h"

namespace vitkor::term_quadrature {

using quadrature_constants::kDiscreteHalf;
using quadrature_constants::kDiscreteLength;
using quadrature_constants::kDiscreteOffset;
using quadrature_constants::kDiscreteRules;
using quadrature_constants::kDiscreteWeight;

// A Gauss–Legendre rule's nodes and weights on [−1, 1] and its end corrections.
template <std::size_t N>
struct LegendreRule {
  const double (&node)[N];
  const double (&weight)[N];
  const double (&endCorrection)[N / 2 - 1][N];
};
// For a stretch whose nearest singular point lies its length or more before it: 16 nodes
// interpolate it to about (3 + √8)^−16 ≈ 6e-13.
constexpr LegendreRule<16> kLegendre16{quadrature_constants::kNode16,
                                       quadrature_constants::kWeight16,
                                       quadrature_constants::kEndCorrection16};
// For a stretch whose nearest singular point lies twice its length or more before it: 12 nodes
// interpolate it to about (5 + √24)^−12 ≈ 1e-12.
constexpr LegendreRule<12> kLegendre12{quadrature_constants::kNode12,
                                       quadrature_constants::kWeight12,
                                       quadrature_constants::kEndCorrection12};
// For a stretch whose nearest singular point lies 32 times its length or more before it: 6 nodes,
// about (65 + √4224)^−6 ≈ 2e-13.
constexpr LegendreRule<6> kLegendre6{quadrature_constants::kNode6, quadrature_constants::kWeight6,
                                     quadrature_constants::kEndCorrection6};
// The distances, in the stretch's lengths, from which the walk takes kLegendre12 and kLegendre6.
constexpr double kTwelveNodeDistance = 2;
constexpr double kFarStretch = 32;

// The shortest stretch a Gauss–Legendre rule takes, half as many terms again as it evaluates.
constexpr double kShortestStretch = 24;

// Σ f(x) over the x of the stretch (start, stop): the integers between them when start and stop
// are halves, and otherwise the same polynomial extension.
template <class F, std::size_t N>
double LegendreStretchSum(const F& f, double start, double stop, const LegendreRule<N>& rule) {
  const double half = (stop - start) / 2;
  const double centre = start + half;
  const double inverse = 1 / half;
  const double inverseSquare = inverse * inverse;
  double total = 0;
  for (std::size_t i = 0; i < N; ++i) {
    double correction = 0;
    double power = inverse;
    for (const auto& row : rule.endCorrection) {
      correction += row[i] * power;
      power *= inverseSquare;
    }
    total += (half * rule.weight[i] + correction) * f(centre + half * rule.node[i]);
  }
  return total;
}

// Σ f(x) over the kDiscreteLength[rule] whole x from `first` on, by the discrete Gauss rule.
template <class F>
double DiscreteStretchSum(const F& f, double first, std::ptrdiff_t rule) {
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
inline std::ptrdiff_t LongestRuleWithin(double terms) {
  if (!(terms >= kDiscreteLength[0])) {
    return -1;  // the terms added one by one ask on every term
  }
  return std::upper_bound(std::begin(kDiscreteLength), std::end(kDiscreteLength), terms) -
         std::begin(kDiscreteLength) - 1;
}

inline bool IsRuleLength(double terms) {
  const std::ptrdiff_t rule = LongestRuleWithin(terms);
  return rule >= 0 && kDiscreteLength[static_cast<std::size_t>(rule)] == terms;
}

// A sum over the first terms of a range, and the first term it leaves out.
struct PartialSum {
  double sum;
  double next;  // +∞ when the whole range is summed
};
constexpr double kWholeRange = std::numeric_limits<double>::infinity();
// A smoothFrom that lets stretches begin anywhere.
constexpr double kSmoothEverywhere = -std::numeric_limits<double>::infinity();

// Adds the terms from x on that the discrete rule `rule` sums (one term when rule < 0, the
// shortest rule being too long) and moves x past them.
template <class F>
double SumStep(const F& f, double& x, std::ptrdiff_t rule) {
  if (rule < 0) {
    return f(std::exchange(x, x + 1));
  }
  const double sum = DiscreteStretchSum(f, x, rule);
  x += kDiscreteLength[static_cast<std::size_t>(rule)];
  return sum;
}

// Σ f(x) for x = first, first + 1, … ≤ last. `reach(start)`: how long a stretch beginning at
// `start` may be, its distance to f's nearest singular point (growing with start). Stretches
// begin at `smoothFrom` at the earliest; before it the terms are added one by one. A fractional
// `last` is only met where a stretch reaches it, and extends the sum smoothly. The sum stops at
// the first stretch boundary from `stopAt` on that leaves a stretch's length or more before
// `last`.
template <class F, class R>
PartialSum GradedSumUntil(const F& f, double first, double last, const R& reach, double smoothFrom,
                          double stopAt, double initial = 0) {
  const double end = last + 0.5;
  const bool wholeEnd = last == std::floor(last);
  double total = initial;
  double x = first;
  while (x <= last) {
    if (x >= stopAt && x <= last - kShortestStretch) {
      return {total, x};
    }
    const double start = x - 0.5;
    const double remaining = end - start;
    const double allowed = start < smoothFrom ? 0 : reach(start);
    if (allowed >= kFarStretch * remaining && remaining > std::size(kLegendre6.node)) {
      // The rest in one stretch far from f's singular points.
      return {total + LegendreStretchSum(f, start, end, kLegendre6), kWholeRange};
    }
    if (remaining <= allowed && !(wholeEnd && IsRuleLength(remaining))) {
      // The rest in one stretch; a discrete rule would take two or more.
      if (remaining >= kShortestStretch) {
        return {total + (allowed >= kTwelveNodeDistance * remaining
                             ? LegendreStretchSum(f, start, end, kLegendre12)
                             : LegendreStretchSum(f, start, end, kLegendre16)),
                kWholeRange};
      }
    }
    // A discrete rule, leaving whole terms for another rule or, before a fractional end, a
    // Gauss–Legendre stretch's worth.
    const double takes =
        std::floor(std::min(allowed, wholeEnd ? remaining : remaining - kShortestStretch));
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

// The stretches GradedSumUntil takes from 0 toward `stopAt` (no smoothFrom), as long as the end
// of the range changes none of them: each of its own reach, with a stretch's length or more left
// before `last`. Complete where it stops; otherwise GradedSumUntil goes on from `next` with
// `sum`. `needs`: the least `last` for which every stretch taken is the same.
struct NearStretches {
  double sum;
  double next;
  double needs;
  bool complete;
};
template <class F, class R>
NearStretches StretchesAwayFromTheEnd(const F& f, double last, const R& reach, double stopAt) {
  double total = 0;
  double x = 0;
  double needs = -std::numeric_limits<double>::infinity();
  for (;;) {
    if (x >= stopAt) {
      needs = std::max(needs, x + kShortestStretch);
      return {total, x, needs, last >= needs};
    }
    const double allowed = reach(x - 0.5);
    const double stretchNeeds = x + allowed + kShortestStretch - 1;
    if (last < stretchNeeds) {
      return {total, x, needs, false};
    }
    needs = std::max(needs, stretchNeeds);
    total += SumStep(f, x, LongestRuleWithin(std::floor(allowed)));
  }
}

}  // namespace vitkor::term_quadrature
