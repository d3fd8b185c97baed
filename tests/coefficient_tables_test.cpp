// The coefficient tables' entries and the two interpolations, against the published values.
#include "coefficient_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace vitkor {
namespace {

class TablesTest : public testing::Test {
 protected:
  CoefficientTables tables;
};

TEST_F(TablesTest, NagaokaEntriesAsHeld) {
  struct Row {
    int i;
    double shortValue;
    double longValue;
  };
  // The reference entries of the published table (entries 20 and 28 of the short table are two
  // of the seven held one unit off the correctly rounded value).
  const Row rows[] = {
      {0, 0.0, 1.0},
      {1, 0.03496, 0.995768},
      {2, 0.061098, 0.991562},
      {10, 0.203324, 0.958807},
      {16, 0.27807, 0.935284},
      {17, 0.289019, 0.931449},
      {20, 0.319826, 0.920093},
      {27, 0.381986, 0.89444},
      {28, 0.389945, 0.890871},
      {48, 0.515628, 0.824307},
      {49, 0.520617, 0.821211},
      {50, 0.52551, 0.818136},
      {99, 0.686227, 0.690611},
      {100, 0.688423, 0.688423},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(tables.m_nagaokaShort[row.i], row.shortValue) << "short entry " << row.i;
    EXPECT_EQ(tables.m_nagaokaLong[row.i], row.longValue) << "long entry " << row.i;
  }
  EXPECT_EQ(tables.m_nagaokaShort[101], 0.688423);
}

TEST_F(TablesTest, SevenEntriesHeldOneUnitOffTheRoundedCoefficient) {
  struct Exception {
    bool longTable;
    int i;
    double held;
  };
  const Exception exceptions[] = {
      {false, 20, 0.319826}, {false, 22, 0.338852}, {false, 28, 0.389945}, {false, 54, 0.544170},
      {false, 62, 0.577605}, {false, 66, 0.592638}, {true, 74, 0.750350}};
  for (const Exception& e : exceptions) {
    const double held = (e.longTable ? tables.m_nagaokaLong : tables.m_nagaokaShort)[e.i];
    const double k =
        e.longTable ? NagaokaCoefficient(e.i / 100.0, 1) : NagaokaCoefficient(1, e.i / 100.0);
    EXPECT_EQ(held, e.held);
    EXPECT_NEAR(std::abs(held - std::round(k * 1e6) / 1e6), 1e-6, 1e-12) << "entry " << e.i;
  }
}

TEST(NagaokaCoefficientTest, KnownValuesAndLimits) {
  // b = a: 0.688423 to six decimals; the coefficient tends to 1 for long and 0 for short coils.
  EXPECT_NEAR(NagaokaCoefficient(1, 1), 0.688423, 5e-7);
  EXPECT_NEAR(NagaokaCoefficient(1, 1e4), 1.0, 1e-4);
  EXPECT_NEAR(NagaokaCoefficient(1, 1e-4), 0.0, 1e-3);
  // Long-coil series K ≈ 1 − 4/(3π)·(a/b) + (a/b)²/8 for a ≪ b.
  const double x = 0.01;
  EXPECT_NEAR(NagaokaCoefficient(x, 1), 1 - 4 / (3 * std::numbers::pi) * x + x * x / 8, 1e-8);
}

TEST_F(TablesTest, DepthCorrectionRowZeroFollowsItsRule) {
  for (int j = 0; j <= 20; ++j) {
    const double x = j / 20.0;
    EXPECT_NEAR(tables.m_depthCorrLong[0][j], std::round(x * (2 - x) / 3 * 1e4) / 1e4, 1e-12)
        << "column " << j;
  }
}

TEST_F(TablesTest, DepthCorrectionRepeatsAndSharedRow) {
  for (int n = 0; n <= 21; ++n) {
    EXPECT_EQ(tables.m_depthCorrLong[n][0], 0.0);
    EXPECT_EQ(tables.m_depthCorrFlat[n][0], 0.0);
    EXPECT_EQ(tables.m_depthCorrLong[n][21], tables.m_depthCorrLong[n][20]);
    EXPECT_EQ(tables.m_depthCorrFlat[n][21], tables.m_depthCorrFlat[n][20]);
  }
  for (int j = 0; j <= 21; ++j) {
    EXPECT_EQ(tables.m_depthCorrFlat[0][j], 0.0);
    EXPECT_EQ(tables.m_depthCorrFlat[20][j], tables.m_depthCorrLong[20][j]);
    EXPECT_EQ(tables.m_depthCorrLong[21][j], tables.m_depthCorrLong[20][j]);
    EXPECT_EQ(tables.m_depthCorrFlat[21][j], tables.m_depthCorrFlat[20][j]);
  }
  // Spot checks across the listed rows: corners and middles of both tables.
  EXPECT_EQ(tables.m_depthCorrLong[1][20], 0.3363);
  EXPECT_EQ(tables.m_depthCorrLong[20][1], 0.0221);
  EXPECT_EQ(tables.m_depthCorrLong[10][10], 0.2308);
  EXPECT_EQ(tables.m_depthCorrFlat[1][1], 0.0045);
  EXPECT_EQ(tables.m_depthCorrFlat[19][20], 0.3259);
  EXPECT_EQ(tables.m_depthCorrFlat[12][5], 0.0924);
}

struct NagaokaLookupCase {
  double q;
  double expected;
  double tolerance;
};

// FNV-1a over the entries in millionths, so that a change to any single entry (a digit of a
// depth correction, a coefficient off by one unit) changes the digest of its table.
std::uint64_t Digest(const double* entries, std::size_t count) {
  std::uint64_t hash = 14695981039346656037u;
  for (std::size_t i = 0; i < count; ++i) {
    const auto millionths = static_cast<std::uint64_t>(std::llround(entries[i] * 1e6));
    for (int byte = 0; byte < 8; ++byte) {
      hash = (hash ^ ((millionths >> (8 * byte)) & 0xff)) * 1099511628211u;
    }
  }
  return hash;
}

// The depth-correction digests were computed from the published listing, rows completed by the
// rules above (zero column, repeated column and row, shared row 20); the Nagaoka digests from the
// tables as held, whose reference entries and exceptions the tests above pin one by one.
TEST_F(TablesTest, EveryEntryAsPublished) {
  EXPECT_EQ(Digest(tables.m_nagaokaShort, 102), 12055148421631607999u);
  EXPECT_EQ(Digest(tables.m_nagaokaLong, 101), 16499508092614828505u);
  EXPECT_EQ(Digest(&tables.m_depthCorrLong[0][0], 22 * 22), 8463832155144192994u);
  EXPECT_EQ(Digest(&tables.m_depthCorrFlat[0][0], 22 * 22), 17246815596691183599u);
}

TEST_F(TablesTest, LookupNagaoka) {
  const NagaokaLookupCase cases[] = {
      {1.0, 0.688423, 0},
      {1.0000001, 0.6884230219, 5e-11},
      {0.5, 0.52551, 0},
      {2.0, 0.818136, 0},
      {0.001, 0.003496, 1e-15},
      {1000, 0.9995768, 1e-12},
      {15 / 30.98, 0.5177150704, 5e-11},
      {3.7, 0.8943435405, 5e-11},
      {0.0, 0.0, 0},
  };
  for (const NagaokaLookupCase& c : cases) {
    EXPECT_NEAR(tables.LookupNagaoka(c.q), c.expected, c.tolerance) << "q = " << c.q;
  }
}

struct DepthLookupCase {
  double p;
  double s;
  double expected;
};

TEST_F(TablesTest, LookupDepthCorrection) {
  const DepthLookupCase cases[] = {
      {0.0, 0.0, 0.0},
      {3.0, 0.0, 0.0},
      {0.0, 0.5, 0.25},
      {40, 0.5, 0.0218},
      {1.6, 16.0 / 60, 0.0996333333},
      {0.5, 1.04, 0.3436},
      {0.5, 1.0, 0.3436},
      {1.0, 0.5, 0.2047},
      {1.0 + 1e-12, 0.5, 0.2047},
  };
  for (const DepthLookupCase& c : cases) {
    EXPECT_NEAR(tables.LookupDepthCorrection(c.p, c.s), c.expected, 5e-11)
        << "p = " << c.p << ", s = " << c.s;
  }
}

TEST_F(TablesTest, InterpolationIsPlanarNotBilinear) {
  // Moving the diagonal grid point T[n+1][j+1] must not change the result.
  const double before = tables.LookupDepthCorrection(0.525, 0.525);
  tables.m_depthCorrLong[11][11] += 1.0;
  EXPECT_EQ(tables.LookupDepthCorrection(0.525, 0.525), before);
}

// Past the grid's last row or column, or at no number, the lookups stop the program instead of
// reading past their arrays, in every build (the sanitizers' alone would see the read).
TEST_F(TablesTest, LookupsRefuseWhatTheirGridsDoNotHold) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Outside {
    double p;
    double s;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Outside c : {Outside{0.5, kDepthCorrectionEnd}, Outside{3, 2}, Outside{0.5, -0.01},
                          Outside{-0.01, 0.5}, Outside{nan, 0.5}, Outside{0.5, nan}}) {
    EXPECT_DEATH(static_cast<void>(tables.LookupDepthCorrection(c.p, c.s)), "")
        << "p = " << c.p << ", s = " << c.s;
  }
  for (const double q : {-0.01, nan}) {
    EXPECT_DEATH(static_cast<void>(tables.LookupNagaoka(q)), "") << "q = " << q;
  }
  EXPECT_TRUE(std::isfinite(tables.LookupNagaoka(std::numeric_limits<double>::infinity())));
  // The last column before the end, and the flat table's last row (p → ∞), are held.
  EXPECT_TRUE(
      std::isfinite(tables.LookupDepthCorrection(0.5, std::nextafter(kDepthCorrectionEnd, 0))));
  EXPECT_TRUE(
      std::isfinite(tables.LookupDepthCorrection(std::numeric_limits<double>::infinity(), 0.5)));
}

}  // namespace
}  // namespace vitkor
