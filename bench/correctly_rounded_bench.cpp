// Speed of the correctly rounded log and pow, and of the portable log, against the C runtime's.
#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "correctly_rounded.h"
#include "portable_log.h"

namespace vitkor {
namespace {

// 4096 arguments spread evenly over the binades of [low, high), as the engine's calls are.
std::vector<double> Arguments(double low, double high) {
  const auto lowBits = std::bit_cast<std::uint64_t>(low);
  const std::uint64_t span = std::bit_cast<std::uint64_t>(high) - lowBits;
  std::vector<double> arguments;
  std::uint64_t state = 0x9E3779B97F4A7C15;
  for (int i = 0; i < 4096; ++i) {
    state = state * 6364136223846793005 + 1442695040888963407;
    arguments.push_back(std::bit_cast<double>(lowBits + (state >> 11) % span));
  }
  return arguments;
}

template <typename Function>
void RunOver(benchmark::State& state, const std::vector<double>& arguments, Function function) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(function(arguments[i]));
    i = (i + 1) & (arguments.size() - 1);  // a power of two: no division
  }
}

// The square evaluator's log(a/s) and the reference's log(8r/ρ).
const std::vector<double> kLogArguments = Arguments(0.01, 1e7);
// The start estimate's x^0.2.
const std::vector<double> kPowArguments = Arguments(1e-10, 1e20);

void BM_StdLog(benchmark::State& state) {
  RunOver(state, kLogArguments, [](double x) { return std::log(x); });
}
BENCHMARK(BM_StdLog);

void BM_CorrectlyRoundedLog(benchmark::State& state) {
  RunOver(state, kLogArguments, [](double x) { return CorrectlyRoundedLog(x); });
}
BENCHMARK(BM_CorrectlyRoundedLog);

void BM_PortableLog(benchmark::State& state) {
  RunOver(state, kLogArguments, [](double x) { return PortableLog(x); });
}
BENCHMARK(BM_PortableLog);

void BM_StdPowOneFifth(benchmark::State& state) {
  RunOver(state, kPowArguments, [](double x) { return std::pow(x, 0.2); });
}
BENCHMARK(BM_StdPowOneFifth);

void BM_CorrectlyRoundedPowOneFifth(benchmark::State& state) {
  RunOver(state, kPowArguments, [](double x) { return CorrectlyRoundedPow(x, 0.2); });
}
BENCHMARK(BM_CorrectlyRoundedPowOneFifth);

// The quad-quad stage alone: the cost of the rare inputs that the fast stage leaves to it.
void BM_AccurateLog(benchmark::State& state) {
  RunOver(state, kLogArguments, [](double x) { return correctly_rounded_detail::AccurateLog(x); });
}
BENCHMARK(BM_AccurateLog);

void BM_AccuratePowOneFifth(benchmark::State& state) {
  RunOver(state, kPowArguments,
          [](double x) { return correctly_rounded_detail::AccuratePow(x, 0.2); });
}
BENCHMARK(BM_AccuratePowOneFifth);

}  // namespace
}  // namespace vitkor
