// Timings of the kernels: every implementation of every kernel, timed by
// Google Benchmark in one run (repetitions interleaved at random, so a
// burst of load on the machine hits all of them alike), reported only as
// ratios: quarn's time over the reference's time, both from this run.
// Implementations that disagree with the reference are never timed.
//
//   bench-timing [--tsv] [Google Benchmark flags ...]
//
// --tsv prints tab-separated rows instead of the tables: "ratio", isa,
// kernel, column, ratio; and "skipped", what was not timed.  bench/run
// puts several compilers' runs side by side from them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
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
  std::vector<char *> args;
  bool tsv = false;
  for (int i = 0; i < argc; i++) {
    if (i > 0 && std::strcmp(argv[i], "--tsv") == 0)
      tsv = true;
    else
      args.push_back(argv[i]);
  }
  std::string reps = "--benchmark_repetitions=9", inter = "--benchmark_enable_random_interleaving=true";
  std::string min_time = "--benchmark_min_time=0.05";
  if (args.size() == 1) {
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
  auto ratio = [&](const bench_case *c, const char *num, const char *den) -> std::string {
    auto a = collect.best.find(Key(c, num)), b = collect.best.find(Key(c, den));
    if (a == collect.best.end() || b == collect.best.end()) return "-";
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%.2f", a->second / b->second);
    return buf;
  };
  // A column: its name, and the implementations whose times it divides.
  struct Column {
    const char *name, *num, *den;
  };
  struct Table {
    const char *isa, *title;
    std::vector<Column> columns;
  };
  const Table tables[] = {
    { "x86", "x86 kernels: quarn time / time of the real AVX-512 intrinsics (below 1: quarn faster)",
      { { "-march=native", "quarn", "real" },
        { "QUARN_NO_NATIVE", "quarn_emul", "real" },
        { "x86-64 baseline", "quarn_base", "real" } } },
    { "neon", "NEON kernels on x86: quarn time / time of the same kernel written by hand for x86 "
              "(SSE2..AVX2) or in plain C",
      { { "quarn/hand", "quarn", "hand" },
        { "quarn/plain C", "quarn", "scalar" },
        { "no-native/hand", "quarn_emul", "hand" },
        { "baseline/hand", "quarn_base", "hand" } } },
  };

  for (const std::string &s : skipped) std::printf(tsv ? "skipped\t%s\n" : "SKIPPED %s\n", s.c_str());
  for (const Table &t : tables) {
    if (!tsv) {
      std::printf("\n%s\n  %-10s", t.title, "kernel");
      for (const Column &col : t.columns) std::printf(" %16s", col.name);
      std::printf("\n");
    }
    for (size_t i = 0; i < bench_case_count; i++) {
      const bench_case *c = &bench_cases[i];
      if (std::string(c->isa) != t.isa) continue;
      if (!tsv) std::printf("  %-10s", c->name);
      for (const Column &col : t.columns) {
        if (tsv)
          std::printf("ratio\t%s\t%s\t%s\t%s\n", c->isa, c->name, col.name,
                      ratio(c, col.num, col.den).c_str());
        else
          std::printf(" %16s", ratio(c, col.num, col.den).c_str());
      }
      if (!tsv) std::printf("\n");
    }
  }
  if (!tsv)
    std::printf("\nquarn, hand-written and plain C at -O3 -march=native (baseline: -O3 "
                "-march=x86-64); fastest of the repetitions.\n");
  for (bench_io &io : ios) bench_io_free(&io);
  return 0;
}
