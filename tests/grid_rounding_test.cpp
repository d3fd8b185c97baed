// The rounding rules of the searches at their edges: whole counts, the wire rounding and the
// 0.01 mm snap.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "coil_searches.h"
#include "engine_fixture.h"
#include "number_text.h"
#include "whole_counts.h"

namespace vitkor {
namespace {

using testing_support::EngineTest;

struct WholeCountCase {
  double quotient;
  int count;
};

TEST(WholeCountTest, SlackOfOneMillionthBelowAWholeNumber) {
  const WholeCountCase cases[] = {
      {3.0, 3},
      {0.3 / 0.1, 3},      // 2.9999999999999996: counts as whole
      {3 - 5e-7, 3},       // within the slack
      {3 - 5e-6, 2},       // beyond it, though within 1e-5
      {3 - 2e-6, 2},       // just beyond it
      {0.9999995, 1},      // the smallest whole turn
      {0.99999, 0},        // a hair short of one turn gives none
      {2147483646.9, 2147483646},
  };
  for (const WholeCountCase& c : cases) {
    EXPECT_EQ(WholeCount(c.quotient), c.count) << std::hexfloat << c.quotient;
  }
  EXPECT_FALSE(WholeCount(2147483648.0).has_value());
  EXPECT_FALSE(WholeCount(std::nan("")).has_value());
}

TEST_F(EngineTest, TurnsPerLayerCountTheSlackOnTheTypedLength) {
  // One layer of 3 turns (slack reached) or 2 turns (beyond it) of 1 mm wire.
  Press(PanelRound, {"0", "1", "10", "2,9999995"});
  EXPECT_EQ(View(PanelRound).turns, "3");
  Press(PanelRound, {"0", "1", "10", "2,999995"});
  EXPECT_EQ(View(PanelRound).turns, "2");
  EXPECT_TRUE(Press(PanelSquare, {"0", "1", "10", "0,99999"}).Refused());
}

struct RoundToWireCase {
  double x;
  double w;
  double rounded;
};

TEST(RoundToWireTest, NearestMultipleWithHalvesUpward) {
  const RoundToWireCase cases[] = {
      {2.5, 1, 3},         // an exact half goes up
      {0.75, 0.5, 1},      // the same for a fractional wire
      {2.4999999, 1, 2},   // just below the half
      {2.5000001, 1, 3},   // just above it
      {0.25, 1, 0},        // less than half a wire rounds to no wire at all
      {7, 2, 8},           // 7 / 2 = 3,5: the half again
  };
  for (const RoundToWireCase& c : cases) {
    EXPECT_EQ(RoundToWire(c.x, c.w), c.rounded) << c.x << " on " << c.w;
  }
  EXPECT_FALSE(RoundToWire(1e300, 1e-10).has_value());
}

// The snap must give exactly what writing "%.2f" and reading the text back gives.
double TextRoundTrip(double x) {
  return ParseNumber(FormatFixed(x, 2));
}

TEST(SnapToHundredthsTest, SameAsTheTextRoundTrip) {
  const double fixed[] = {0.0,        -0.0,    0.005,  0.015,    0.125, 0.375,  1.005,  2.675,
                          44.6726751, 46.36,   1e-300, -0.004,   -0.005, 1e12,  0x1p43, 0x1p52,
                          1e300,      -2.675,  1e15 + 0.5};
  for (const double x : fixed) {
    EXPECT_EQ(std::signbit(SnapToHundredths(x)), std::signbit(TextRoundTrip(x))) << x;
    EXPECT_EQ(SnapToHundredths(x), TextRoundTrip(x)) << std::hexfloat << x;
  }

  std::mt19937_64 random(20261218);
  std::uniform_real_distribution<double> exponent(-4, 7);
  long halves = 0;
  for (int i = 0; i < 1'200'000; ++i) {
    double x = std::pow(10.0, exponent(random));
    switch (i % 4) {
      case 0:  // the decimal halfway between two hundredths, and its neighbours
        x = (std::floor(x * 100) + 0.5) / 100;
        x = i % 3 == 0 ? x : std::nextafter(x, i % 3 == 1 ? 0.0 : INFINITY);
        ++halves;
        break;
      case 1:  // binary halves, which printf rounds to even
        x = std::round(x * 200) / 200;
        break;
      default:
        break;
    }
    x = i % 7 == 0 ? -x : x;
    ASSERT_EQ(SnapToHundredths(x), TextRoundTrip(x)) << std::hexfloat << x;
  }
  EXPECT_GT(halves, 250'000);
}

}  // namespace
}  // namespace vitkor
