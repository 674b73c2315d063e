// Timings of the kernels: every implementation of every kernel, timed by
// Google Benchmark in one run (repetitions interleaved at random, so a
// burst of load on the machine hits all of them alike), reported only as
// ratios: quarn's time over the reference's time, both from this run.
// Implementations that disagree with the reference are never timed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/bench.h"

namespace {

struct Impl {
  const char *label;
  bench_fn fn;
};

// The fastest repetition of each benchmark: load on a shared machine only
// ever adds time.
class Collect : public benchmark::BenchmarkReporter {
 public:
  std::map<std::string, double> best;
  bool ReportContext(const Context &) override { return true; }
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      double t = run.GetAdjustedRealTime();
      std::string name = run.benchmark_name();
      name = name.substr(0, name.find("/repeats:"));
      auto it = best.find(name);
      if (it == best.end() || t < it->second) best[name] = t;
    }
    std::fputc('.', stderr);
  }
};

std::string Key(const bench_case *c, const char *impl) {
  return std::string(c->isa) + "/" + c->name + "/" + impl;
}

}  // namespace

int main(int argc, char **argv) {
  std::vector<char *> args(argv, argv + argc);
  std::string reps = "--benchmark_repetitions=9", inter = "--benchmark_enable_random_interleaving=true";
  std::string min_time = "--benchmark_min_time=0.05";
  if (argc == 1) {
    args.push_back(&reps[0]);
    args.push_back(&inter[0]);
    args.push_back(&min_time[0]);
  }
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());

  std::vector<bench_io> ios(bench_case_count);
  std::vector<std::string> skipped;
  int disagree = 0;
  for (size_t i = 0; i < bench_case_count; i++) {
    const bench_case *c = &bench_cases[i];
    bench_io *io = &ios[i];
    c->setup(io);
    const char *missing = bench_cannot_run(c, c->real);
    bench_fn ref = missing ? c->scalar : c->real;
    Impl impls[] = { { "real", c->real }, { "hand", c->hand }, { "scalar", c->scalar },
                     { "quarn", c->quarn }, { "quarn_emul", c->quarn_emul },
                     { "quarn_base", c->quarn_base } };
    for (const Impl &impl : impls) {
      const char *why = bench_cannot_run(c, impl.fn);
      if (why) {
        if (impl.fn) skipped.push_back(Key(c, impl.label) + ": this CPU lacks " + why);
        continue;
      }
      if (impl.fn != ref && (why = bench_compare(c, io, impl.fn, ref))) {
        std::printf("FAIL %s differs from %s: %s\n", Key(c, impl.label).c_str(),
                    missing ? "plain C" : "the real instructions", why);
        disagree = 1;
        continue;
      }
      bench_fn fn = impl.fn;
      benchmark::RegisterBenchmark(Key(c, impl.label).c_str(), [fn, io](benchmark::State &st) {
        for (auto _ : st) {
          fn(io);
          benchmark::ClobberMemory();
        }
      });
    }
  }
  if (disagree) return 1;

  Collect collect;
  benchmark::RunSpecifiedBenchmarks(&collect);
  std::fputc('\n', stderr);
  for (const std::string &s : skipped) std::printf("SKIPPED %s\n", s.c_str());

  auto ratio = [&](const bench_case *c, const char *num, const char *den) -> std::string {
    auto a = collect.best.find(Key(c, num)), b = collect.best.find(Key(c, den));
    if (a == collect.best.end() || b == collect.best.end()) return "-";
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%.2f", a->second / b->second);
    return buf;
  };
  std::printf("\nx86 kernels: quarn time / time of the real AVX-512 intrinsics "
              "(below 1: quarn faster)\n");
  std::printf("  %-10s %14s %16s %16s\n", "kernel", "-march=native", "QUARN_NO_NATIVE",
              "x86-64 baseline");
  for (size_t i = 0; i < bench_case_count; i++) {
    const bench_case *c = &bench_cases[i];
    if (std::string(c->isa) != "x86") continue;
    std::printf("  %-10s %14s %16s %16s\n", c->name, ratio(c, "quarn", "real").c_str(),
                ratio(c, "quarn_emul", "real").c_str(), ratio(c, "quarn_base", "real").c_str());
  }
  std::printf("\nNEON kernels on x86: quarn time / time of the same kernel written by hand "
              "for x86 (SSE2..AVX2) or in plain C\n");
  std::printf("  %-10s %12s %15s %16s %16s\n", "kernel", "quarn/hand", "quarn/plain C",
              "no-native/hand", "baseline/hand");
  for (size_t i = 0; i < bench_case_count; i++) {
    const bench_case *c = &bench_cases[i];
    if (std::string(c->isa) != "neon") continue;
    std::printf("  %-10s %12s %15s %16s %16s\n", c->name, ratio(c, "quarn", "hand").c_str(),
                ratio(c, "quarn", "scalar").c_str(), ratio(c, "quarn_emul", "hand").c_str(),
                ratio(c, "quarn_base", "hand").c_str());
  }
  std::printf("\nquarn, hand-written and plain C at -O3 -march=native (baseline: -O3 "
              "-march=x86-64); fastest of the repetitions.\n");
  for (bench_io &io : ios) bench_io_free(&io);
  return 0;
}
