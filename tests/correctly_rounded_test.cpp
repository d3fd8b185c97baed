// The correctly rounded log and pow against special values, hard cases and quad precision.
#include "correctly_rounded.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

#include "quad_math.h"

// Random inputs per function; the proof program is built with 10^7 (10^5 under sanitizers).
#ifndef VITKOR_RANDOM_INPUTS
#define VITKOR_RANDOM_INPUTS 20000
#endif

namespace vitkor {
namespace {

using correctly_rounded_detail::AccurateLog;
using correctly_rounded_detail::AccuratePow;
using correctly_rounded_detail::FastLog;
using correctly_rounded_detail::FastPow;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();

// Same value, zeros told apart by sign, any NaN equal to any NaN.
::testing::AssertionResult SameDouble(double actual, double expected) {
  if ((std::isnan(actual) && std::isnan(expected)) ||
      std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << std::hexfloat << actual << " instead of " << expected;
}

TEST(CorrectlyRoundedLogTest, SpecialValues) {
  struct Case {
    double x, expected;
  };
  for (const Case c :
       {Case{0.0, -kInf}, Case{-0.0, -kInf}, Case{-1.0, kNaN}, Case{-kMinSubnormal, kNaN},
        Case{-kInf, kNaN}, Case{kInf, kInf}, Case{kNaN, kNaN}, Case{1.0, 0.0}}) {
    EXPECT_TRUE(SameDouble(CorrectlyRoundedLog(c.x), c.expected)) << "log(" << c.x << ")";
  }
}

TEST(CorrectlyRoundedPowTest, SpecialValues) {
  struct Case {
    double x, y, expected;
  };
  const Case cases[] = {{kNaN, 0.0, 1.0},     {kNaN, -0.0, 1.0},   {1.0, kNaN, 1.0},
                        {1.0, kInf, 1.0},     {kNaN, 0.2, kNaN},   {2.0, kNaN, kNaN},
                        {0.0, 0.2, 0.0},      {-0.0, 0.2, 0.0},    {-0.0, 3.0, -0.0},
                        {-0.0, 4.0, 0.0},     {0.0, -0.2, kInf},   {-0.0, -3.0, -kInf},
                        {-0.0, -4.0, kInf},   {kInf, 0.2, kInf},   {kInf, -0.2, 0.0},
                        {-kInf, 3.0, -kInf},  {-kInf, 0.2, kInf},  {-kInf, -3.0, -0.0},
                        {-kInf, -0.2, 0.0},   {-1.0, kInf, 1.0},   {-1.0, -kInf, 1.0},
                        {0.5, kInf, 0.0},     {0.5, -kInf, kInf},  {2.0, kInf, kInf},
                        {-2.0, -kInf, 0.0},   {-8.0, 0.2, kNaN},   {-kMinSubnormal, 0.5, kNaN},
                        {-2.0, 3.0, -8.0},    {-2.0, -2.0, 0.25},  {-3.0, 0x1p60, kInf},
                        {2.0, 1024.0, kInf},  {2.0, -1075.0, 0.0}, {0.5, 1e300, 0.0},
                        {1e300, -1e300, 0.0}, {1e-300, -2.0, kInf}};
  for (const Case& c : cases) {
    EXPECT_TRUE(SameDouble(CorrectlyRoundedPow(c.x, c.y), c.expected))
        << "pow(" << c.x << ", " << c.y << ")";
  }
}

// Exact results, and exact midpoints between two doubles, which go to the even one. For y = 0.2
// (3602879701896397 / 2^54 as a double) the only exact result is pow(1, 0.2).
TEST(CorrectlyRoundedPowTest, ExactResultsAndTies) {
  struct Case {
    double x, y, expected;
  };
  const Case cases[] = {
      {1.0, 0.2, 1.0},
      {4.0, 0.5, 2.0},
      {10.0, 22.0, 1e22},
      {10.0, -2.0, 0.01},  // the double nearest to 1/100
      {2.0, 1023.0, 0x1p1023},
      {kMax, 1.0, kMax},
      {2.0, -1074.0, kMinSubnormal},
      {2.0, -1074.5, kMinSubnormal},        // above the midpoint 2^-1075
      {134217729.0, 2.0, 0x1.0000004p+54},  // 2^54 + 2^28 + 1, one below a midpoint
      // Ties: 2^-1075 between 0 and the smallest subnormal, (2^27 − 1)² = 2^54 − 2^28 + 1 and
      // 5^23 = 11920928955078125, each halfway between two doubles.
      {2.0, -1075.0, 0.0},
      {134217727.0, 2.0, 18014398241046528.0},
      {5.0, 23.0, 11920928955078124.0},
      {-5.0, 23.0, -11920928955078124.0},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(SameDouble(CorrectlyRoundedPow(c.x, c.y), c.expected))
        << "pow(" << c.x << ", " << c.y << ")";
  }
}

// Hard cases: inputs whose exact result lies within 2^-29 of a unit in the last place from the
// midpoint between two doubles (found by a search over 3.2·10^9 random inputs), so that the
// double-double stage cannot decide them; extremes of the range; and x = 2^(5k), where
// x^0.2 = 2^k · 2^(k·2^-54) is not 2^k. Expected values from 600-bit arithmetic (mpmath).
TEST(CorrectlyRoundedTest, HardCasesAgainstHighPrecision) {
  struct Case {
    double x, expected;
    bool nearMidpoint;
  };
  const Case logCases[] = {
      {0x1.9562f36a8fedbp+991, 0x1.57af2ba589752p+9, true},
      {0x1.e07eec0f00cf4p-908, -0x1.3a5fbe6dc9350p+9, true},
      {0x1.24ecbc3a333abp-265, -0x1.6f19393414884p+7, true},
      {0x1.0e5ac14349c24p+4, 0x1.69dfe65c09b95p+1, true},
      {0x1.9c25fb2d28b0bp+0, 0x1.e7a2881b256c5p-2, true},
      {0x1.8424e7822a3e8p+5, 0x1.f0e34140bee53p+1, true},
      {kMinSubnormal, -0x1.74385446d71c3p+9, false},
      {0x1p-1022, -0x1.6232bdd7abcd2p+9, false},
      {kMax, 0x1.62e42fefa39efp+9, false},
      {0x1.0000000000001p+0, 0x1.fffffffffffffp-53, false},
      {0x1.fffffffffffffp-1, -0x1p-53, false},
      // log(x) within 2^-64 of a unit in the last place from a double.
      {0x1.62a88613629b6p+678, 0x1.d6479eba7c971p+8, false},
  };
  for (const Case& c : logCases) {
    EXPECT_TRUE(SameDouble(CorrectlyRoundedLog(c.x), c.expected)) << std::hexfloat << c.x;
    EXPECT_TRUE(SameDouble(AccurateLog(c.x), c.expected)) << std::hexfloat << c.x;
    if (c.nearMidpoint) {
      EXPECT_FALSE(FastLog(c.x).has_value()) << std::hexfloat << c.x;
    }
  }
  const Case powCases[] = {
      {0x1.eb29a09a7df5cp+17, 0x1.80cff7cbdeed6p+3, true},
      {0x1.9ab2ac97187d2p+52, 0x1.734931dc7f5a2p+10, true},
      {0x1.b62bd429ccf46p-107, 0x1.b00e0100495bbp-22, true},
      {0x1.a6499ebec432dp+328, 0x1.ace03a3e9f37fp+65, true},
      {0x1.ae170c82c6909p+34, 0x1.ee74cadb42962p+6, true},
      {kMax, 0x1.bdb8cdadbe15ep+204, false},
      {kMinSubnormal, 0x1.2611186bae64ap-215, false},
      {0x1.0000000000001p+0, 1.0, false},
      {0x1.fffffffffffffp-1, 1.0, false},
      {0x1p5, 2.0, false},
      {0x1p15, 0x1.0000000000001p+3, false},
      {0x1p-5, 0.5, false},
      {0x1p-15, 0x1.fffffffffffffp-4, false},
      {0x1p200, 0x1.0000000000007p+40, false},
      {0x1p-210, 0x1.ffffffffffff1p-43, false},
      {0x1p1020, 0x1.0000000000023p+204, false},
      {0x1p-1070, 0x1.fffffffffffb6p-215, false},
  };
  for (const Case& c : powCases) {
    EXPECT_TRUE(SameDouble(CorrectlyRoundedPow(c.x, 0.2), c.expected)) << std::hexfloat << c.x;
    EXPECT_TRUE(SameDouble(AccuratePow(c.x, 0.2), c.expected)) << std::hexfloat << c.x;
    if (c.nearMidpoint) {
      EXPECT_FALSE(FastPow(c.x, 0.2).has_value()) << std::hexfloat << c.x;
    }
  }
}

// The quad library's fmaq leaves the SSE rounding mode at toward-zero on mingw-w64; the accurate
// stage must not use it, or every later double operation of the program rounds the wrong way.
TEST(CorrectlyRoundedTest, AccurateStageLeavesRoundingToNearest) {
  EXPECT_TRUE(SameDouble(AccurateLog(3.0), 0x1.193ea7aad030bp+0));
  EXPECT_TRUE(SameDouble(AccuratePow(3.0, 0.2), 0x1.3ee8390d43956p+0));
  volatile double oneAndAHalfUlp = 0x1.8p-52;  // of 1: the tie goes to the even 1 + 2 ulp
  EXPECT_EQ(1.0 + oneAndAHalfUlp, 0x1.0000000000002p+0);
  EXPECT_EQ(-1.0 - oneAndAHalfUlp, -0x1.0000000000002p+0);
}

// ---------------------------------------------------------------------------------------------
// Random inputs against libquadmath's logq and powq rounded to double. They are within a unit or
// two in the quad's last place (2^-112 relative), so 2^-108 leaves a margin; the margin must not
// be wider because log(1 + k·2^-52) for small k lies within 2^-105.6 of a midpoint.

// The double nearest to q, or nothing when q lies within 2^-108 (relative) of the midpoint
// between two doubles, too close for the quad result to decide.
std::optional<double> NearestDouble(Quad q) {
  const Quad twoTo1024 = ldexpq(1, 1024);
  double nearest = static_cast<double>(q);
  if (std::isinf(nearest)) {
    nearest = std::copysign(kMax, nearest);
  }
  const Quad offset = q - nearest;
  if (offset == 0) {
    return nearest;
  }
  const double neighbour = std::nextafter(nearest, offset > 0 ? kInf : -kInf);
  const Quad neighbourValue =
      std::isinf(neighbour) ? (neighbour > 0 ? twoTo1024 : -twoTo1024) : Quad{neighbour};
  const Quad midpoint = (neighbourValue + nearest) / 2;
  const Quad distance = q > midpoint ? q - midpoint : midpoint - q;
  if (distance <= ldexpq(q < 0 ? -q : q, -108)) {
    return std::nullopt;
  }
  const Quad toNearest = offset < 0 ? -offset : offset;
  const Quad toNeighbour = q > neighbourValue ? q - neighbourValue : neighbourValue - q;
  return toNearest < toNeighbour ? nearest : neighbour;
}

// Inputs as a function of their index (splitmix64), the same whatever the number of threads.
std::uint64_t RandomBits(std::uint64_t seed, std::uint64_t index) {
  std::uint64_t z = seed + (index + 1) * 0x9E3779B97F4A7C15;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

// Uniform over the bit patterns of [low, high): evenly spread over the binades.
double BetweenPatterns(std::uint64_t bits, double low, double high) {
  const auto lowBits = std::bit_cast<std::uint64_t>(low);
  return std::bit_cast<double>(lowBits + bits % (std::bit_cast<std::uint64_t>(high) - lowBits));
}

// Any positive finite double, subnormals included.
double AnyPositive(std::uint64_t bits) {
  return BetweenPatterns(bits, kMinSubnormal, kInf);
}

// Within 2^-8 of 1, the distance spread over 44 binades.
double NearOne(std::uint64_t bits) {
  const int scale = static_cast<int>(bits >> 58) % 44 + 1;
  const auto offset = static_cast<std::int64_t>(bits & ((std::uint64_t{1} << scale) - 1));
  const std::int64_t signedOffset = (bits >> 57 & 1) != 0 ? -offset : offset;
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(1.0) + signedOffset);
}

struct Input {
  double x, y;
};

struct Tally {
  std::atomic<long> mismatches{0};
  std::atomic<long> undecidedReferences{0};
  std::atomic<long> fastStageDeclined{0};
  std::atomic<long> accurateStageChecked{0};
};

struct Function {
  std::function<double(Input)> correctlyRounded;
  std::function<bool(Input)> fastStageDecides;
  std::function<double(Input)> accurateStage;
  std::function<Quad(Input)> reference;
};

// Every input against the reference; every 500th also through the accurate stage alone, so that
// its quad-quad arithmetic is proven on far more inputs than fall back to it. Threads take
// interleaved indices.
void CompareWithReference(const Function& function, const std::function<Input(long)>& input,
                          long count, Tally& tally) {
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> workers;
  for (unsigned worker = 0; worker < threads; ++worker) {
    workers.emplace_back([&, worker] {
      for (long i = worker; i < count; i += threads) {
        const Input in = input(i);
        const std::optional<double> expected = NearestDouble(function.reference(in));
        if (!expected) {
          ++tally.undecidedReferences;
          continue;
        }
        const double actual = function.correctlyRounded(in);
        if (!function.fastStageDecides(in)) {
          ++tally.fastStageDeclined;
        }
        bool wrong = !SameDouble(actual, *expected);
        if (i % 500 == 0) {
          ++tally.accurateStageChecked;
          wrong = wrong || !SameDouble(function.accurateStage(in), *expected);
        }
        if (wrong && ++tally.mismatches <= 10) {
          std::printf("mismatch at x = %a, y = %a: %a, expected %a\n", in.x, in.y, actual,
                      *expected);
        }
      }
    });
  }
  for (std::thread& w : workers) {
    w.join();
  }
}

void ExpectAllAgree(const char* name, const Function& function,
                    const std::function<Input(long)>& input, long count) {
  Tally tally;
  CompareWithReference(function, input, count, tally);
  std::printf(
      "%s: %ld inputs, %ld mismatches, %ld undecided references, %ld past the fast stage, "
      "%ld also through the accurate stage alone\n",
      name, count, tally.mismatches.load(), tally.undecidedReferences.load(),
      tally.fastStageDeclined.load(), tally.accurateStageChecked.load());
  EXPECT_EQ(tally.mismatches.load(), 0);
  EXPECT_EQ(tally.undecidedReferences.load(), 0);
}

constexpr long kRandomInputs = VITKOR_RANDOM_INPUTS;

const Function kLog{[](Input in) { return CorrectlyRoundedLog(in.x); },
                    [](Input in) { return FastLog(in.x).has_value(); },
                    [](Input in) { return AccurateLog(in.x); },
                    [](Input in) { return logq(in.x); }};

const Function kPow{[](Input in) { return CorrectlyRoundedPow(in.x, in.y); },
                    [](Input in) { return FastPow(in.x, in.y).has_value(); },
                    [](Input in) { return AccuratePow(in.x, in.y); },
                    [](Input in) { return powq(in.x, in.y); }};

// log over all positive doubles, with emphasis on 1e-3 … 1e8 and on the neighbourhood of 1.
TEST(CorrectlyRoundedTest, LogAgreesWithQuadPrecision) {
  ExpectAllAgree(
      "log", kLog,
      [](long i) {
        const std::uint64_t bits = RandomBits(1, static_cast<std::uint64_t>(i));
        switch (i % 4) {
          case 0:
            return Input{AnyPositive(bits), 0};
          case 3:
            return Input{NearOne(bits), 0};
          default:
            return Input{BetweenPatterns(bits, 1e-3, 1e8), 0};
        }
      },
      kRandomInputs);
}

// x^0.2 over all positive doubles, with emphasis on 1e-12 … 1e24 and on the neighbourhood of 1.
TEST(CorrectlyRoundedTest, PowOfOneFifthAgreesWithQuadPrecision) {
  ExpectAllAgree(
      "pow(x, 0.2)", kPow,
      [](long i) {
        const std::uint64_t bits = RandomBits(2, static_cast<std::uint64_t>(i));
        switch (i % 4) {
          case 0:
            return Input{AnyPositive(bits), 0.2};
          case 3:
            return Input{NearOne(bits), 0.2};
          default:
            return Input{BetweenPatterns(bits, 1e-12, 1e24), 0.2};
        }
      },
      kRandomInputs);
}

// Other exponents, |y| < 128 with x in 0.01 … 100, so that results also overflow and underflow
// into the subnormals.
TEST(CorrectlyRoundedTest, PowOfOtherExponentsAgreesWithQuadPrecision) {
  ExpectAllAgree(
      "pow(x, y)", kPow,
      [](long i) {
        const std::uint64_t bits = RandomBits(3, static_cast<std::uint64_t>(i));
        const double y = std::ldexp(static_cast<double>(static_cast<std::int64_t>(bits) >> 1), -55);
        return Input{BetweenPatterns(RandomBits(4, static_cast<std::uint64_t>(i)), 0.01, 100), y};
      },
      kRandomInputs / 10);
}

}  // namespace
}  // namespace vitkor
