// Random agreement testing of the correctly rounded log and pow against MPFR's results.
//
// Against MPFR in the same process where the build has MPFR, and on every platform bit for bit
// against the (input, expected bits) pairs that MPFR wrote on Linux
// (tools/correctly_rounded_oracle).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "correctly_rounded.h"
#include "correctly_rounded_inputs.h"
#if VITKOR_WITH_MPFR
#include "correctly_rounded_oracle.h"
#endif

namespace vitkor::oracle {
namespace {

namespace detail = correctly_rounded_detail;

bool SameDouble(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) ||
         std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

double CorrectlyRounded(Draw draw, Input in) {
  return draw == Draw::Log ? CorrectlyRoundedLog(in.x) : CorrectlyRoundedPow(in.x, in.y);
}

bool FastStageDecides(Draw draw, Input in) {
  return draw == Draw::Log ? detail::FastLog(in.x).has_value()
                           : detail::FastPow(in.x, in.y).has_value();
}

double AccurateStage(Draw draw, Input in) {
  return draw == Draw::Log ? detail::AccurateLog(in.x) : detail::AccuratePow(in.x, in.y);
}

struct Tally {
  std::atomic<long> inputs{0};
  std::atomic<long> mismatches{0};
  std::atomic<long> fastStageDeclined{0};
  std::atomic<long> accurateStageChecked{0};

  // One input against its expected value; every 500th also through the accurate stage alone, so
  // that its quad-quad arithmetic is checked on far more inputs than fall back to it.
  void Check(Draw draw, Input in, double expected, std::uint64_t index) {
    ++inputs;
    const double actual = CorrectlyRounded(draw, in);
    bool wrong = !SameDouble(actual, expected);
    if (!FastStageDecides(draw, in)) {
      ++fastStageDeclined;
    }
    if (index % 500 == 0 && std::isfinite(in.x) && in.x > 0) {
      ++accurateStageChecked;
      wrong = wrong || !SameDouble(AccurateStage(draw, in), expected);
    }
    if (wrong && ++mismatches <= 10) {
      std::printf("mismatch at x = %a, y = %a: %a, expected %a\n", in.x, in.y, actual, expected);
    }
  }

  void Report(const char* what) const {
    std::printf(
        "%s: %ld inputs, %ld mismatches, %ld past the fast stage, %ld also through the "
        "accurate stage alone\n",
        what, inputs.load(), mismatches.load(), fastStageDeclined.load(),
        accurateStageChecked.load());
  }
};

#if VITKOR_WITH_MPFR
// Random inputs per draw (a tenth of them for other exponents): 10^7 in an optimised build; 10^6
// in a debug one (-O0), where the full sample took a minute, which still sends about 5 000 logs
// and 23 000 pows past the fast stage and 4 200 inputs through the accurate stage alone; 10^5
// under the sanitizers.
constexpr std::uint64_t kRandomInputs = VITKOR_RANDOM_INPUTS;

TEST(CorrectlyRoundedAgreementTest, AgreesWithMpfrOnRandomInputs) {
  for (const Draw draw : {Draw::Log, Draw::PowOneFifth, Draw::PowOther}) {
    const std::uint64_t count = draw == Draw::PowOther ? kRandomInputs / 10 : kRandomInputs;
    Tally tally;
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (unsigned worker = 0; worker < threads; ++worker) {
      workers.emplace_back([&, worker] {
        UseDoubleExponentRange();
        for (std::uint64_t i = worker; i < count; i += threads) {
          const Input in = RandomInput(draw, i);
          tally.Check(draw, in, Expected(draw, in), i);
        }
        FreeThreadCaches();
      });
    }
    for (std::thread& w : workers) {
      w.join();
    }
    tally.Report(draw == Draw::Log           ? "log"
                 : draw == Draw::PowOneFifth ? "pow(x, 0.2)"
                                             : "pow(x, y)");
    EXPECT_EQ(tally.mismatches.load(), 0);
  }
}
#endif

// The file named by VITKOR_ORACLE_PAIRS: lines "DRAW X Y EXPECTED", the draw's number and the bits
// of the input and of the expected result in hexadecimal. Skipped without the variable, or when
// the file is missing (a cross build's test needs the release build's oracle).
TEST(CorrectlyRoundedAgreementTest, MatchesTheOraclesPairsBitForBit) {
  const char* path = std::getenv("VITKOR_ORACLE_PAIRS");
  if (path == nullptr) {
    GTEST_SKIP() << "VITKOR_ORACLE_PAIRS not set";
  }
  std::ifstream file(path);
  if (!file) {
    GTEST_SKIP() << "no oracle pairs at " << path;
  }
  Tally tally;
  std::string line;
  long malformed = 0;
  while (std::getline(file, line)) {
    int draw = 0;
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::uint64_t expected = 0;
    if (std::sscanf(line.c_str(), "%d %" SCNx64 " %" SCNx64 " %" SCNx64, &draw, &x, &y,
                    &expected) != 4 ||
        draw < 0 || draw > static_cast<int>(Draw::PowOther)) {
      ++malformed;
      continue;
    }
    tally.Check(static_cast<Draw>(draw), {std::bit_cast<double>(x), std::bit_cast<double>(y)},
                std::bit_cast<double>(expected), static_cast<std::uint64_t>(tally.inputs.load()));
  }
  tally.Report(path);
  EXPECT_EQ(malformed, 0);
  EXPECT_GT(tally.inputs.load(), 0);
  EXPECT_EQ(tally.mismatches.load(), 0);
}

}  // namespace
}  // namespace vitkor::oracle
