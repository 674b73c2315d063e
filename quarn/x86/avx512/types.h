/* AVX-512 types: the 512-bit vectors with their lane views and the mask
 * types.
 *
 * 512-bit vectors are always portable compiler vectors (int_fast32_t lanes
 * for the integer one, so reach its lanes only through the private views).
 * Bit i of a mask belongs to lane i, bit 0 to the lane at the lowest
 * address. */
#if !defined(QUARN_X86_AVX512_TYPES_H)
#define QUARN_X86_AVX512_TYPES_H

#include "../avx.h"

typedef quarn_float32 quarn__m512 QUARN_VECTOR(64);
typedef int_fast32_t quarn__m512i QUARN_VECTOR(64);
typedef quarn_float64 quarn__m512d QUARN_VECTOR(64);

typedef uint8_t quarn__mmask8;
typedef uint16_t quarn__mmask16;
typedef uint32_t quarn__mmask32;
typedef uint64_t quarn__mmask64;

typedef union {
  QUARN_X86_LANE_VIEWS(64)
  quarn__m128_private m128_private[4];
  quarn__m128 m128[4];
  quarn__m256_private m256_private[2];
  quarn__m256 m256[2];
} QUARN_ALIGN_TO_64 quarn__m512_private;

typedef union {
  QUARN_X86_LANE_VIEWS(64)
  quarn__m128i_private m128i_private[4];
  quarn__m128i m128i[4];
  quarn__m256i_private m256i_private[2];
  quarn__m256i m256i[2];
} QUARN_ALIGN_TO_64 quarn__m512i_private;

typedef union {
  QUARN_X86_LANE_VIEWS(64)
  quarn__m128d_private m128d_private[4];
  quarn__m128d m128d[4];
  quarn__m256d_private m256d_private[2];
  quarn__m256d m256d[2];
} QUARN_ALIGN_TO_64 quarn__m512d_private;

/* Byte copies: no lane is converted, NaN payloads and -0.0 survive. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512_private
quarn__m512_to_private(quarn__m512 v) {
  quarn__m512_private r;
  memcpy(&r, &v, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn__m512_from_private(quarn__m512_private v) {
  quarn__m512 r;
  memcpy(&r, &v, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i_private
quarn__m512i_to_private(quarn__m512i v) {
  quarn__m512i_private r;
  memcpy(&r, &v, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn__m512i_from_private(quarn__m512i_private v) {
  quarn__m512i r;
  memcpy(&r, &v, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d_private
quarn__m512d_to_private(quarn__m512d v) {
  quarn__m512d_private r;
  memcpy(&r, &v, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn__m512d_from_private(quarn__m512d_private v) {
  quarn__m512d r;
  memcpy(&r, &v, sizeof(r));
  return r;
}

/* A shift of the L-bit lanes of a by the immediate imm8 (op << or >>)
 * into r: zero lanes once imm8 passes L - 1, the whole count compared,
 * so no lane is shifted by its width or more (slli.h, srli.h). */
#define QUARN_X86_SHIFT_IMM_LANES(r, a, op, L, imm8)                  \
  do {                                                                \
    if ((imm8) > (L) - 1) {                                           \
      memset(&(r), 0, sizeof(r));                                     \
    } else {                                                          \
      (r).u##L = (a).u##L op QUARN_STATIC_CAST(int, imm8);            \
    }                                                                 \
  } while (0)

#endif /* !defined(QUARN_X86_AVX512_TYPES_H) */
