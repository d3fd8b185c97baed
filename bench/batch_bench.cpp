// Speed of vitkor-cli --batch in real time, plain and exact, on 1 and 4 workers: designs per
// second, to compare the two counts of workers in the same run (taskset -c 0-3 for four cores).
#include <benchmark/benchmark.h>

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli_app.h"

namespace vitkor {
namespace {

// The four panels' default designs, in turn.
std::string DefaultDesigns(int lines) {
  const char* mix[] = {"round-optimal\t2250\t1\n", "round\t2250\t1\t29,98\t15\n",
                       "square\t2250\t1\t29,03\t15\n", "square-optimal\t2250\t1\n"};
  std::string input;
  for (int i = 0; i < lines; ++i) {
    input += mix[i % 4];
  }
  return input;
}

// Standard output as /dev/null takes it: the bytes are counted, not kept, so that the time is
// the batch's and not that of a string growing to tens of MB.
class CountingOutput : public std::streambuf {
 public:
  std::size_t bytes = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override {
    bytes += static_cast<std::size_t>(count);
    return count;
  }
  int_type overflow(int_type c) override {
    ++bytes;
    return traits_type::not_eof(c);
  }
};

void RunBatch(benchmark::State& state, std::vector<std::string> args, int lines) {
  args.insert(args.end(), {"--jobs", std::to_string(state.range(0))});
  const std::string input = DefaultDesigns(lines);
  for (auto _ : state) {
    std::istringstream in(input);
    CountingOutput written;
    std::ostream out(&written);
    std::ostringstream err;
    benchmark::DoNotOptimize(RunCli(args, in, out, err));
    benchmark::DoNotOptimize(written.bytes);
  }
  state.SetItemsProcessed(state.iterations() * lines);
}

void BM_PlainBatch(benchmark::State& state) {
  RunBatch(state, {"--batch"}, 200000);
}
BENCHMARK(BM_PlainBatch)
    ->Arg(1)
    ->Arg(4)
    ->ArgName("jobs")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_CsvBatch(benchmark::State& state) {
  RunBatch(state, {"--batch", "--csv"}, 200000);
}
BENCHMARK(BM_CsvBatch)
    ->Arg(1)
    ->Arg(4)
    ->ArgName("jobs")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ExactBatch(benchmark::State& state) {
  RunBatch(state, {"--batch", "--exact"}, 2000);
}
BENCHMARK(BM_ExactBatch)
    ->Arg(1)
    ->Arg(4)
    ->ArgName("jobs")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace vitkor
