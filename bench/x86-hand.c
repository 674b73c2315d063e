/* The NEON kernels as a user would write them by hand for x86 with SSE2,
 * SSSE3, SSE4.1 and AVX2 intrinsics (built with -mavx2; run only on a CPU
 * that has AVX2).  Same results as the NEON kernels, byte for byte. */
#include <immintrin.h>

#include "bench/bench.h"

/* Folds the upper 128 bits onto the lower, then adds swapped 64-bit halves, then swapped adjacent
   32-bit lanes. This leaves the total of all eight lanes, modulo 2^32, in lane 0. */
static uint32_t
hsum_epi32(__m256i v) {
  __m128i s = _mm_add_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
  s = _mm_add_epi32(s, _mm_shuffle_epi32(s, _MM_SHUFFLE(1, 0, 3, 2)));
  s = _mm_add_epi32(s, _mm_shuffle_epi32(s, _MM_SHUFFLE(2, 3, 0, 1)));
  return (uint32_t) _mm_cvtsi128_si32(s);
}

/* One psadbw per 16-byte row. */
void
nk_sad16_hand(bench_io *io) {
  const uint8_t *a = (const uint8_t *) io->a, *b = (const uint8_t *) io->b;
  uint32_t *out = (uint32_t *) io->out;
  for (size_t by = 0; by < io->h; by += 16)
    for (size_t bx = 0; bx < io->w; bx += 16) {
      /* psadbw sums 8 byte differences into each 64-bit half, so after 16 rows a half holds at
         most 16 * 8 * 255 = 32640. The result adds the low 32 bits of both halves (lanes 0 and 2). */
      __m128i acc = _mm_setzero_si128();
      for (size_t y = by; y < by + 16; y++)
        acc = _mm_add_epi64(acc, _mm_sad_epu8(
            _mm_loadu_si128((const __m128i *) (a + y * io->stride + bx)),
            _mm_loadu_si128((const __m128i *) (b + y * io->stride + bx))));
      *out++ = (uint32_t) (_mm_cvtsi128_si32(acc) + _mm_extract_epi32(acc, 2));
    }
}

void
nk_find_all_hand(bench_io *io) {
  const uint8_t *s = (const uint8_t *) io->a;
  uint32_t *pos = (uint32_t *) io->out;
  size_t count = 0;
  __m256i needle = _mm256_set1_epi8((char) io->byte);
  /* 32 bytes per step. Bit k of the movemask is set where byte k matches; ctz takes the lowest set
     bit and m &= m - 1 clears it, so positions come out ascending: m = 0b1010 at i = 64 stores 65,
     then 67. */
  for (size_t i = 0; i < io->n; i += 32) {
    unsigned m = (unsigned) _mm256_movemask_epi8(
        _mm256_cmpeq_epi8(_mm256_loadu_si256((const __m256i *) (s + i)), needle));
    for (; m; m &= m - 1) pos[count++] = (uint32_t) (i + (size_t) __builtin_ctz(m));
  }
  io->count = count;
}

/* Bytes widened to int16, then pmaddwd. */
void
nk_dot_s8_hand(bench_io *io) {
  const int8_t *w = (const int8_t *) io->a, *x = (const int8_t *) io->b;
  int32_t *out = (int32_t *) io->out;
  for (size_t r = 0; r < io->h; r++) {
    __m256i acc = _mm256_setzero_si256();
    for (size_t i = 0; i < io->n; i += 16) {
      /* Sign-extending to int16 lets every product fit; pmaddwd adds pairs of products into int32
         lanes. */
      __m256i a = _mm256_cvtepi8_epi16(_mm_loadu_si128((const __m128i *) (w + r * io->n + i)));
      __m256i b = _mm256_cvtepi8_epi16(_mm_loadu_si128((const __m128i *) (x + i)));
      acc = _mm256_add_epi32(acc, _mm256_madd_epi16(a, b));
    }
    out[r] = (int32_t) hsum_epi32(acc);
  }
}

void
nk_narrow_hand(bench_io *io) {
  const int16_t *src = (const int16_t *) io->a;
  uint8_t *dst = (uint8_t *) io->out;
  for (size_t i = 0; i < io->n; i += 32) {
    /* The 256-bit pack works within each 128-bit half, giving 8-byte groups from src[i..7],
       src[i+16..23], src[i+8..15] and src[i+24..31]. Permute 0xD8 picks 64-bit groups 0, 2, 1, 3
       to restore source order. */
    __m256i p = _mm256_packus_epi16(_mm256_loadu_si256((const __m256i *) (src + i)),
                                    _mm256_loadu_si256((const __m256i *) (src + i + 16)));
    _mm256_storeu_si256((__m256i *) (dst + i), _mm256_permute4x64_epi64(p, 0xD8));
  }
}

void
nk_axpy_hand(bench_io *io) {
  const float *x = (const float *) io->a, *y = (const float *) io->b;
  float *out = (float *) io->out;
  __m256 k = _mm256_set1_ps(io->k);
  /* Multiply and add stay separate, giving the same two roundings as vmlaq_n_f32. */
  for (size_t i = 0; i < io->n; i += 8)
    _mm256_storeu_ps(out + i, _mm256_add_ps(_mm256_loadu_ps(y + i),
                                            _mm256_mul_ps(_mm256_loadu_ps(x + i), k)));
}

/* Four pshufb, one per 16 entries: index - 16j saturated up by 0x70 keeps
 * 0..15 valid and sets the top bit (zero) for everything else. */
void
nk_tbl64_hand(bench_io *io) {
  const uint8_t *idx = (const uint8_t *) io->a, *table = (const uint8_t *) io->c;
  uint8_t *dst = (uint8_t *) io->out;
  __m256i t[4];
  /* Each 16-entry block is copied into both 128-bit halves, because the 256-bit pshufb looks up
     within each half. */
  for (int j = 0; j < 4; j++)
    t[j] = _mm256_broadcastsi128_si256(_mm_loadu_si128((const __m128i *) (table + 16 * j)));
  /* Example, index 20: round 0 gives 20 + 0x70 = 0x84, whose top bit yields 0. Round 1 sees 4 +
     0x70 = 0x74 and reads entry 16 + 4. Rounds 2 and 3 see 0xF4 and 0xE4, which saturate to 0xFF
     and yield 0. Indices 64 and up keep the top bit set in every round. */
  const __m256i bias = _mm256_set1_epi8(0x70), step = _mm256_set1_epi8(16);
  for (size_t i = 0; i < io->n; i += 32) {
    __m256i v = _mm256_loadu_si256((const __m256i *) (idx + i)), r = _mm256_setzero_si256();
    for (int j = 0; j < 4; j++) {
      r = _mm256_or_si256(r, _mm256_shuffle_epi8(t[j], _mm256_adds_epu8(v, bias)));
      v = _mm256_sub_epi8(v, step);
    }
    _mm256_storeu_si256((__m256i *) (dst + i), r);
  }
}

void
nk_mlal_hand(bench_io *io) {
  const uint8_t *rows = (const uint8_t *) io->a, *w = (const uint8_t *) io->c;
  uint16_t *out = (uint16_t *) io->out;
  __m256i wv[4];
  /* The 16-bit multiply keeps the low 16 bits and add_epi16 wraps, as the 16-bit lanes of vmlal
     do. */
  for (int r = 0; r < 4; r++) wv[r] = _mm256_set1_epi16((short) w[r]);
  for (size_t i = 0; i < io->n; i += 16) {
    __m256i acc = _mm256_setzero_si256();
    for (size_t r = 0; r < 4; r++) {
      __m256i p = _mm256_cvtepu8_epi16(_mm_loadu_si128((const __m128i *) (rows + r * io->stride + i)));
      acc = _mm256_add_epi16(acc, _mm256_mullo_epi16(p, wv[r]));
    }
    _mm256_storeu_si256((__m256i *) (out + i), acc);
  }
}

/* Even bytes by masking, odd ones by shifting, packed back and put in
 * order across the two 128-bit halves. */
void
nk_uv_split_hand(bench_io *io) {
  const uint8_t *uv = (const uint8_t *) io->a;
  uint8_t *u = (uint8_t *) io->out, *v = (uint8_t *) io->out2;
  /* Byte 2k is the low byte of 16-bit lane k, so the mask keeps the u bytes and the shift by 8
     keeps the v bytes. Values stay below 256, so the pack never saturates; 0xD8 then restores
     order, as in nk_narrow_hand. */
  const __m256i low = _mm256_set1_epi16(0x00FF);
  for (size_t i = 0; i < io->n; i += 32) {
    __m256i a = _mm256_loadu_si256((const __m256i *) (uv + 2 * i));
    __m256i b = _mm256_loadu_si256((const __m256i *) (uv + 2 * i + 32));
    __m256i ev = _mm256_packus_epi16(_mm256_and_si256(a, low), _mm256_and_si256(b, low));
    __m256i od = _mm256_packus_epi16(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(b, 8));
    _mm256_storeu_si256((__m256i *) (u + i), _mm256_permute4x64_epi64(ev, 0xD8));
    _mm256_storeu_si256((__m256i *) (v + i), _mm256_permute4x64_epi64(od, 0xD8));
  }
}

void
nk_uv_merge_hand(bench_io *io) {
  const uint8_t *u = (const uint8_t *) io->a, *v = (const uint8_t *) io->b;
  uint8_t *uv = (uint8_t *) io->out;
  for (size_t i = 0; i < io->n; i += 32) {
    __m256i a = _mm256_loadu_si256((const __m256i *) (u + i));
    __m256i b = _mm256_loadu_si256((const __m256i *) (v + i));
    /* Unpacking works within each 128-bit half: lo holds pairs for elements 0..7 and 16..23, and
       hi holds pairs for 8..15 and 24..31. 0x20 joins the low halves (elements 0..15) and 0x31 the
       high halves (elements 16..31). */
    __m256i lo = _mm256_unpacklo_epi8(a, b), hi = _mm256_unpackhi_epi8(a, b);
    _mm256_storeu_si256((__m256i *) (uv + 2 * i), _mm256_permute2x128_si256(lo, hi, 0x20));
    _mm256_storeu_si256((__m256i *) (uv + 2 * i + 32), _mm256_permute2x128_si256(lo, hi, 0x31));
  }
}
