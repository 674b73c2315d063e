/* The table of kernels, built into each program with the implementations
 * it links (BENCH_HAVE_X86_REAL, BENCH_HAVE_NEON_REAL, BENCH_HAVE_HAND,
 * BENCH_HAVE_QUARN_BASE), and the comparison of two implementations. */
#include "bench/bench.h"
#include "support/gen.h"

#if defined(BENCH_HAVE_X86_REAL)
/* Each implementation this program was not built with becomes NULL in its table slot;
   bench_cannot_run reports that as "not built", and the check and timing programs skip it. */
#  define BENCH_X86_REAL_(k) xk_##k##_real
#else
#  define BENCH_X86_REAL_(k) NULL
#endif
#if defined(BENCH_HAVE_NEON_REAL)
#  define BENCH_NEON_REAL_(k) nk_##k##_real
#else
#  define BENCH_NEON_REAL_(k) NULL
#endif
#if defined(BENCH_HAVE_HAND)
#  define BENCH_HAND_(k) nk_##k##_hand
#else
#  define BENCH_HAND_(k) NULL
#endif
#if defined(BENCH_HAVE_QUARN_BASE)
#  define BENCH_X86_BASE_(k) xk_##k##_quarn_base
#  define BENCH_NEON_BASE_(k) nk_##k##_quarn_base
#else
#  define BENCH_X86_BASE_(k) NULL
#  define BENCH_NEON_BASE_(k) NULL
#endif

/* x86 cases have no hand-written version, so hand and hand_needs are NULL. real_needs lists the
   CPU features that gen_missing_feature tests before the AVX-512 code may run. */
#define BENCH_X86_CASE_(k)                                                        \
  { "x86", #k, xk_##k##_setup, BENCH_X86_REAL_(k), NULL, xk_##k##_scalar,         \
    xk_##k##_quarn, xk_##k##_quarn_emul, BENCH_X86_BASE_(k), "avx512f avx512bw avx512dq avx512vl fma", NULL },
/* NEON cases need dotprod for the real instructions and AVX2 for the hand-written x86 kernels. */
#define BENCH_NEON_CASE_(k)                                                       \
  { "neon", #k, nk_##k##_setup, BENCH_NEON_REAL_(k), BENCH_HAND_(k), nk_##k##_scalar, \
    nk_##k##_quarn, nk_##k##_quarn_emul, BENCH_NEON_BASE_(k), "dotprod", "avx2" },
const bench_case bench_cases[] = {
  BENCH_X86_KERNELS(BENCH_X86_CASE_)
  BENCH_NEON_KERNELS(BENCH_NEON_CASE_)
};
#undef BENCH_X86_CASE_
#undef BENCH_NEON_CASE_
const size_t bench_case_count = sizeof(bench_cases) / sizeof(bench_cases[0]);

/* Requirements are found by comparing fn with the case's pointers, so only real and hand can be
   refused for the CPU. The NULL test comes first so that an unbuilt fn is not matched against a
   NULL real or hand. */
const char *
bench_cannot_run(const bench_case *c, bench_fn fn) {
  if (!fn) return "not built";
  if (fn == c->real) return gen_missing_feature(c->real_needs);
  if (fn == c->hand) return gen_missing_feature(c->hand_needs);
  return NULL;
}

/* Runs fn with its outputs first filled with a pattern. */
static void
bench_run_fresh(bench_io *io, bench_fn fn) {
  /* Both runs start from the same pattern and a zero count. Bytes or a count that neither kernel
     sets therefore compare equal, and bytes that only one kernel writes usually differ. */
  memset(io->out, 0xA5, io->out_bytes);
  if (io->out2) memset(io->out2, 0xA5, io->out2_bytes);
  io->count = 0;
  fn(io);
}

const char *
bench_compare(const bench_case *c, bench_io *io, bench_fn fn, bench_fn ref) {
  /* The message lives in this static buffer and is overwritten by the next failing call. */
  static char why[160];
  size_t bytes = io->out_bytes + io->out2_bytes, count;
  unsigned char *want = (unsigned char *) malloc(bytes);
  const char *result = NULL;
  (void) c;
  /* ref must run first and be copied out, because fn then writes into the same io buffers. */
  bench_run_fresh(io, ref);
  memcpy(want, io->out, io->out_bytes);
  if (io->out2) memcpy(want + io->out_bytes, io->out2, io->out2_bytes);
  count = io->count;
  bench_run_fresh(io, fn);
  if (io->count != count) {
    snprintf(why, sizeof(why), "count %zu, expected %zu", io->count, count);
    result = why;
  }
  /* The index runs over both outputs joined: with out_bytes 16384, i = 16390 is byte 6 of out2.
     The loop stops at the first difference and does not run at all after a count mismatch. */
  for (size_t i = 0; i < bytes && !result; i++) {
    unsigned char got = i < io->out_bytes ? ((unsigned char *) io->out)[i]
                                          : ((unsigned char *) io->out2)[i - io->out_bytes];
    if (got != want[i]) {
      snprintf(why, sizeof(why), "%s byte %zu is 0x%02x, expected 0x%02x",
               i < io->out_bytes ? "output" : "second output",
               i < io->out_bytes ? i : i - io->out_bytes, got, want[i]);
      result = why;
    }
  }
  free(want);
  return result;
}
