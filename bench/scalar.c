/* Every kernel in plain C, giving the same result byte for byte: the
 * reference where the real instructions cannot run, and what the compiler
 * makes of the loop at -O3 in the timings. */
#include <math.h>

#include "bench/bench.h"

/* Clamps to 0..255, as the unsigned saturating narrowings do: -3 gives 0, 300 gives 255 and 77
   stays 77. */
static uint8_t
sat_u8(int v) {
  return (uint8_t) (v < 0 ? 0 : v > 255 ? 255 : v);
}

/* ---- x86 kernels ---------------------------------------------------------- */

void
xk_row_sad_scalar(bench_io *io) {
  const uint8_t *a = (const uint8_t *) io->a, *b = (const uint8_t *) io->b;
  uint64_t *out = (uint64_t *) io->out;
  /* One 64-bit sum per row of w bytes; rows are stride bytes apart. */
  for (size_t y = 0; y < io->h; y++) {
    uint64_t sum = 0;
    for (size_t x = 0; x < io->w; x++) {
      int d = a[y * io->stride + x] - b[y * io->stride + x];
      sum += (uint64_t) (d < 0 ? -d : d);
    }
    out[y] = sum;
  }
}

/* Shared by both find_all kernels. Positions come out in ascending order and the count is left in
   io->count, which is the order and count the vector versions must match. */
static void
find_all_scalar(bench_io *io) {
  const uint8_t *s = (const uint8_t *) io->a;
  uint32_t *pos = (uint32_t *) io->out;
  size_t count = 0;
  for (size_t i = 0; i < io->n; i++)
    if (s[i] == io->byte) pos[count++] = (uint32_t) i;
  io->count = count;
}

void
xk_find_all_scalar(bench_io *io) {
  find_all_scalar(io);
}

void
xk_dot_s16_scalar(bench_io *io) {
  const int16_t *w = (const int16_t *) io->a, *x = (const int16_t *) io->b;
  uint32_t *out = (uint32_t *) io->out;
  for (size_t r = 0; r < io->h; r++) {
    uint32_t sum = 0; /* wrapping, as the 32-bit lanes do */
    /* A product of two int16 fits in int, and the cast to uint32 makes the add wrap: -1 * 1 adds
       0xFFFFFFFF. */
    for (size_t i = 0; i < io->n; i++) sum += (uint32_t) (w[r * io->n + i] * x[i]);
    out[r] = sum;
  }
}

void
xk_packus_scalar(bench_io *io) {
  const int16_t *src = (const int16_t *) io->a;
  uint8_t *dst = (uint8_t *) io->out;
  /* Follows the lane layout of the 512-bit pack. In each block of 64, each 16-byte lane takes 8
     values from the first 32 sources, then 8 from the next 32. For lane 1, dst[i+16..23] come from
     src[i+8..15] and dst[i+24..31] from src[i+40..47]. */
  for (size_t i = 0; i < io->n; i += 64)
    for (size_t lane = 0; lane < 4; lane++)
      for (size_t j = 0; j < 8; j++) {
        dst[i + 16 * lane + j] = sat_u8(src[i + 8 * lane + j]);
        dst[i + 16 * lane + 8 + j] = sat_u8(src[i + 32 + 8 * lane + j]);
      }
}

void
xk_axpy_fma_scalar(bench_io *io) {
  const float *x = (const float *) io->a, *y = (const float *) io->b;
  float *out = (float *) io->out;
  /* fmaf rounds once, as the fused multiply-add does. */
  for (size_t i = 0; i < io->n; i++) out[i] = fmaf(x[i], io->k, y[i]);
}

void
xk_maddubs_scalar(bench_io *io) {
  const uint8_t *p = (const uint8_t *) io->a;
  const int8_t *w = (const int8_t *) io->c;
  int16_t *out = (int16_t *) io->out;
  /* n input bytes make n / 2 int16 results, which fill all n output bytes. Each result pairs an
     unsigned byte with a signed weight: with taps 100 and -28, bytes 255 and 255 give 25500 - 7140
     = 18360. */
  for (size_t i = 0; i < io->n / 2; i++) {
    int v = p[2 * i] * w[0] + p[2 * i + 1] * w[1];
    out[i] = (int16_t) (v < INT16_MIN ? INT16_MIN : v > INT16_MAX ? INT16_MAX : v);
  }
}

/* ---- NEON kernels --------------------------------------------------------- */

void
nk_sad16_scalar(bench_io *io) {
  const uint8_t *a = (const uint8_t *) io->a, *b = (const uint8_t *) io->b;
  uint32_t *out = (uint32_t *) io->out;
  /* Blocks go row by row, left to right, one uint32 each, so w and h must be multiples of 16. A
     256 x 64 frame gives 64 sums, each at most 256 * 255 = 65280. */
  for (size_t by = 0; by < io->h; by += 16)
    for (size_t bx = 0; bx < io->w; bx += 16) {
      uint32_t sum = 0;
      for (size_t y = by; y < by + 16; y++)
        for (size_t x = bx; x < bx + 16; x++) {
          int d = a[y * io->stride + x] - b[y * io->stride + x];
          sum += (uint32_t) (d < 0 ? -d : d);
        }
      *out++ = sum;
    }
}

void
nk_find_all_scalar(bench_io *io) {
  find_all_scalar(io);
}

void
nk_dot_s8_scalar(bench_io *io) {
  const int8_t *w = (const int8_t *) io->a, *x = (const int8_t *) io->b;
  int32_t *out = (int32_t *) io->out;
  for (size_t r = 0; r < io->h; r++) {
    int32_t sum = 0; /* at most n * 2^14: no overflow for the sizes used */
    for (size_t i = 0; i < io->n; i++) sum += w[r * io->n + i] * x[i];
    out[r] = sum;
  }
}

void
nk_narrow_scalar(bench_io *io) {
  const int16_t *src = (const int16_t *) io->a;
  uint8_t *dst = (uint8_t *) io->out;
  /* Element i goes to byte i, the same order the NEON kernel keeps by combining the low half, then
     the high half. */
  for (size_t i = 0; i < io->n; i++) dst[i] = sat_u8(src[i]);
}

void
nk_axpy_scalar(bench_io *io) {
  const float *x = (const float *) io->a, *y = (const float *) io->b;
  float *out = (float *) io->out;
  for (size_t i = 0; i < io->n; i++) {
    float p = x[i] * io->k; /* two roundings, like the instruction */
    out[i] = y[i] + p;
  }
}

void
nk_tbl64_scalar(bench_io *io) {
  const uint8_t *idx = (const uint8_t *) io->a, *table = (const uint8_t *) io->c;
  uint8_t *dst = (uint8_t *) io->out;
  /* Indices 64..255 give 0, as the four-register table lookup does past its 64 entries. */
  for (size_t i = 0; i < io->n; i++) dst[i] = idx[i] < 64 ? table[idx[i]] : 0;
}

void
nk_mlal_scalar(bench_io *io) {
  const uint8_t *rows = (const uint8_t *) io->a, *w = (const uint8_t *) io->c;
  uint16_t *out = (uint16_t *) io->out;
  for (size_t i = 0; i < io->n; i++) {
    unsigned sum = 0;
    /* Row r starts r * stride bytes into a. With taps 1, 3, 3, 1, a sum is at most 8 * 255 = 2040. */
    for (size_t r = 0; r < 4; r++) sum += (unsigned) w[r] * rows[r * io->stride + i];
    out[i] = (uint16_t) sum; /* wrapping, as the 16-bit lanes do */
  }
}

void
nk_uv_split_scalar(bench_io *io) {
  const uint8_t *uv = (const uint8_t *) io->a;
  uint8_t *u = (uint8_t *) io->out, *v = (uint8_t *) io->out2;
  for (size_t i = 0; i < io->n; i++) {
    u[i] = uv[2 * i];
    v[i] = uv[2 * i + 1];
  }
}

void
nk_uv_merge_scalar(bench_io *io) {
  const uint8_t *u = (const uint8_t *) io->a, *v = (const uint8_t *) io->b;
  uint8_t *uv = (uint8_t *) io->out;
  for (size_t i = 0; i < io->n; i++) {
    uv[2 * i] = u[i];
    uv[2 * i + 1] = v[i];
  }
}
