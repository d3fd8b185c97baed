// The inductance unit ranges and resistance decimal ranges, as the texts a user sees.
#include "result_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace vitkor {
namespace {

struct InductanceCase {
  double henries;
  const char* number;
  const char* unit;
};

TEST(FormatInductanceTest, UnitRangeChosenBeforeRounding) {
  const InductanceCase cases[] = {
      {1.0, "1,000", "Гн"},
      {0.001, "1,000", "мГн"},
      {0.00225033953, "2,250", "мГн"},
      {0.0001001298, "100,130", "мкГн"},
      {0.9999996, "1000,000", "мГн"},
      {0.0009999996, "1000,000", "мкГн"},
      {1.0000579, "1,000", "Гн"},
      {0.0, "0,000", "мкГн"},
  };
  for (const InductanceCase& c : cases) {
    std::string number = "old";
    std::string unit = "old";
    FormatInductance(c.henries, number, unit);
    EXPECT_EQ(number, c.number) << c.henries;
    EXPECT_EQ(unit, c.unit) << c.henries;
  }
}

TEST(FormatInductanceTest, NotANumberLeavesTextsAsTheyWere) {
  std::string number = "7,066";
  std::string unit = "мкГн";
  FormatInductance(std::numeric_limits<double>::quiet_NaN(), number, unit);
  EXPECT_EQ(number, "7,066");
  EXPECT_EQ(unit, "мкГн");
}

TEST(FormatResistanceTest, DecimalsByRange) {
  const std::pair<double, const char*> cases[] = {
      {1536.9, "1537"},      {1000.0, "1000"},         {999.96, "1000,0"}, {100.0, "100,0"},
      {34.2454545, "34,25"}, {10.0, "10,00"},          {9.9996, "10,000"}, {1.6463, "1,646"},
      {1.0, "1,000"},        {0.882954545, "0,88295"}, {0.0, "0,00000"},
  };
  for (const auto& [ohms, text] : cases) {
    std::string written = "old";
    FormatResistance(ohms, written);
    EXPECT_EQ(written, text) << ohms;
  }
  std::string kept = "0,83859";
  FormatResistance(std::numeric_limits<double>::quiet_NaN(), kept);
  EXPECT_EQ(kept, "0,83859");
}

// One decimal, and no minus on a deviation that shows as zero.
TEST(FormatDeviationTest, ZeroHasNoSign) {
  const std::pair<double, const char*> cases[] = {
      {-0.04, "0,0"}, {-0.0, "0,0"},   {0.04, "0,0"},    {-0.06, "-0,1"},
      {0.06, "0,1"},  {-3.14, "-3,1"}, {139.2, "139,2"},
  };
  for (const auto& [percent, text] : cases) {
    EXPECT_EQ(FormatDeviation(percent), text) << percent;
  }
}

}  // namespace
}  // namespace vitkor
