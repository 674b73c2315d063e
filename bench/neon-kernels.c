/* NEON kernels, written once against the published names: I(name) is the
 * intrinsic name or quarn_name, T(name) the type name or quarn_name.
 * Built with BENCH_REAL against arm_neon.h (AArch64 only), otherwise
 * against quarn. */
#include "bench/bench.h"

#if defined(BENCH_REAL)
#  include <arm_neon.h>
#  define I(name) name
#  define T(name) name
#else
#  include "quarn/arm/neon/abd.h"
#  include "quarn/arm/neon/addlv.h"
#  include "quarn/arm/neon/addv.h"
#  include "quarn/arm/neon/bsl.h"
#  include "quarn/arm/neon/ceq.h"
#  include "quarn/arm/neon/cgt.h"
#  include "quarn/arm/neon/combine.h"
#  include "quarn/arm/neon/dot.h"
#  include "quarn/arm/neon/dup_n.h"
#  include "quarn/arm/neon/get_low.h"
#  include "quarn/arm/neon/ld1.h"
#  include "quarn/arm/neon/maxv.h"
#  include "quarn/arm/neon/minv.h"
#  include "quarn/arm/neon/mla_n.h"
#  include "quarn/arm/neon/mlal.h"
#  include "quarn/arm/neon/mlal_high.h"
#  include "quarn/arm/neon/mull.h"
#  include "quarn/arm/neon/mull_high.h"
#  include "quarn/arm/neon/padal.h"
#  include "quarn/arm/neon/qmovun.h"
#  include "quarn/arm/neon/qtbl.h"
#  include "quarn/arm/neon/st1.h"
#  include "quarn/arm/neon/uzp1.h"
#  include "quarn/arm/neon/uzp2.h"
#  include "quarn/arm/neon/zip1.h"
#  include "quarn/arm/neon/zip2.h"
#  define I(name) quarn_##name
#  define T(name) quarn_##name
#endif

/* Sum of absolute differences of every 16x16 block of two frames at the
 * same place (block matching in a video encoder). */
void
NK(sad16)(bench_io *io) {
  const uint8_t *a = (const uint8_t *) io->a, *b = (const uint8_t *) io->b;
  uint32_t *out = (uint32_t *) io->out;
  for (size_t by = 0; by < io->h; by += 16) {
    for (size_t bx = 0; bx < io->w; bx += 16) {
      T(uint16x8_t) acc = I(vdupq_n_u16)(0);
      for (size_t y = by; y < by + 16; y++) {
        T(uint8x16_t) d = I(vabdq_u8)(I(vld1q_u8)(a + y * io->stride + bx),
                                      I(vld1q_u8)(b + y * io->stride + bx));
        acc = I(vpadalq_u8)(acc, d);
      }
      *out++ = I(vaddlvq_u16)(acc);
    }
  }
}

/* Positions of every occurrence of one byte (splitting lines): compare,
 * test for any match, then take the lowest matching lane number and clear
 * it. */
void
NK(find_all)(bench_io *io) {
  static const uint8_t lane_numbers[16] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 };
  const uint8_t *s = (const uint8_t *) io->a;
  uint32_t *pos = (uint32_t *) io->out;
  size_t count = 0;
  T(uint8x16_t) needle = I(vdupq_n_u8)(io->byte), lanes = I(vld1q_u8)(lane_numbers);
  T(uint8x16_t) none = I(vdupq_n_u8)(0xFF);
  for (size_t i = 0; i < io->n; i += 16) {
    T(uint8x16_t) m = I(vceqq_u8)(I(vld1q_u8)(s + i), needle);
    while (I(vmaxvq_u8)(m)) {
      uint8_t first = I(vminvq_u8)(I(vbslq_u8)(m, lanes, none));
      pos[count++] = (uint32_t) (i + first);
      m = I(vbslq_u8)(I(vcgtq_u8)(lanes, I(vdupq_n_u8)(first)), m, I(vdupq_n_u8)(0));
    }
  }
  io->count = count;
}

/* int8 matrix times vector (a quantised layer): out[r] is the dot product
 * of row r with x. */
void
NK(dot_s8)(bench_io *io) {
  const int8_t *w = (const int8_t *) io->a, *x = (const int8_t *) io->b;
  int32_t *out = (int32_t *) io->out;
  for (size_t r = 0; r < io->h; r++) {
    T(int32x4_t) acc = I(vdupq_n_s32)(0);
    for (size_t i = 0; i < io->n; i += 16)
      acc = I(vdotq_s32)(acc, I(vld1q_s8)(w + r * io->n + i), I(vld1q_s8)(x + i));
    out[r] = I(vaddvq_s32)(acc);
  }
}

/* A row of filtered int16 pixels back to bytes, saturating. */
void
NK(narrow)(bench_io *io) {
  const int16_t *src = (const int16_t *) io->a;
  uint8_t *dst = (uint8_t *) io->out;
  for (size_t i = 0; i < io->n; i += 16)
    I(vst1q_u8)(dst + i, I(vcombine_u8)(I(vqmovun_s16)(I(vld1q_s16)(src + i)),
                                        I(vqmovun_s16)(I(vld1q_s16)(src + i + 8))));
}

/* out = y + x * k, multiply then add (BLAS axpy). */
void
NK(axpy)(bench_io *io) {
  const float *x = (const float *) io->a, *y = (const float *) io->b;
  float *out = (float *) io->out;
  for (size_t i = 0; i < io->n; i += 4)
    I(vst1q_f32)(out + i, I(vmlaq_n_f32)(I(vld1q_f32)(y + i), I(vld1q_f32)(x + i), io->k));
}

/* Bytes through a 64-entry table, 0 past its end (the last step of a
 * base64 encoder). */
void
NK(tbl64)(bench_io *io) {
  const uint8_t *idx = (const uint8_t *) io->a, *table = (const uint8_t *) io->c;
  uint8_t *dst = (uint8_t *) io->out;
  T(uint8x16x4_t) t;
  for (int j = 0; j < 4; j++) t.val[j] = I(vld1q_u8)(table + 16 * j);
  for (size_t i = 0; i < io->n; i += 16)
    I(vst1q_u8)(dst + i, I(vqtbl4q_u8)(t, I(vld1q_u8)(idx + i)));
}

/* A vertical four-tap filter over four rows of pixels, widened to 16 bits:
 * out[i] = w0 * r0[i] + w1 * r1[i] + w2 * r2[i] + w3 * r3[i]. */
void
NK(mlal)(bench_io *io) {
  const uint8_t *rows = (const uint8_t *) io->a, *w = (const uint8_t *) io->c;
  uint16_t *out = (uint16_t *) io->out;
  T(uint8x16_t) w0 = I(vdupq_n_u8)(w[0]), w1 = I(vdupq_n_u8)(w[1]);
  T(uint8x16_t) w2 = I(vdupq_n_u8)(w[2]), w3 = I(vdupq_n_u8)(w[3]);
  for (size_t i = 0; i < io->n; i += 16) {
    T(uint8x16_t) r0 = I(vld1q_u8)(rows + i), r1 = I(vld1q_u8)(rows + io->stride + i);
    T(uint8x16_t) r2 = I(vld1q_u8)(rows + 2 * io->stride + i);
    T(uint8x16_t) r3 = I(vld1q_u8)(rows + 3 * io->stride + i);
    T(uint16x8_t) lo = I(vmull_u8)(I(vget_low_u8)(r0), I(vget_low_u8)(w0));
    lo = I(vmlal_u8)(lo, I(vget_low_u8)(r1), I(vget_low_u8)(w1));
    lo = I(vmlal_u8)(lo, I(vget_low_u8)(r2), I(vget_low_u8)(w2));
    lo = I(vmlal_u8)(lo, I(vget_low_u8)(r3), I(vget_low_u8)(w3));
    T(uint16x8_t) hi = I(vmull_high_u8)(r0, w0);
    hi = I(vmlal_high_u8)(hi, r1, w1);
    hi = I(vmlal_high_u8)(hi, r2, w2);
    hi = I(vmlal_high_u8)(hi, r3, w3);
    I(vst1q_u16)(out + i, lo);
    I(vst1q_u16)(out + i + 8, hi);
  }
}

/* Interleaved chroma (NV12's UV plane) into two planes. */
void
NK(uv_split)(bench_io *io) {
  const uint8_t *uv = (const uint8_t *) io->a;
  uint8_t *u = (uint8_t *) io->out, *v = (uint8_t *) io->out2;
  for (size_t i = 0; i < io->n; i += 16) {
    T(uint8x16_t) a = I(vld1q_u8)(uv + 2 * i), b = I(vld1q_u8)(uv + 2 * i + 16);
    I(vst1q_u8)(u + i, I(vuzp1q_u8)(a, b));
    I(vst1q_u8)(v + i, I(vuzp2q_u8)(a, b));
  }
}

/* Two chroma planes into one interleaved plane. */
void
NK(uv_merge)(bench_io *io) {
  const uint8_t *u = (const uint8_t *) io->a, *v = (const uint8_t *) io->b;
  uint8_t *uv = (uint8_t *) io->out;
  for (size_t i = 0; i < io->n; i += 16) {
    T(uint8x16_t) a = I(vld1q_u8)(u + i), b = I(vld1q_u8)(v + i);
    I(vst1q_u8)(uv + 2 * i, I(vzip1q_u8)(a, b));
    I(vst1q_u8)(uv + 2 * i + 16, I(vzip2q_u8)(a, b));
  }
}
