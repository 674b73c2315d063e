/* The benchmarks' kernels agree: each kernel runs once through quarn (native
 * paths on and off) and once through the reference, and the outputs must
 * be the same bytes.  The reference is the real instructions where this
 * host can run them (x86 kernels: an AVX-512 CPU; NEON kernels: AArch64),
 * otherwise the plain C version.  The plain C and hand-written x86
 * versions, which the timings compare against, are checked the same way.
 *
 * Exit status 0 when everything that ran agreed, 1 on any difference. */
#include "bench/bench.h"
#include "support/gen.h"

int
main(void) {
  size_t ran = 0, failed = 0;
  for (size_t i = 0; i < bench_case_count; i++) {
    const bench_case *c = &bench_cases[i];
    const char *missing = bench_cannot_run(c, c->real);
    bench_fn ref = missing ? c->scalar : c->real;
    const char *ref_name = missing ? "plain C" : "the real instructions";
    const struct { const char *name; bench_fn fn; } impls[] = {
      { "quarn", c->quarn },
      { "quarn (QUARN_NO_NATIVE)", c->quarn_emul },
      { "plain C", c->scalar },
      { "hand-written x86", c->hand },
    };
    bench_io io;
    c->setup(&io);
    if (c->real && missing)
      printf("  note %s/%s: this CPU lacks %s, checked against plain C\n", c->isa, c->name, missing);
    for (size_t j = 0; j < GEN_ARRAY_LEN(impls); j++) {
      const char *why;
      if (impls[j].fn == ref || !impls[j].fn) continue;
      if ((why = bench_cannot_run(c, impls[j].fn))) {
        printf("  SKIP %s/%s %s: this CPU lacks %s\n", c->isa, c->name, impls[j].name, why);
        continue;
      }
      ran++;
      if ((why = bench_compare(c, &io, impls[j].fn, ref))) {
        printf("  FAIL %s/%s: %s differs from %s: %s\n", c->isa, c->name, impls[j].name, ref_name, why);
        failed++;
      } else {
        printf("  ok   %s/%s: %s == %s\n", c->isa, c->name, impls[j].name, ref_name);
      }
    }
    bench_io_free(&io);
  }
  printf("bench-check: %zu comparisons, %zu differ\n", ran, failed);
  return failed ? 1 : 0;
}
