// Writes engine/quadrature_constants.h, the constants of the sums' quadrature rules, from MPFR.
//
// A stretch of L whole terms is summed by the discrete Gauss rule of its L points: the nodes and
// weights that sum every polynomial of degree < 2·kDiscreteNodes over the points 0 … L − 1
// exactly. They are the zeros of the discrete Chebyshev (Gram) polynomial of that degree and
// their Christoffel numbers, found by Newton's method on the polynomials' three-term recurrence,
// for every L from kShortestDiscrete to 32 and beyond on a geometric ladder up to 2^31.
//
// A stretch with a fractional end (a smooth extension of the sum) is that of the polynomial through
// the Gauss–Legendre nodes: the Gauss rule's integral plus the Euler–Maclaurin end corrections of
// the polynomial. For it this program computes the nodes and weights on [−1, 1] (Newton's method
// on the Legendre polynomial) and, for node i, the j-th end correction B_2j(½)/(2j)! ×
// (ℓ_i^(2j−1)(1) − ℓ_i^(2j−1)(−1)) of its Lagrange polynomial ℓ_i.
//
// Every value is rounded once to the nearest double.
//
// Usage: quadrature_constants >engine/quadrature_constants.h
// A test checks that the output reproduces the committed header byte for byte.
#include <mpfr.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The Gauss–Legendre rules' node counts: 16, 12 for stretches twice as far from their nearest
// singular point, and 6 for stretches 32 times as far.
constexpr int kLegendreNodes[] = {16, 12, 6};
constexpr mpfr_prec_t kBits = 256;

constexpr int kDiscreteNodes = 8;
constexpr long kShortestDiscrete = 12;
constexpr long kEveryLengthUntil = 32;
constexpr int kLengthsPerDoubling = 8;
constexpr double kLongestDiscrete = 2147483648.0;  // 2^31: a range of every int32 count
// The rules whose sums of monomials are checked against the sums over their points (L terms).
constexpr long kCheckedUntil = 4096;

// One MPFR number at kBits, zero when made.
class Real {
 public:
  Real() {
    mpfr_init2(m_value, kBits);
    mpfr_set_ui(m_value, 0, MPFR_RNDN);
  }
  Real(const Real& other) {
    mpfr_init2(m_value, kBits);
    mpfr_set(m_value, other.m_value, MPFR_RNDN);
  }
  Real& operator=(const Real& other) {
    mpfr_set(m_value, other.m_value, MPFR_RNDN);
    return *this;
  }
  ~Real() { mpfr_clear(m_value); }

  mpfr_ptr get() { return m_value; }
  mpfr_srcptr get() const { return m_value; }
  double ToDouble() const { return mpfr_get_d(m_value, MPFR_RNDN); }

 private:
  mpfr_t m_value;
};

struct LegendreValues {
  Real p;      // P_n(t)
  Real slope;  // P_n'(t)
};

// P_n and its derivative at t (|t| < 1) by the three-term recurrence.
LegendreValues Legendre(const Real& t, int n) {
  Real previous;
  Real current = t;
  mpfr_set_ui(previous.get(), 1, MPFR_RNDN);
  Real next;
  Real product;
  for (int k = 2; k <= n; ++k) {
    // P_k = ((2k − 1)·t·P_(k−1) − (k − 1)·P_(k−2)) / k
    mpfr_mul(product.get(), t.get(), current.get(), MPFR_RNDN);
    mpfr_mul_ui(product.get(), product.get(), 2 * k - 1, MPFR_RNDN);
    mpfr_mul_ui(next.get(), previous.get(), k - 1, MPFR_RNDN);
    mpfr_sub(next.get(), product.get(), next.get(), MPFR_RNDN);
    mpfr_div_ui(next.get(), next.get(), k, MPFR_RNDN);
    previous = current;
    current = next;
  }
  // P_n' = n·(t·P_n − P_(n−1)) / (t² − 1)
  LegendreValues values;
  values.p = current;
  Real denominator;
  mpfr_mul(values.slope.get(), t.get(), current.get(), MPFR_RNDN);
  mpfr_sub(values.slope.get(), values.slope.get(), previous.get(), MPFR_RNDN);
  mpfr_mul_ui(values.slope.get(), values.slope.get(), static_cast<unsigned long>(n), MPFR_RNDN);
  mpfr_sqr(denominator.get(), t.get(), MPFR_RNDN);
  mpfr_sub_ui(denominator.get(), denominator.get(), 1, MPFR_RNDN);
  mpfr_div(values.slope.get(), values.slope.get(), denominator.get(), MPFR_RNDN);
  return values;
}

struct Rule {
  std::vector<Real> nodes;  // increasing
  std::vector<Real> weights;
};

Rule GaussLegendre(int n) {
  Rule rule;
  rule.nodes.resize(static_cast<std::size_t>(n));
  rule.weights.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    // The usual first guess cos(π·(n − i − ¼)/(n + ½)), then Newton's steps, far more than
    // the quadratic convergence needs for 256 bits.
    Real& t = rule.nodes[static_cast<std::size_t>(i)];
    mpfr_const_pi(t.get(), MPFR_RNDN);
    mpfr_mul_d(t.get(), t.get(), (n - i - 0.25) / (n + 0.5), MPFR_RNDN);
    mpfr_cos(t.get(), t.get(), MPFR_RNDN);
    Real step;
    for (int iteration = 0; iteration < 40; ++iteration) {
      const LegendreValues values = Legendre(t, n);
      mpfr_div(step.get(), values.p.get(), values.slope.get(), MPFR_RNDN);
      mpfr_sub(t.get(), t.get(), step.get(), MPFR_RNDN);
    }
    // w = 2 / ((1 − t²)·P_n'(t)²)
    const LegendreValues values = Legendre(t, n);
    Real& weight = rule.weights[static_cast<std::size_t>(i)];
    Real factor;
    mpfr_sqr(factor.get(), t.get(), MPFR_RNDN);
    mpfr_ui_sub(factor.get(), 1, factor.get(), MPFR_RNDN);
    mpfr_sqr(weight.get(), values.slope.get(), MPFR_RNDN);
    mpfr_mul(weight.get(), weight.get(), factor.get(), MPFR_RNDN);
    mpfr_ui_div(weight.get(), 2, weight.get(), MPFR_RNDN);
  }
  return rule;
}

// The coefficients (by increasing power) of node i's Lagrange polynomial.
std::vector<Real> LagrangeCoefficients(const Rule& rule, std::size_t i) {
  const std::size_t n = rule.nodes.size();
  std::vector<Real> coefficients(n);
  mpfr_set_ui(coefficients[0].get(), 1, MPFR_RNDN);
  Real scale;
  mpfr_set_ui(scale.get(), 1, MPFR_RNDN);
  Real term;
  std::size_t degree = 0;
  for (std::size_t m = 0; m < n; ++m) {
    if (m == i) {
      continue;
    }
    // Multiply by (x − x_m), highest power first.
    ++degree;
    for (std::size_t k = degree; k-- > 0;) {
      mpfr_mul(term.get(), coefficients[k].get(), rule.nodes[m].get(), MPFR_RNDN);
      mpfr_add(coefficients[k + 1].get(), coefficients[k + 1].get(), coefficients[k].get(),
               MPFR_RNDN);
      mpfr_neg(coefficients[k].get(), term.get(), MPFR_RNDN);
    }
    mpfr_sub(term.get(), rule.nodes[i].get(), rule.nodes[m].get(), MPFR_RNDN);
    mpfr_mul(scale.get(), scale.get(), term.get(), MPFR_RNDN);
  }
  for (Real& coefficient : coefficients) {
    mpfr_div(coefficient.get(), coefficient.get(), scale.get(), MPFR_RNDN);
  }
  return coefficients;
}

// B_2j(½)/(2j)! = −(1 − 2^(1−2j))·B_2j/(2j)!, with the Bernoulli numbers B_2 … B_14.
Real MidpointBernoulliFactor(int j) {
  constexpr std::array<long, 7> kNumerator = {1, -1, 1, -1, 5, -691, 7};
  constexpr std::array<long, 7> kDenominator = {6, 30, 42, 30, 66, 2730, 6};
  Real factor;
  mpfr_set_si(factor.get(), kNumerator[static_cast<std::size_t>(j - 1)], MPFR_RNDN);
  mpfr_div_si(factor.get(), factor.get(), kDenominator[static_cast<std::size_t>(j - 1)], MPFR_RNDN);
  Real half;
  mpfr_set_ui(half.get(), 1, MPFR_RNDN);
  mpfr_div_2si(half.get(), half.get(), 2 * j - 1, MPFR_RNDN);
  mpfr_ui_sub(half.get(), 1, half.get(), MPFR_RNDN);
  mpfr_mul(factor.get(), factor.get(), half.get(), MPFR_RNDN);
  mpfr_neg(factor.get(), factor.get(), MPFR_RNDN);
  for (int q = 2; q <= 2 * j; ++q) {
    mpfr_div_ui(factor.get(), factor.get(), static_cast<unsigned long>(q), MPFR_RNDN);
  }
  return factor;
}

// ℓ^(r)(1) − ℓ^(r)(−1) for odd r: only the powers k with k − r odd remain, twice.
Real OddDerivativeDifference(const std::vector<Real>& coefficients, int r) {
  Real sum;
  Real term;
  for (int k = r + 1; k < static_cast<int>(coefficients.size()); k += 2) {
    mpfr_mul_ui(term.get(), coefficients[static_cast<std::size_t>(k)].get(), 2, MPFR_RNDN);
    for (int q = k - r + 1; q <= k; ++q) {
      mpfr_mul_ui(term.get(), term.get(), static_cast<unsigned long>(q), MPFR_RNDN);
    }
    mpfr_add(sum.get(), sum.get(), term.get(), MPFR_RNDN);
  }
  return sum;
}

// β_k of the discrete Chebyshev polynomials of the points 0 … L − 1: k²·(L² − k²) / (4·(4k² − 1)).
Real GramBeta(long length, int k) {
  Real beta;
  Real factor;
  mpfr_set_si(beta.get(), length, MPFR_RNDN);
  mpfr_sqr(beta.get(), beta.get(), MPFR_RNDN);
  mpfr_sub_si(beta.get(), beta.get(), static_cast<long>(k) * k, MPFR_RNDN);
  mpfr_mul_si(beta.get(), beta.get(), static_cast<long>(k) * k, MPFR_RNDN);
  mpfr_div_si(beta.get(), beta.get(), 4 * (4 * static_cast<long>(k) * k - 1), MPFR_RNDN);
  return beta;
}

struct GramValues {
  Real p;         // p_n(t)
  Real slope;     // p_n'(t)
  Real previous;  // p_(n−1)(t)
};

// The monic discrete Chebyshev polynomial p_n of the points 0 … L − 1 in t = x − (L − 1)/2 (its
// recurrence p_(k+1) = t·p_k − β_k·p_(k−1) has no diagonal term there), with its derivative.
GramValues Gram(const Real& t, long length, int n) {
  GramValues values;
  mpfr_set_ui(values.p.get(), 1, MPFR_RNDN);
  Real previousSlope;
  Real next;
  Real nextSlope;
  Real term;
  for (int k = 0; k < n; ++k) {
    const Real beta = k == 0 ? Real() : GramBeta(length, k);
    mpfr_mul(next.get(), t.get(), values.p.get(), MPFR_RNDN);
    mpfr_mul(term.get(), beta.get(), values.previous.get(), MPFR_RNDN);
    mpfr_sub(next.get(), next.get(), term.get(), MPFR_RNDN);
    mpfr_mul(nextSlope.get(), t.get(), values.slope.get(), MPFR_RNDN);
    mpfr_add(nextSlope.get(), nextSlope.get(), values.p.get(), MPFR_RNDN);
    mpfr_mul(term.get(), beta.get(), previousSlope.get(), MPFR_RNDN);
    mpfr_sub(nextSlope.get(), nextSlope.get(), term.get(), MPFR_RNDN);
    values.previous = values.p;
    previousSlope = values.slope;
    values.p = next;
    values.slope = nextSlope;
  }
  return values;
}

// How many zeros of p_n lie above t: the sign changes of p_0(t), p_1(t), …, p_n(t), a Sturm
// sequence since every β_k > 0.
int ZerosAbove(const Real& t, long length, int n) {
  Real previous;
  Real current;
  Real next;
  Real term;
  mpfr_set_ui(current.get(), 1, MPFR_RNDN);
  int changes = 0;
  for (int k = 0; k < n; ++k) {
    const Real beta = k == 0 ? Real() : GramBeta(length, k);
    mpfr_mul(next.get(), t.get(), current.get(), MPFR_RNDN);
    mpfr_mul(term.get(), beta.get(), previous.get(), MPFR_RNDN);
    mpfr_sub(next.get(), next.get(), term.get(), MPFR_RNDN);
    if ((mpfr_sgn(next.get()) < 0) != (mpfr_sgn(current.get()) < 0)) {
      ++changes;
    }
    previous = current;
    current = next;
  }
  return changes;
}

// The discrete Gauss rule of the points 0 … L − 1, nodes as offsets from their centre (L − 1)/2:
// each zero of p_n bracketed by bisection on the Sturm count, then polished by Newton's method;
// the weights are the Christoffel numbers L·β_1⋯β_(n−1) / (p_(n−1)(t)·p_n'(t)).
Rule DiscreteGauss(long length) {
  Rule rule;
  Real numerator;
  mpfr_set_si(numerator.get(), length, MPFR_RNDN);
  for (int k = 1; k < kDiscreteNodes; ++k) {
    mpfr_mul(numerator.get(), numerator.get(), GramBeta(length, k).get(), MPFR_RNDN);
  }
  Real step;
  for (int i = 0; i < kDiscreteNodes; ++i) {
    // The i-th zero from below has kDiscreteNodes − i zeros at or above it.
    Real low;
    Real high;
    mpfr_set_si(high.get(), length, MPFR_RNDN);
    mpfr_div_2ui(high.get(), high.get(), 1, MPFR_RNDN);
    mpfr_neg(low.get(), high.get(), MPFR_RNDN);
    Real t;
    for (int iteration = 0; iteration < 100; ++iteration) {
      mpfr_add(t.get(), low.get(), high.get(), MPFR_RNDN);
      mpfr_div_2ui(t.get(), t.get(), 1, MPFR_RNDN);
      if (ZerosAbove(t, length, kDiscreteNodes) >= kDiscreteNodes - i) {
        low = t;
      } else {
        high = t;
      }
    }
    for (int iteration = 0; iteration < 8; ++iteration) {
      const GramValues values = Gram(t, length, kDiscreteNodes);
      mpfr_div(step.get(), values.p.get(), values.slope.get(), MPFR_RNDN);
      mpfr_sub(t.get(), t.get(), step.get(), MPFR_RNDN);
    }
    const GramValues values = Gram(t, length, kDiscreteNodes);
    Real weight;
    mpfr_mul(weight.get(), values.previous.get(), values.slope.get(), MPFR_RNDN);
    mpfr_div(weight.get(), numerator.get(), weight.get(), MPFR_RNDN);
    rule.nodes.push_back(t);
    rule.weights.push_back(weight);
  }
  return rule;
}

// Whether a ≈ b to within 2^−200 of `scale`.
bool Agrees(const Real& a, const Real& b, const Real& scale) {
  Real difference;
  Real bound;
  mpfr_sub(difference.get(), a.get(), b.get(), MPFR_RNDN);
  mpfr_abs(difference.get(), difference.get(), MPFR_RNDN);
  mpfr_abs(bound.get(), scale.get(), MPFR_RNDN);
  mpfr_div_2ui(bound.get(), bound.get(), 200, MPFR_RNDN);
  return mpfr_cmp(difference.get(), bound.get()) <= 0;
}

// Σ w·t^power over the rule's nodes, and Σ t^power over its points t = x − (L − 1)/2.
Real RuleMoment(const Rule& rule, unsigned long power) {
  Real sum;
  Real term;
  for (std::size_t i = 0; i < rule.nodes.size(); ++i) {
    mpfr_pow_ui(term.get(), rule.nodes[i].get(), power, MPFR_RNDN);
    mpfr_mul(term.get(), term.get(), rule.weights[i].get(), MPFR_RNDN);
    mpfr_add(sum.get(), sum.get(), term.get(), MPFR_RNDN);
  }
  return sum;
}

// `absolute`: of |t|^power, the scale of the sum's rounding.
Real PointMoment(long length, unsigned long power, bool absolute = false) {
  Real sum;
  Real term;
  for (long x = 0; x < length; ++x) {
    mpfr_set_si(term.get(), 2 * x - (length - 1), MPFR_RNDN);
    mpfr_div_2ui(term.get(), term.get(), 1, MPFR_RNDN);
    if (absolute) {
      mpfr_abs(term.get(), term.get(), MPFR_RNDN);
    }
    mpfr_pow_ui(term.get(), term.get(), power, MPFR_RNDN);
    mpfr_add(sum.get(), sum.get(), term.get(), MPFR_RNDN);
  }
  return sum;
}

// A rule is used only if its nodes are distinct, symmetric and inside the points' span, its
// weights positive, and it sums the powers below 2n as the points do: in full up to
// kCheckedUntil points, beyond by the closed forms of Σ 1 = L and Σ t² = L·(L² − 1)/12.
bool DiscreteRuleHolds(long length, const Rule& rule) {
  const std::size_t n = rule.nodes.size();
  Real half;
  mpfr_set_d(half.get(), static_cast<double>(length - 1) / 2, MPFR_RNDN);
  for (std::size_t i = 0; i < n; ++i) {
    Real mirror;
    mpfr_neg(mirror.get(), rule.nodes[n - 1 - i].get(), MPFR_RNDN);
    if (mpfr_sgn(rule.weights[i].get()) <= 0 || !Agrees(rule.nodes[i], mirror, half) ||
        mpfr_cmpabs(rule.nodes[i].get(), half.get()) >= 0 ||
        (i > 0 && mpfr_cmp(rule.nodes[i - 1].get(), rule.nodes[i].get()) >= 0)) {
      return false;
    }
  }
  if (length <= kCheckedUntil) {
    for (unsigned long power = 0; power < 2 * n; ++power) {
      if (!Agrees(RuleMoment(rule, power), PointMoment(length, power),
                  PointMoment(length, power, true))) {
        return false;
      }
    }
    return true;
  }
  Real count;
  Real second;
  mpfr_set_si(count.get(), length, MPFR_RNDN);
  mpfr_sqr(second.get(), count.get(), MPFR_RNDN);
  mpfr_sub_ui(second.get(), second.get(), 1, MPFR_RNDN);
  mpfr_mul(second.get(), second.get(), count.get(), MPFR_RNDN);
  mpfr_div_ui(second.get(), second.get(), 12, MPFR_RNDN);
  return Agrees(RuleMoment(rule, 0), count, count) && Agrees(RuleMoment(rule, 2), second, second);
}

// Every length from kShortestDiscrete to kEveryLengthUntil, then kLengthsPerDoubling a doubling
// (rounded down) up to kLongestDiscrete.
std::vector<long> DiscreteLengths() {
  std::vector<long> lengths;
  for (long length = kShortestDiscrete; length <= kEveryLengthUntil; ++length) {
    lengths.push_back(length);
  }
  for (int step = 1;; ++step) {
    const auto length =
        static_cast<long>(std::floor(static_cast<double>(kEveryLengthUntil) *
                                     std::exp2(static_cast<double>(step) / kLengthsPerDoubling)));
    if (length > kLongestDiscrete) {
      break;
    }
    lengths.push_back(length);
  }
  return lengths;
}

std::string Hex(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.13a", value);
  return text;
}

// A braced list's doubles, four a line as clang-format lays them out: the first line after
// `first`, the others after `indent`, the last value followed by `close`.
void PrintValues(const std::vector<double>& values, const char* first, const char* indent,
                 const char* close) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const bool last = i + 1 == values.size();
    const char* prefix = i == 0 ? first : i % 4 == 0 ? indent : " ";
    std::printf("%s%s%s%s", prefix, Hex(values[i]).c_str(), last ? close : ",",
                last || i % 4 == 3 ? "\n" : "");
  }
}

// A Gauss–Legendre rule of n nodes: kNode<n>, kWeight<n> and kEndCorrection<n>, whose row j − 1
// holds B_2j(½)/(2j)! × (ℓ_i^(2j−1)(1) − ℓ_i^(2j−1)(−1)) for j = 1 … n/2 − 1 (the polynomial's
// derivatives of order n − 1 and above are constant or zero, and their differences vanish).
void PrintLegendreRule(int n) {
  const Rule rule = GaussLegendre(n);
  std::vector<double> nodes;
  std::vector<double> weights;
  std::vector<std::vector<Real>> lagrange;
  for (std::size_t i = 0; i < rule.nodes.size(); ++i) {
    nodes.push_back(rule.nodes[i].ToDouble());
    weights.push_back(rule.weights[i].ToDouble());
    lagrange.push_back(LagrangeCoefficients(rule, i));
  }
  std::printf("inline constexpr double kNode%d[%d] = {\n", n, n);
  PrintValues(nodes, "    ", "    ", "};");
  std::printf("inline constexpr double kWeight%d[%d] = {\n", n, n);
  PrintValues(weights, "    ", "    ", "};");
  std::printf("inline constexpr double kEndCorrection%d[%d][%d] = {\n", n, n / 2 - 1, n);
  for (int j = 1; j < n / 2; ++j) {
    const Real factor = MidpointBernoulliFactor(j);
    std::vector<double> corrections;
    Real correction;
    for (const std::vector<Real>& coefficients : lagrange) {
      correction = OddDerivativeDifference(coefficients, 2 * j - 1);
      mpfr_mul(correction.get(), correction.get(), factor.get(), MPFR_RNDN);
      corrections.push_back(correction.ToDouble());
    }
    PrintValues(corrections, "    {", "     ", "},");
  }
  std::printf("};\n");
}

}  // namespace

int main() {
  std::printf(
      "// The constants of the quadrature rules (term_quadrature.h): Gauss–Legendre nodes and\n"
      "// weights with Euler–Maclaurin end corrections, and discrete Gauss rules. Written from "
      "MPFR\n"
      "// at %d bits by tools/quadrature_constants; regenerate with\n"
      "//   build/dev/tools/quadrature_constants >engine/quadrature_constants.h\n"
      "#pragma once\n\n"
      "namespace vitkor::quadrature_constants {\n\n"
      "// Gauss–Legendre rules of 16, 12 and 6 nodes: the nodes and weights on [−1, 1], "
      "increasing,\n"
      "// and for node i the j-th end correction of its Lagrange polynomial ℓ_i,\n"
      "// B_2j(½)/(2j)! × (ℓ_i^(2j−1)(1) − ℓ_i^(2j−1)(−1)), in row j − 1; the rest vanish.\n",
      static_cast<int>(kBits));
  for (const int n : kLegendreNodes) {
    PrintLegendreRule(n);
  }
  std::printf("\n");

  const std::vector<long> lengths = DiscreteLengths();
  std::vector<Rule> discrete;
  for (const long length : lengths) {
    discrete.push_back(DiscreteGauss(length));
    if (!DiscreteRuleHolds(length, discrete.back())) {
      std::fprintf(stderr,
                   "quadrature_constants: the discrete rule of %ld points fails its checks\n",
                   length);
      return 1;
    }
  }
  constexpr int kHalf = kDiscreteNodes / 2;
  std::printf(
      "// Discrete Gauss rules of %d nodes: for a stretch of L whole terms (L one of\n"
      "// kDiscreteLength), the nodes' offsets from the stretch's centre, positive ones "
      "increasing\n"
      "// (each stands for ±offset), and their weights, which sum to L.\n"
      "inline constexpr int kDiscreteNodes = %d;\n"
      "inline constexpr int kDiscreteHalf = kDiscreteNodes / 2;\n"
      "inline constexpr int kDiscreteRules = %zu;\n"
      "inline constexpr double kDiscreteLength[kDiscreteRules] = {\n",
      kDiscreteNodes, kDiscreteNodes, lengths.size());
  for (std::size_t r = 0; r < lengths.size(); ++r) {
    const bool last = r + 1 == lengths.size();
    std::printf("%s%ld%s%s", r % 8 == 0 ? "    " : " ", lengths[r], last ? "};" : ",",
                last || r % 8 == 7 ? "\n" : "");
  }
  for (const char* array : {"kDiscreteOffset", "kDiscreteWeight"}) {
    std::printf("inline constexpr double %s[kDiscreteRules][kDiscreteHalf] = {\n", array);
    const bool offsets = array[9] == 'O';
    for (const Rule& r : discrete) {
      std::vector<double> values;
      for (std::size_t i = kHalf; i < kDiscreteNodes; ++i) {
        values.push_back((offsets ? r.nodes[i] : r.weights[i]).ToDouble());
      }
      PrintValues(values, "    {", "     ", "},");
    }
    std::printf("};\n");
  }
  std::printf("\n}  // namespace vitkor::quadrature_constants\n");
  mpfr_free_cache();
  return 0;
}
