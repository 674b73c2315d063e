/* Small kernels that people write with vector intrinsics, each written once
 * against the published names and built several ways:
 *
 *   real       the compiler's immintrin.h / arm_neon.h
 *   quarn      quarn's headers, native paths on
 *   quarn_emul quarn's headers with QUARN_NO_NATIVE
 *   quarn_base quarn's headers at the x86-64 baseline (timing build only)
 *   hand       a NEON kernel written by hand with SSE2..AVX2 intrinsics
 *   scalar     plain C, the same result lane for lane
 *
 * Every kernel takes one bench_io: its inputs, its outputs and sizes, set
 * up by the kernel's setup function (data.c).  Outputs are separate from
 * inputs, so a kernel can run any number of times on the same data. */
#if !defined(QUARN_BENCH_BENCH_H)
#define QUARN_BENCH_BENCH_H

#include <stddef.h>
#include <stdint.h>

#if defined(__cplusplus)
extern "C" {
#endif

typedef struct {
  size_t n;                 /* elements (a multiple of 64) */
  size_t w, h, stride;      /* images: width, height, bytes per row */
  const void *a, *b, *c;    /* inputs */
  float k;                  /* a scalar factor */
  uint8_t byte;             /* the byte searched for */
  void *out, *out2;         /* outputs */
  size_t out_bytes, out2_bytes;
  size_t count;             /* a count the kernel returns */
} bench_io;

typedef void (*bench_fn)(bench_io *io);

/* The kernels: x86 ones use AVX-512 names, NEON ones NEON names. */
#define BENCH_X86_KERNELS(X) \
  X(row_sad) X(find_all) X(dot_s16) X(packus) X(axpy_fma) X(maddubs)
#define BENCH_NEON_KERNELS(X) \
  X(sad16) X(find_all) X(dot_s8) X(narrow) X(axpy) X(tbl64) X(mlal) X(uv_split) X(uv_merge)

#define BENCH_DECLARE_X86_(k) \
  void xk_##k##_real(bench_io *); void xk_##k##_quarn(bench_io *); \
  void xk_##k##_quarn_emul(bench_io *); void xk_##k##_quarn_base(bench_io *); \
  void xk_##k##_scalar(bench_io *); void xk_##k##_setup(bench_io *);
#define BENCH_DECLARE_NEON_(k) \
  void nk_##k##_real(bench_io *); void nk_##k##_quarn(bench_io *); \
  void nk_##k##_quarn_emul(bench_io *); void nk_##k##_quarn_base(bench_io *); \
  void nk_##k##_hand(bench_io *); void nk_##k##_scalar(bench_io *); \
  void nk_##k##_setup(bench_io *);
BENCH_X86_KERNELS(BENCH_DECLARE_X86_)
BENCH_NEON_KERNELS(BENCH_DECLARE_NEON_)
#undef BENCH_DECLARE_X86_
#undef BENCH_DECLARE_NEON_

/* Frees what a setup function allocated. */
void bench_io_free(bench_io *io);

/* One kernel and the implementations this program was built with (NULL
 * where it was not); what the real instructions and the hand-written x86
 * code need of the CPU. */
typedef struct {
  const char *isa;   /* "x86" or "neon" */
  const char *name;
  void (*setup)(bench_io *io);
  bench_fn real, hand, scalar, quarn, quarn_emul, quarn_base;
  const char *real_needs, *hand_needs;
} bench_case;

extern const bench_case bench_cases[];
extern const size_t bench_case_count;

/* Why fn cannot run on this CPU (a missing feature), or NULL. */
const char *bench_cannot_run(const bench_case *c, bench_fn fn);

/* Runs fn and ref on the case's data (set up in io) and compares their
 * outputs byte for byte; returns NULL when they agree, else what
 * differs. */
const char *bench_compare(const bench_case *c, bench_io *io, bench_fn fn, bench_fn ref);

/* A kernel's definition in a file built once per implementation:
 * void XK(row_sad)(bench_io *io) is xk_row_sad_<BENCH_IMPL>. */
#define BENCH_CAT_(a, b) a##b
#define BENCH_CAT(a, b) BENCH_CAT_(a, b)
#define XK(k) BENCH_CAT(xk_##k##_, BENCH_IMPL)
#define NK(k) BENCH_CAT(nk_##k##_, BENCH_IMPL)

#if defined(__cplusplus)
}
#endif

#endif /* !defined(QUARN_BENCH_BENCH_H) */
