// The quadrature rules over stretches of terms, each held to its bound at the distance the walk
// allows it, and the walk's choice of rule either side of each of its switches.
#include "term_quadrature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

namespace vitkor::term_quadrature {
namespace {

// The two kinds of singular term the sums over the turns meet (wound_sum.md): a pole, as the
// mutual terms' 1/r beside the point where two turns would meet, and a logarithm, as a turn's own
// term toward the axis. Both singular at x = −c.
enum class Singularity { Pole, Logarithm };

struct Term {
  Singularity kind;
  double c;
  double operator()(double x) const {
    return kind == Singularity::Pole ? 1 / (x + c) : std::log(x + c);
  }
};

// Σ f(x) and Σ |f(x)| over x = first … last, one by one in long double, the larger x first.
struct Exact {
  long double sum = 0;
  long double size = 0;
};
Exact ExactSum(const Term& f, double first, double last) {
  Exact exact;
  for (double x = last; x >= first; --x) {
    const long double term = f.kind == Singularity::Pole
                                 ? 1.0L / (x + f.c)
                                 : std::log(static_cast<long double>(x) + f.c);
    exact.sum += term;
    exact.size += std::fabs(term);
  }
  return exact;
}

double RelativeError(double sum, const Exact& exact) {
  return static_cast<double>(std::fabs(sum - exact.sum) / exact.size);
}

const char* Name(Singularity kind) {
  return kind == Singularity::Pole ? "pole" : "logarithm";
}

// Each Gauss–Legendre rule over a stretch of L whole terms whose singular point lies the least
// distance the walk allows before it (in stretch lengths), within the bound the walk takes it for.
struct LegendreCase {
  const char* name;
  double distance;  // in the stretch's lengths, from the half before its first term
  double bound;     // relative to Σ |f| over the stretch
};

template <std::size_t N>
double LegendreOver(const Term& f, double terms, const LegendreRule<N>& rule) {
  return LegendreStretchSum(f, -0.5, terms - 0.5, rule);
}

TEST(QuadratureRuleTest, EachLegendreRuleKeepsItsBoundAtTheDistanceTheWalkAllows) {
  const LegendreCase cases[] = {
      {"16 nodes", 1, 6e-13},
      {"12 nodes", kTwelveNodeDistance, 1e-12},
      {"6 nodes", kFarStretch, 2e-13},
  };
  for (const LegendreCase& c : cases) {
    for (const Singularity kind : {Singularity::Pole, Singularity::Logarithm}) {
      // The shortest stretch the walk takes is the worst: a longer one of the same shape sums
      // more terms to the same interpolation.
      for (const double terms : {kShortestStretch, 33.0, 100.0, 1000.0}) {
        const Term f{kind, c.distance * terms + 0.5};
        const Exact exact = ExactSum(f, 0, terms - 1);
        const double sum = c.distance == 1                     ? LegendreOver(f, terms, kLegendre16)
                           : c.distance == kTwelveNodeDistance ? LegendreOver(f, terms, kLegendre12)
                                                               : LegendreOver(f, terms, kLegendre6);
        EXPECT_LE(RelativeError(sum, exact), c.bound)
            << c.name << ", " << Name(kind) << ", " << terms << " terms";
      }
    }
  }
}

// Every discrete rule (to a few hundred thousand terms) over the whole terms it was made for,
// its singular point its length before it: within 1e-12 of the stretch's size.
TEST(QuadratureRuleTest, EachDiscreteRuleKeepsItsBoundAtItsLength) {
  constexpr double kBound = 1e-12;
  for (std::ptrdiff_t rule = 0; rule < kDiscreteRules; ++rule) {
    const double terms = kDiscreteLength[static_cast<std::size_t>(rule)];
    if (terms > 3e5) {
      break;
    }
    for (const Singularity kind : {Singularity::Pole, Singularity::Logarithm}) {
      const Term f{kind, terms + 0.5};
      EXPECT_LE(RelativeError(DiscreteStretchSum(f, 0, rule), ExactSum(f, 0, terms - 1)), kBound)
          << terms << " terms, " << Name(kind);
    }
  }
}

// The polynomials a rule is exact for: every power below 2·nodes (Legendre: below the node
// count, as the end corrections stop there) summed to the rounding.
TEST(QuadratureRuleTest, RulesSumLowPowersExactly) {
  for (int power = 0; power < 16; ++power) {
    const auto f = [power](double x) { return std::pow(x / 40, power); };
    long double exact = 0;
    for (int x = 0; x < 40; ++x) {
      exact += std::pow(static_cast<long double>(x) / 40, power);
    }
    const std::ptrdiff_t rule = LongestRuleWithin(40);
    const double length = kDiscreteLength[static_cast<std::size_t>(rule)];
    long double exactOverRule = 0;
    for (int x = 0; x < length; ++x) {
      exactOverRule += std::pow(static_cast<long double>(x) / 40, power);
    }
    EXPECT_NEAR(DiscreteStretchSum(f, 0, rule), static_cast<double>(exactOverRule), 1e-13 * 40)
        << "x^" << power << ", discrete rule of " << length;
    EXPECT_NEAR(LegendreStretchSum(f, -0.5, 39.5, kLegendre16), static_cast<double>(exact),
                1e-13 * 40)
        << "x^" << power << ", 16 nodes";
    if (power < 12) {
      EXPECT_NEAR(LegendreStretchSum(f, -0.5, 39.5, kLegendre12), static_cast<double>(exact),
                  1e-13 * 40)
          << "x^" << power << ", 12 nodes";
    }
    if (power < 6) {
      EXPECT_NEAR(LegendreStretchSum(f, -0.5, 39.5, kLegendre6), static_cast<double>(exact),
                  1e-13 * 40)
          << "x^" << power << ", 6 nodes";
    }
  }
}

// Σ f(x) over x = 0 … last for a fractional last: the smooth extension, ψ(last + 1 + c) − ψ(c)
// of the pole and ln Γ(last + 1 + c) − ln Γ(c) of the logarithm (c > 20 here, where the
// asymptotic series of ψ is exact to the rounding).
long double Digamma(long double x) {
  const long double inverse = 1 / (x * x);
  return std::log(x) - 1 / (2 * x) -
         inverse * (1.0L / 12 - inverse * (1.0L / 120 - inverse * (1.0L / 252 - inverse / 240)));
}
Exact SmoothSum(const Term& f, double last) {
  const long double c = f.c;
  Exact exact = ExactSum(f, 0, std::floor(last));
  exact.sum = f.kind == Singularity::Pole ? Digamma(last + 1 + c) - Digamma(c)
                                          : std::lgamma(last + 1 + c) - std::lgamma(c);
  return exact;
}

// The walk over x = 0 … last whose singular point lies `distance` terms before the half before
// x = 0: the rule it takes, told by how many terms it evaluates, within that rule's bound.
struct WalkCase {
  const char* name;
  double last;
  double distance;
  int evaluations;
  double bound;
};

TEST(QuadratureWalkTest, EachSwitchTakesTheRuleItsDistanceAllows) {
  const WalkCase cases[] = {
      // 33 terms, no rule of that length: one Gauss–Legendre stretch as soon as it may.
      {"one stretch at its own length", 32, 33, 16, 6e-13},
      {"one stretch short of twice its length", 32, 65.9, 16, 6e-13},
      {"twice its length", 32, 66, 12, 1e-12},
      {"short of 32 lengths", 32, 1055.9, 12, 1e-12},
      {"32 lengths", 32, 1056, 6, 2e-13},
      // A stretch nearer than its length: discrete rules of 21 and 12 terms.
      {"nearer than its length", 32, 32.9, 16, 1e-12},
      // A rule of exactly the range's length is taken whole, up to 32 lengths away.
      {"a rule's length", 31, 40, 8, 1e-12},
      {"a rule's length short of 32 lengths", 22, 23 * 31.9, 8, 1e-12},
      {"a rule's length at 32 lengths", 22, 23 * 32, 6, 2e-13},
      // A fractional end: the shortest Gauss–Legendre stretch reaches it.
      {"the shortest stretch to a fractional end", kShortestStretch - 0.5, 40, 16, 6e-13},
      // Terms beside the singular point are added one by one until a rule fits (11 of them,
      // then rules of 12 and 14 terms).
      {"beside the singular point", 36, 1, 11 + 8 + 8, 1e-12},
  };
  for (const WalkCase& c : cases) {
    for (const Singularity kind : {Singularity::Pole, Singularity::Logarithm}) {
      const Term f{kind, c.distance + 0.5};
      int evaluations = 0;
      const auto counted = [&](double x) {
        ++evaluations;
        return f(x);
      };
      const auto reach = [&](double start) { return start + f.c; };
      const double sum = GradedSum(counted, 0, c.last, reach);
      const Exact exact =
          c.last == std::floor(c.last) ? ExactSum(f, 0, c.last) : SmoothSum(f, c.last);
      EXPECT_EQ(evaluations, c.evaluations) << c.name << ", " << Name(kind);
      EXPECT_LE(RelativeError(sum, exact), c.bound) << c.name << ", " << Name(kind);
    }
  }
}

}  // namespace
}  // namespace vitkor::term_quadrature
