/* x86 kernels, written once against the published AVX-512 names: I(name)
 * is the intrinsic _name or quarn_name, T(name) the type __name or
 * quarn__name.  Built with BENCH_REAL against immintrin.h, otherwise
 * against quarn.
 *
 * quarn has no 512-bit integer add yet, so the integer kernels keep their
 * running sums in a small array of lanes in plain C (the compiler turns
 * that into vector adds); both builds run the same code there. */
#include "bench/bench.h"

#if defined(BENCH_REAL)
#  include <immintrin.h>
#  define I(name) _##name
#  define T(name) __##name
#else
#  include "quarn/x86/avx512/cmpeq.h"
#  include "quarn/x86/avx512/fmadd.h"
#  include "quarn/x86/avx512/loadu.h"
#  include "quarn/x86/avx512/madd.h"
#  include "quarn/x86/avx512/maddubs.h"
#  include "quarn/x86/avx512/packus.h"
#  include "quarn/x86/avx512/sad.h"
#  include "quarn/x86/avx512/set1.h"
#  include "quarn/x86/avx512/storeu.h"
#  define I(name) quarn_##name
#  define T(name) quarn__##name
#endif

/* Sum of absolute differences of two frames, per row (scene-change and
 * motion tests): w a multiple of 64. */
void
XK(row_sad)(bench_io *io) {
  const uint8_t *a = (const uint8_t *) io->a, *b = (const uint8_t *) io->b;
  uint64_t *out = (uint64_t *) io->out;
  for (size_t y = 0; y < io->h; y++) {
    uint64_t acc[8] = { 0 }, lanes[8];
    for (size_t x = 0; x < io->w; x += 64) {
      T(m512i) s = I(mm512_sad_epu8)(I(mm512_loadu_si512)(a + y * io->stride + x),
                                     I(mm512_loadu_si512)(b + y * io->stride + x));
      I(mm512_storeu_si512)(lanes, s);
      for (int j = 0; j < 8; j++) acc[j] += lanes[j];
    }
    out[y] = acc[0] + acc[1] + acc[2] + acc[3] + acc[4] + acc[5] + acc[6] + acc[7];
  }
}

/* Positions of every occurrence of one byte (splitting lines): compare to
 * a mask, then walk its set bits from the lowest. */
void
XK(find_all)(bench_io *io) {
  const uint8_t *s = (const uint8_t *) io->a;
  uint32_t *pos = (uint32_t *) io->out;
  size_t count = 0;
  T(m512i) needle = I(mm512_set1_epi32)((int32_t) (io->byte * 0x01010101u));
  for (size_t i = 0; i < io->n; i += 64) {
    T(mmask64) m = I(mm512_cmpeq_epi8_mask)(I(mm512_loadu_si512)(s + i), needle);
    for (; m; m &= m - 1) pos[count++] = (uint32_t) (i + (size_t) __builtin_ctzll(m));
  }
  io->count = count;
}

/* int16 matrix times vector (fixed-point filters, small layers): out[r] is
 * the dot product of row r with x, in wrapping 32-bit sums. */
void
XK(dot_s16)(bench_io *io) {
  const int16_t *w = (const int16_t *) io->a, *x = (const int16_t *) io->b;
  uint32_t *out = (uint32_t *) io->out;
  for (size_t r = 0; r < io->h; r++) {
    uint32_t acc[16] = { 0 }, lanes[16], sum = 0;
    for (size_t i = 0; i < io->n; i += 32) {
      T(m512i) p = I(mm512_madd_epi16)(I(mm512_loadu_si512)(w + r * io->n + i),
                                       I(mm512_loadu_si512)(x + i));
      I(mm512_storeu_si512)(lanes, p);
      for (int j = 0; j < 16; j++) acc[j] += lanes[j];
    }
    for (int j = 0; j < 16; j++) sum += acc[j];
    out[r] = sum;
  }
}

/* A row of filtered int16 pixels back to bytes, saturating.  The bytes
 * keep packus's order (per 128-bit lane: 8 from the first vector, 8 from
 * the second), as a consumer that unpacks them again would. */
void
XK(packus)(bench_io *io) {
  const int16_t *src = (const int16_t *) io->a;
  uint8_t *dst = (uint8_t *) io->out;
  for (size_t i = 0; i < io->n; i += 64) {
    T(m512i) lo = I(mm512_loadu_si512)(src + i), hi = I(mm512_loadu_si512)(src + i + 32);
    I(mm512_storeu_si512)(dst + i, I(mm512_packus_epi16)(lo, hi));
  }
}

/* out = x * k + y, fused (BLAS axpy). */
void
XK(axpy_fma)(bench_io *io) {
  const float *x = (const float *) io->a, *y = (const float *) io->b;
  float *out = (float *) io->out;
  T(m512) k = I(mm512_set1_ps)(io->k);
  for (size_t i = 0; i < io->n; i += 16)
    I(mm512_storeu_ps)(out + i, I(mm512_fmadd_ps)(I(mm512_loadu_ps)(x + i), k,
                                                  I(mm512_loadu_ps)(y + i)));
}

/* A two-tap filter over byte pairs (bilinear interpolation in video
 * codecs): out[i] = p[2i] * w0 + p[2i+1] * w1, unsigned pixels times
 * signed weights, widened to int16 with saturation. */
void
XK(maddubs)(bench_io *io) {
  const uint8_t *p = (const uint8_t *) io->a, *w = (const uint8_t *) io->c;
  int16_t *out = (int16_t *) io->out;
  T(m512i) taps = I(mm512_set1_epi32)((int32_t) (w[0] | w[1] << 8 | (uint32_t) w[0] << 16 |
                                                 (uint32_t) w[1] << 24));
  for (size_t i = 0; i < io->n; i += 64)
    I(mm512_storeu_si512)(out + i / 2, I(mm512_maddubs_epi16)(I(mm512_loadu_si512)(p + i), taps));
}
