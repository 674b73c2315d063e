/* NEON vector types.
 *
 * Lanes are numbered in memory order: lane 0 is stored first and lane i
 * sits i lane sizes after it.  Library code works only on a type's private
 * view, a struct around one compiler vector `values`.  Portable builds use
 * that struct as the public type too; with QUARN_NATIVE_SSE2 the public
 * types are the host's own vectors (__m64 for all 64-bit types, __m128i,
 * __m128, __m128d), opaque to users, who reach their lanes through loads,
 * stores and vget_lane.  Between the two there are only byte copies, which
 * compile to register moves.
 *
 * Inlined library code never leaves a 64-bit value in an MMX register, so
 * the x87 unit stays usable.  An out-of-line call is different on 32-bit
 * x86: the ABI passes and returns __m64 in MMX registers, so such a callee
 * has to store the vector and run _mm_empty() before any x87 code (libm
 * included). */
#if !defined(QUARN_ARM_NEON_TYPES_H)
#define QUARN_ARM_NEON_TYPES_H

#include "../../quarn-common.h"

#if defined(QUARN_NATIVE_SSE2)
#  include <emmintrin.h>
#endif

typedef quarn_float32 quarn_float32_t;
typedef quarn_float64 quarn_float64_t;

/* The private views: the lanes as one compiler vector, aligned to its size
 * (said outright: 32-bit x86 without MMX would align an 8-byte member to 4). */
#define QUARN_NEON_LANES_(size) __attribute__((__vector_size__(size), __aligned__(size)))
typedef struct quarn_int8x8_private {
  int8_t values QUARN_NEON_LANES_(8);
} quarn_int8x8_private;
typedef struct quarn_int16x4_private {
  int16_t values QUARN_NEON_LANES_(8);
} quarn_int16x4_private;
typedef struct quarn_int32x2_private {
  int32_t values QUARN_NEON_LANES_(8);
} quarn_int32x2_private;
typedef struct quarn_int64x1_private {
  int64_t values QUARN_NEON_LANES_(8);
} quarn_int64x1_private;
typedef struct quarn_uint8x8_private {
  uint8_t values QUARN_NEON_LANES_(8);
} quarn_uint8x8_private;
typedef struct quarn_uint16x4_private {
  uint16_t values QUARN_NEON_LANES_(8);
} quarn_uint16x4_private;
typedef struct quarn_uint32x2_private {
  uint32_t values QUARN_NEON_LANES_(8);
} quarn_uint32x2_private;
typedef struct quarn_uint64x1_private {
  uint64_t values QUARN_NEON_LANES_(8);
} quarn_uint64x1_private;
typedef struct quarn_int8x16_private {
  int8_t values QUARN_NEON_LANES_(16);
} quarn_int8x16_private;
typedef struct quarn_int16x8_private {
  int16_t values QUARN_NEON_LANES_(16);
} quarn_int16x8_private;
typedef struct quarn_int32x4_private {
  int32_t values QUARN_NEON_LANES_(16);
} quarn_int32x4_private;
typedef struct quarn_int64x2_private {
  int64_t values QUARN_NEON_LANES_(16);
} quarn_int64x2_private;
typedef struct quarn_uint8x16_private {
  uint8_t values QUARN_NEON_LANES_(16);
} quarn_uint8x16_private;
typedef struct quarn_uint16x8_private {
  uint16_t values QUARN_NEON_LANES_(16);
} quarn_uint16x8_private;
typedef struct quarn_uint32x4_private {
  uint32_t values QUARN_NEON_LANES_(16);
} quarn_uint32x4_private;
typedef struct quarn_uint64x2_private {
  uint64_t values QUARN_NEON_LANES_(16);
} quarn_uint64x2_private;
typedef struct quarn_float32x2_private {
  quarn_float32 values QUARN_NEON_LANES_(8);
} quarn_float32x2_private;
typedef struct quarn_float64x1_private {
  quarn_float64 values QUARN_NEON_LANES_(8);
} quarn_float64x1_private;
typedef struct quarn_float32x4_private {
  quarn_float32 values QUARN_NEON_LANES_(16);
} quarn_float32x4_private;
typedef struct quarn_float64x2_private {
  quarn_float64 values QUARN_NEON_LANES_(16);
} quarn_float64x2_private;
#undef QUARN_NEON_LANES_

#if defined(QUARN_NATIVE_SSE2)
typedef __m64 quarn_int8x8_t;
typedef __m64 quarn_int16x4_t;
typedef __m64 quarn_int32x2_t;
typedef __m64 quarn_int64x1_t;
typedef __m64 quarn_uint8x8_t;
typedef __m64 quarn_uint16x4_t;
typedef __m64 quarn_uint32x2_t;
typedef __m64 quarn_uint64x1_t;
typedef __m128i quarn_int8x16_t;
typedef __m128i quarn_int16x8_t;
typedef __m128i quarn_int32x4_t;
typedef __m128i quarn_int64x2_t;
typedef __m128i quarn_uint8x16_t;
typedef __m128i quarn_uint16x8_t;
typedef __m128i quarn_uint32x4_t;
typedef __m128i quarn_uint64x2_t;
typedef __m64 quarn_float32x2_t;
typedef __m64 quarn_float64x1_t;
typedef __m128 quarn_float32x4_t;
typedef __m128d quarn_float64x2_t;
#else
typedef quarn_int8x8_private quarn_int8x8_t;
typedef quarn_int16x4_private quarn_int16x4_t;
typedef quarn_int32x2_private quarn_int32x2_t;
typedef quarn_int64x1_private quarn_int64x1_t;
typedef quarn_uint8x8_private quarn_uint8x8_t;
typedef quarn_uint16x4_private quarn_uint16x4_t;
typedef quarn_uint32x2_private quarn_uint32x2_t;
typedef quarn_uint64x1_private quarn_uint64x1_t;
typedef quarn_int8x16_private quarn_int8x16_t;
typedef quarn_int16x8_private quarn_int16x8_t;
typedef quarn_int32x4_private quarn_int32x4_t;
typedef quarn_int64x2_private quarn_int64x2_t;
typedef quarn_uint8x16_private quarn_uint8x16_t;
typedef quarn_uint16x8_private quarn_uint16x8_t;
typedef quarn_uint32x4_private quarn_uint32x4_t;
typedef quarn_uint64x2_private quarn_uint64x2_t;
typedef quarn_float32x2_private quarn_float32x2_t;
typedef quarn_float64x1_private quarn_float64x1_t;
typedef quarn_float32x4_private quarn_float32x4_t;
typedef quarn_float64x2_private quarn_float64x2_t;
#endif

/* Multi-vector types: val[k] lies k vector sizes above val[0]. */
typedef struct quarn_int8x8x2_t {
  quarn_int8x8_t val[2];
} quarn_int8x8x2_t;
typedef struct quarn_int8x8x3_t {
  quarn_int8x8_t val[3];
} quarn_int8x8x3_t;
typedef struct quarn_int8x8x4_t {
  quarn_int8x8_t val[4];
} quarn_int8x8x4_t;
typedef struct quarn_uint8x8x2_t {
  quarn_uint8x8_t val[2];
} quarn_uint8x8x2_t;
typedef struct quarn_uint8x8x3_t {
  quarn_uint8x8_t val[3];
} quarn_uint8x8x3_t;
typedef struct quarn_uint8x8x4_t {
  quarn_uint8x8_t val[4];
} quarn_uint8x8x4_t;
typedef struct quarn_int8x16x2_t {
  quarn_int8x16_t val[2];
} quarn_int8x16x2_t;
typedef struct quarn_int8x16x3_t {
  quarn_int8x16_t val[3];
} quarn_int8x16x3_t;
typedef struct quarn_int8x16x4_t {
  quarn_int8x16_t val[4];
} quarn_int8x16x4_t;
typedef struct quarn_uint8x16x2_t {
  quarn_uint8x16_t val[2];
} quarn_uint8x16x2_t;
typedef struct quarn_uint8x16x3_t {
  quarn_uint8x16_t val[3];
} quarn_uint8x16x3_t;
typedef struct quarn_uint8x16x4_t {
  quarn_uint8x16_t val[4];
} quarn_uint8x16x4_t;

/* The conversions between each public type and its private view, and from
 * each signed or float type to the unsigned view of its lane width and back
 * (the same bits as unsigned lanes: wrapping arithmetic runs there, so no
 * signed lane overflows, and sign-bit work on floats needs no conversion).
 * Byte copies, exact for every bit pattern. */
#define QUARN_DEFINE_TO_PRIVATE_(name, T, V)     \
  QUARN_FUNCTION_ATTRIBUTES quarn_##V##_private  \
  name(quarn_##T##_t value) {                    \
    quarn_##V##_private to;                      \
    memcpy(&to, &value, sizeof(to));             \
    return to;                                   \
  }
QUARN_DEFINE_TO_PRIVATE_(quarn_int8x8_to_private, int8x8, int8x8)
QUARN_DEFINE_TO_PRIVATE_(quarn_int16x4_to_private, int16x4, int16x4)
QUARN_DEFINE_TO_PRIVATE_(quarn_int32x2_to_private, int32x2, int32x2)
QUARN_DEFINE_TO_PRIVATE_(quarn_int64x1_to_private, int64x1, int64x1)
QUARN_DEFINE_TO_PRIVATE_(quarn_uint8x8_to_private, uint8x8, uint8x8)
QUARN_DEFINE_TO_PRIVATE_(quarn_uint16x4_to_private, uint16x4, uint16x4)
QUARN_DEFINE_TO_PRIVATE_(quarn_uint32x2_to_private, uint32x2, uint32x2)
QUARN_DEFINE_TO_PRIVATE_(quarn_uint64x1_to_private, uint64x1, uint64x1)
QUARN_DEFINE_TO_PRIVATE_(quarn_int8x16_to_private, int8x16, int8x16)
QUARN_DEFINE_TO_PRIVATE_(quarn_int16x8_to_private, int16x8, int16x8)
QUARN_DEFINE_TO_PRIVATE_(quarn_int32x4_to_private, int32x4, int32x4)
QUARN_DEFINE_TO_PRIVATE_(quarn_int64x2_to_private, int64x2, int64x2)
QUARN_DEFINE_TO_PRIVATE_(quarn_uint8x16_to_private, uint8x16, uint8x16)
QUARN_DEFINE_TO_PRIVATE_(quarn_uint16x8_to_private, uint16x8, uint16x8)
QUARN_DEFINE_TO_PRIVATE_(quarn_uint32x4_to_private, uint32x4, uint32x4)
QUARN_DEFINE_TO_PRIVATE_(quarn_uint64x2_to_private, uint64x2, uint64x2)
QUARN_DEFINE_TO_PRIVATE_(quarn_float32x2_to_private, float32x2, float32x2)
QUARN_DEFINE_TO_PRIVATE_(quarn_float64x1_to_private, float64x1, float64x1)
QUARN_DEFINE_TO_PRIVATE_(quarn_float32x4_to_private, float32x4, float32x4)
QUARN_DEFINE_TO_PRIVATE_(quarn_float64x2_to_private, float64x2, float64x2)
QUARN_DEFINE_TO_PRIVATE_(quarn_int8x8_to_unsigned_private, int8x8, uint8x8)
QUARN_DEFINE_TO_PRIVATE_(quarn_int16x4_to_unsigned_private, int16x4, uint16x4)
QUARN_DEFINE_TO_PRIVATE_(quarn_int32x2_to_unsigned_private, int32x2, uint32x2)
QUARN_DEFINE_TO_PRIVATE_(quarn_int64x1_to_unsigned_private, int64x1, uint64x1)
QUARN_DEFINE_TO_PRIVATE_(quarn_int8x16_to_unsigned_private, int8x16, uint8x16)
QUARN_DEFINE_TO_PRIVATE_(quarn_int16x8_to_unsigned_private, int16x8, uint16x8)
QUARN_DEFINE_TO_PRIVATE_(quarn_int32x4_to_unsigned_private, int32x4, uint32x4)
QUARN_DEFINE_TO_PRIVATE_(quarn_int64x2_to_unsigned_private, int64x2, uint64x2)
QUARN_DEFINE_TO_PRIVATE_(quarn_float32x2_to_unsigned_private, float32x2, uint32x2)
QUARN_DEFINE_TO_PRIVATE_(quarn_float64x1_to_unsigned_private, float64x1, uint64x1)
QUARN_DEFINE_TO_PRIVATE_(quarn_float32x4_to_unsigned_private, float32x4, uint32x4)
QUARN_DEFINE_TO_PRIVATE_(quarn_float64x2_to_unsigned_private, float64x2, uint64x2)
#undef QUARN_DEFINE_TO_PRIVATE_

#define QUARN_DEFINE_FROM_PRIVATE_(name, T, V)  \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t       \
  name(quarn_##V##_private value) {             \
    quarn_##T##_t to;                           \
    memcpy(&to, &value, sizeof(to));            \
    return to;                                  \
  }
QUARN_DEFINE_FROM_PRIVATE_(quarn_int8x8_from_private, int8x8, int8x8)
QUARN_DEFINE_FROM_PRIVATE_(quarn_int16x4_from_private, int16x4, int16x4)
QUARN_DEFINE_FROM_PRIVATE_(quarn_int32x2_from_private, int32x2, int32x2)
QUARN_DEFINE_FROM_PRIVATE_(quarn_int64x1_from_private, int64x1, int64x1)
QUARN_DEFINE_FROM_PRIVATE_(quarn_uint8x8_from_private, uint8x8, uint8x8)
QUARN_DEFINE_FROM_PRIVATE_(quarn_uint16x4_from_private, uint16x4, uint16x4)
QUARN_DEFINE_FROM_PRIVATE_(quarn_uint32x2_from_private, uint32x2, uint32x2)
QUARN_DEFINE_FROM_PRIVATE_(quarn_uint64x1_from_private, uint64x1, uint64x1)
QUARN_DEFINE_FROM_PRIVATE_(quarn_int8x16_from_private, int8x16, int8x16)
QUARN_DEFINE_FROM_PRIVATE_(quarn_int16x8_from_private, int16x8, int16x8)
QUARN_DEFINE_FROM_PRIVATE_(quarn_int32x4_from_private, int32x4, int32x4)
QUARN_DEFINE_FROM_PRIVATE_(quarn_int64x2_from_private, int64x2, int64x2)
QUARN_DEFINE_FROM_PRIVATE_(quarn_uint8x16_from_private, uint8x16, uint8x16)
QUARN_DEFINE_FROM_PRIVATE_(quarn_uint16x8_from_private, uint16x8, uint16x8)
QUARN_DEFINE_FROM_PRIVATE_(quarn_uint32x4_from_private, uint32x4, uint32x4)
QUARN_DEFINE_FROM_PRIVATE_(quarn_uint64x2_from_private, uint64x2, uint64x2)
QUARN_DEFINE_FROM_PRIVATE_(quarn_float32x2_from_private, float32x2, float32x2)
QUARN_DEFINE_FROM_PRIVATE_(quarn_float64x1_from_private, float64x1, float64x1)
QUARN_DEFINE_FROM_PRIVATE_(quarn_float32x4_from_private, float32x4, float32x4)
QUARN_DEFINE_FROM_PRIVATE_(quarn_float64x2_from_private, float64x2, float64x2)
QUARN_DEFINE_FROM_PRIVATE_(quarn_int8x8_from_unsigned_private, int8x8, uint8x8)
QUARN_DEFINE_FROM_PRIVATE_(quarn_int16x4_from_unsigned_private, int16x4, uint16x4)
QUARN_DEFINE_FROM_PRIVATE_(quarn_int32x2_from_unsigned_private, int32x2, uint32x2)
QUARN_DEFINE_FROM_PRIVATE_(quarn_int64x1_from_unsigned_private, int64x1, uint64x1)
QUARN_DEFINE_FROM_PRIVATE_(quarn_int8x16_from_unsigned_private, int8x16, uint8x16)
QUARN_DEFINE_FROM_PRIVATE_(quarn_int16x8_from_unsigned_private, int16x8, uint16x8)
QUARN_DEFINE_FROM_PRIVATE_(quarn_int32x4_from_unsigned_private, int32x4, uint32x4)
QUARN_DEFINE_FROM_PRIVATE_(quarn_int64x2_from_unsigned_private, int64x2, uint64x2)
QUARN_DEFINE_FROM_PRIVATE_(quarn_float32x2_from_unsigned_private, float32x2, uint32x2)
QUARN_DEFINE_FROM_PRIVATE_(quarn_float64x1_from_unsigned_private, float64x1, uint64x1)
QUARN_DEFINE_FROM_PRIVATE_(quarn_float32x4_from_unsigned_private, float32x4, uint32x4)
QUARN_DEFINE_FROM_PRIVATE_(quarn_float64x2_from_unsigned_private, float64x2, uint64x2)
#undef QUARN_DEFINE_FROM_PRIVATE_


/* Lane-wise views, for code in which each result lane depends only on the
 * operand lanes at its own position.  Under QUARN_VECTOR64_AS_128 a 64-bit
 * type's view is the 128-bit private view with the lanes in its low half
 * and zeros above, so the code runs in one XMM register and the low half is
 * the result; elsewhere, and for the 128-bit types, it is the private view.
 * As with the private views, a signed or float type also converts to the
 * unsigned view of its lane width. */
#if defined(QUARN_VECTOR64_AS_128)
typedef quarn_int8x16_private quarn_int8x8_lanewise;
typedef quarn_int16x8_private quarn_int16x4_lanewise;
typedef quarn_int32x4_private quarn_int32x2_lanewise;
typedef quarn_int64x2_private quarn_int64x1_lanewise;
typedef quarn_uint8x16_private quarn_uint8x8_lanewise;
typedef quarn_uint16x8_private quarn_uint16x4_lanewise;
typedef quarn_uint32x4_private quarn_uint32x2_lanewise;
typedef quarn_uint64x2_private quarn_uint64x1_lanewise;
typedef quarn_float32x4_private quarn_float32x2_lanewise;
typedef quarn_float64x2_private quarn_float64x1_lanewise;
#  define QUARN_DEFINE_TO_LANEWISE_64_(name, T, V, same)  \
  QUARN_FUNCTION_ATTRIBUTES quarn_##V##_lanewise          \
  name(quarn_##T##_t value) {                             \
    __m128i low = _mm_movpi64_epi64(value);               \
    quarn_##V##_lanewise to;                              \
    memcpy(&to, &low, sizeof(to));                        \
    return to;                                            \
  }
#  define QUARN_DEFINE_FROM_LANEWISE_64_(name, T, V, same)  \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t                   \
  name(quarn_##V##_lanewise value) {                        \
    __m128i all;                                            \
    memcpy(&all, &value, sizeof(all));                      \
    return _mm_movepi64_pi64(all);                          \
  }
#else
typedef quarn_int8x8_private quarn_int8x8_lanewise;
typedef quarn_int16x4_private quarn_int16x4_lanewise;
typedef quarn_int32x2_private quarn_int32x2_lanewise;
typedef quarn_int64x1_private quarn_int64x1_lanewise;
typedef quarn_uint8x8_private quarn_uint8x8_lanewise;
typedef quarn_uint16x4_private quarn_uint16x4_lanewise;
typedef quarn_uint32x2_private quarn_uint32x2_lanewise;
typedef quarn_uint64x1_private quarn_uint64x1_lanewise;
typedef quarn_float32x2_private quarn_float32x2_lanewise;
typedef quarn_float64x1_private quarn_float64x1_lanewise;
#  define QUARN_DEFINE_TO_LANEWISE_64_(name, T, V, same) QUARN_DEFINE_TO_LANEWISE_(name, T, V, same)
#  define QUARN_DEFINE_FROM_LANEWISE_64_(name, T, V, same) QUARN_DEFINE_FROM_LANEWISE_(name, T, V, same)
#endif
typedef quarn_int8x16_private quarn_int8x16_lanewise;
typedef quarn_int16x8_private quarn_int16x8_lanewise;
typedef quarn_int32x4_private quarn_int32x4_lanewise;
typedef quarn_int64x2_private quarn_int64x2_lanewise;
typedef quarn_uint8x16_private quarn_uint8x16_lanewise;
typedef quarn_uint16x8_private quarn_uint16x8_lanewise;
typedef quarn_uint32x4_private quarn_uint32x4_lanewise;
typedef quarn_uint64x2_private quarn_uint64x2_lanewise;
typedef quarn_float32x4_private quarn_float32x4_lanewise;
typedef quarn_float64x2_private quarn_float64x2_lanewise;
/* the view is the private one: the conversion is the private conversion */
#define QUARN_DEFINE_TO_LANEWISE_(name, T, V, same)  \
  QUARN_FUNCTION_ATTRIBUTES quarn_##V##_lanewise     \
  name(quarn_##T##_t value) {                        \
    return same(value);                              \
  }
#define QUARN_DEFINE_FROM_LANEWISE_(name, T, V, same)  \
  QUARN_FUNCTION_ATTRIBUTES quarn_##T##_t              \
  name(quarn_##V##_lanewise value) {                   \
    return same(value);                                \
  }
QUARN_DEFINE_TO_LANEWISE_64_(quarn_int8x8_to_lanewise_, int8x8, int8x8, quarn_int8x8_to_private)
QUARN_DEFINE_TO_LANEWISE_64_(quarn_int16x4_to_lanewise_, int16x4, int16x4, quarn_int16x4_to_private)
QUARN_DEFINE_TO_LANEWISE_64_(quarn_int32x2_to_lanewise_, int32x2, int32x2, quarn_int32x2_to_private)
QUARN_DEFINE_TO_LANEWISE_64_(quarn_int64x1_to_lanewise_, int64x1, int64x1, quarn_int64x1_to_private)
QUARN_DEFINE_TO_LANEWISE_64_(quarn_uint8x8_to_lanewise_, uint8x8, uint8x8, quarn_uint8x8_to_private)
QUARN_DEFINE_TO_LANEWISE_64_(quarn_uint16x4_to_lanewise_, uint16x4, uint16x4, quarn_uint16x4_to_private)
QUARN_DEFINE_TO_LANEWISE_64_(quarn_uint32x2_to_lanewise_, uint32x2, uint32x2, quarn_uint32x2_to_private)
QUARN_DEFINE_TO_LANEWISE_64_(quarn_uint64x1_to_lanewise_, uint64x1, uint64x1, quarn_uint64x1_to_private)
QUARN_DEFINE_TO_LANEWISE_64_(quarn_float32x2_to_lanewise_, float32x2, float32x2, quarn_float32x2_to_private)
QUARN_DEFINE_TO_LANEWISE_64_(quarn_float64x1_to_lanewise_, float64x1, float64x1, quarn_float64x1_to_private)
QUARN_DEFINE_TO_LANEWISE_(quarn_int8x16_to_lanewise_, int8x16, int8x16, quarn_int8x16_to_private)
QUARN_DEFINE_TO_LANEWISE_(quarn_int16x8_to_lanewise_, int16x8, int16x8, quarn_int16x8_to_private)
QUARN_DEFINE_TO_LANEWISE_(quarn_int32x4_to_lanewise_, int32x4, int32x4, quarn_int32x4_to_private)
QUARN_DEFINE_TO_LANEWISE_(quarn_int64x2_to_lanewise_, int64x2, int64x2, quarn_int64x2_to_private)
QUARN_DEFINE_TO_LANEWISE_(quarn_uint8x16_to_lanewise_, uint8x16, uint8x16, quarn_uint8x16_to_private)
QUARN_DEFINE_TO_LANEWISE_(quarn_uint16x8_to_lanewise_, uint16x8, uint16x8, quarn_uint16x8_to_private)
QUARN_DEFINE_TO_LANEWISE_(quarn_uint32x4_to_lanewise_, uint32x4, uint32x4, quarn_uint32x4_to_private)
QUARN_DEFINE_TO_LANEWISE_(quarn_uint64x2_to_lanewise_, uint64x2, uint64x2, quarn_uint64x2_to_private)
QUARN_DEFINE_TO_LANEWISE_(quarn_float32x4_to_lanewise_, float32x4, float32x4, quarn_float32x4_to_private)
QUARN_DEFINE_TO_LANEWISE_(quarn_float64x2_to_lanewise_, float64x2, float64x2, quarn_float64x2_to_private)
QUARN_DEFINE_TO_LANEWISE_64_(quarn_int8x8_to_unsigned_lanewise_, int8x8, uint8x8, quarn_int8x8_to_unsigned_private)
QUARN_DEFINE_TO_LANEWISE_64_(quarn_int16x4_to_unsigned_lanewise_, int16x4, uint16x4, quarn_int16x4_to_unsigned_private)
QUARN_DEFINE_TO_LANEWISE_64_(quarn_int32x2_to_unsigned_lanewise_, int32x2, uint32x2, quarn_int32x2_to_unsigned_private)
QUARN_DEFINE_TO_LANEWISE_64_(quarn_int64x1_to_unsigned_lanewise_, int64x1, uint64x1, quarn_int64x1_to_unsigned_private)
QUARN_DEFINE_TO_LANEWISE_64_(quarn_float32x2_to_unsigned_lanewise_, float32x2, uint32x2, quarn_float32x2_to_unsigned_private)
QUARN_DEFINE_TO_LANEWISE_64_(quarn_float64x1_to_unsigned_lanewise_, float64x1, uint64x1, quarn_float64x1_to_unsigned_private)
QUARN_DEFINE_TO_LANEWISE_(quarn_int8x16_to_unsigned_lanewise_, int8x16, uint8x16, quarn_int8x16_to_unsigned_private)
QUARN_DEFINE_TO_LANEWISE_(quarn_int16x8_to_unsigned_lanewise_, int16x8, uint16x8, quarn_int16x8_to_unsigned_private)
QUARN_DEFINE_TO_LANEWISE_(quarn_int32x4_to_unsigned_lanewise_, int32x4, uint32x4, quarn_int32x4_to_unsigned_private)
QUARN_DEFINE_TO_LANEWISE_(quarn_int64x2_to_unsigned_lanewise_, int64x2, uint64x2, quarn_int64x2_to_unsigned_private)
QUARN_DEFINE_TO_LANEWISE_(quarn_float32x4_to_unsigned_lanewise_, float32x4, uint32x4, quarn_float32x4_to_unsigned_private)
QUARN_DEFINE_TO_LANEWISE_(quarn_float64x2_to_unsigned_lanewise_, float64x2, uint64x2, quarn_float64x2_to_unsigned_private)
QUARN_DEFINE_FROM_LANEWISE_64_(quarn_int8x8_from_lanewise_, int8x8, int8x8, quarn_int8x8_from_private)
QUARN_DEFINE_FROM_LANEWISE_64_(quarn_int16x4_from_lanewise_, int16x4, int16x4, quarn_int16x4_from_private)
QUARN_DEFINE_FROM_LANEWISE_64_(quarn_int32x2_from_lanewise_, int32x2, int32x2, quarn_int32x2_from_private)
QUARN_DEFINE_FROM_LANEWISE_64_(quarn_int64x1_from_lanewise_, int64x1, int64x1, quarn_int64x1_from_private)
QUARN_DEFINE_FROM_LANEWISE_64_(quarn_uint8x8_from_lanewise_, uint8x8, uint8x8, quarn_uint8x8_from_private)
QUARN_DEFINE_FROM_LANEWISE_64_(quarn_uint16x4_from_lanewise_, uint16x4, uint16x4, quarn_uint16x4_from_private)
QUARN_DEFINE_FROM_LANEWISE_64_(quarn_uint32x2_from_lanewise_, uint32x2, uint32x2, quarn_uint32x2_from_private)
QUARN_DEFINE_FROM_LANEWISE_64_(quarn_uint64x1_from_lanewise_, uint64x1, uint64x1, quarn_uint64x1_from_private)
QUARN_DEFINE_FROM_LANEWISE_64_(quarn_float32x2_from_lanewise_, float32x2, float32x2, quarn_float32x2_from_private)
QUARN_DEFINE_FROM_LANEWISE_64_(quarn_float64x1_from_lanewise_, float64x1, float64x1, quarn_float64x1_from_private)
QUARN_DEFINE_FROM_LANEWISE_(quarn_int8x16_from_lanewise_, int8x16, int8x16, quarn_int8x16_from_private)
QUARN_DEFINE_FROM_LANEWISE_(quarn_int16x8_from_lanewise_, int16x8, int16x8, quarn_int16x8_from_private)
QUARN_DEFINE_FROM_LANEWISE_(quarn_int32x4_from_lanewise_, int32x4, int32x4, quarn_int32x4_from_private)
QUARN_DEFINE_FROM_LANEWISE_(quarn_int64x2_from_lanewise_, int64x2, int64x2, quarn_int64x2_from_private)
QUARN_DEFINE_FROM_LANEWISE_(quarn_uint8x16_from_lanewise_, uint8x16, uint8x16, quarn_uint8x16_from_private)
QUARN_DEFINE_FROM_LANEWISE_(quarn_uint16x8_from_lanewise_, uint16x8, uint16x8, quarn_uint16x8_from_private)
QUARN_DEFINE_FROM_LANEWISE_(quarn_uint32x4_from_lanewise_, uint32x4, uint32x4, quarn_uint32x4_from_private)
QUARN_DEFINE_FROM_LANEWISE_(quarn_uint64x2_from_lanewise_, uint64x2, uint64x2, quarn_uint64x2_from_private)
QUARN_DEFINE_FROM_LANEWISE_(quarn_float32x4_from_lanewise_, float32x4, float32x4, quarn_float32x4_from_private)
QUARN_DEFINE_FROM_LANEWISE_(quarn_float64x2_from_lanewise_, float64x2, float64x2, quarn_float64x2_from_private)
QUARN_DEFINE_FROM_LANEWISE_64_(quarn_int8x8_from_unsigned_lanewise_, int8x8, uint8x8, quarn_int8x8_from_unsigned_private)
QUARN_DEFINE_FROM_LANEWISE_64_(quarn_int16x4_from_unsigned_lanewise_, int16x4, uint16x4, quarn_int16x4_from_unsigned_private)
QUARN_DEFINE_FROM_LANEWISE_64_(quarn_int32x2_from_unsigned_lanewise_, int32x2, uint32x2, quarn_int32x2_from_unsigned_private)
QUARN_DEFINE_FROM_LANEWISE_64_(quarn_int64x1_from_unsigned_lanewise_, int64x1, uint64x1, quarn_int64x1_from_unsigned_private)
QUARN_DEFINE_FROM_LANEWISE_64_(quarn_float32x2_from_unsigned_lanewise_, float32x2, uint32x2, quarn_float32x2_from_unsigned_private)
QUARN_DEFINE_FROM_LANEWISE_64_(quarn_float64x1_from_unsigned_lanewise_, float64x1, uint64x1, quarn_float64x1_from_unsigned_private)
QUARN_DEFINE_FROM_LANEWISE_(quarn_int8x16_from_unsigned_lanewise_, int8x16, uint8x16, quarn_int8x16_from_unsigned_private)
QUARN_DEFINE_FROM_LANEWISE_(quarn_int16x8_from_unsigned_lanewise_, int16x8, uint16x8, quarn_int16x8_from_unsigned_private)
QUARN_DEFINE_FROM_LANEWISE_(quarn_int32x4_from_unsigned_lanewise_, int32x4, uint32x4, quarn_int32x4_from_unsigned_private)
QUARN_DEFINE_FROM_LANEWISE_(quarn_int64x2_from_unsigned_lanewise_, int64x2, uint64x2, quarn_int64x2_from_unsigned_private)
QUARN_DEFINE_FROM_LANEWISE_(quarn_float32x4_from_unsigned_lanewise_, float32x4, uint32x4, quarn_float32x4_from_unsigned_private)
QUARN_DEFINE_FROM_LANEWISE_(quarn_float64x2_from_unsigned_lanewise_, float64x2, uint64x2, quarn_float64x2_from_unsigned_private)
#undef QUARN_DEFINE_TO_LANEWISE_64_
#undef QUARN_DEFINE_FROM_LANEWISE_64_
#undef QUARN_DEFINE_TO_LANEWISE_
#undef QUARN_DEFINE_FROM_LANEWISE_

/* A 64-bit private view as the lower half of the 128-bit one, the upper
 * lanes left unspecified (no instruction at all where the value already
 * sits in a 128-bit register): for lane loops that compilers vectorize
 * only over a whole 128-bit vector, such as widening products. */
#define QUARN_DEFINE_TO_LOWER_(name, T, W, ...)                 \
  QUARN_FUNCTION_ATTRIBUTES quarn_##W##_private                 \
  name(quarn_##T##_private value) {                             \
    quarn_##W##_private to;                                     \
    to.values = __builtin_shufflevector(value.values, value.values, __VA_ARGS__); \
    return to;                                                  \
  }
QUARN_DEFINE_TO_LOWER_(quarn_int8x8_to_lower_private_, int8x8, int8x16, 0, 1, 2, 3, 4, 5, 6, 7, -1, -1, -1, -1, -1, -1, -1, -1)
QUARN_DEFINE_TO_LOWER_(quarn_int16x4_to_lower_private_, int16x4, int16x8, 0, 1, 2, 3, -1, -1, -1, -1)
QUARN_DEFINE_TO_LOWER_(quarn_int32x2_to_lower_private_, int32x2, int32x4, 0, 1, -1, -1)
QUARN_DEFINE_TO_LOWER_(quarn_uint32x2_to_lower_private_, uint32x2, uint32x4, 0, 1, -1, -1)
#undef QUARN_DEFINE_TO_LOWER_

/* Masks of 64-bit lane compares on the 128-bit unsigned view, for the
 * compare families.  SSE2 has no 64-bit lane compare (SSE4.1 adds ==,
 * SSE4.2 adds >) and the compilers split the vector ones into scalar code,
 * so plain SSE2 builds them from 32-bit lanes: equal where both halves are.
 * Signed: the high halves decide unless equal; then the high half of b - a
 * is all ones exactly when a > b (the borrow of the low halves), and that
 * of a - b is 0 exactly when a >= b.  Unsigned: the borrow out of the whole
 * difference, bit 63 of (~y & x) | (~(x ^ y) & (y - x)) for y - x. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_private
quarn_neon_ceq64_(quarn_uint64x2_private a_, quarn_uint64x2_private b_) {
  quarn_uint64x2_private r_;
#if defined(QUARN_NATIVE_SSE2_ONLY)
  quarn_uint32x4_private e_;
  __typeof__(e_.values) a32 = QUARN_REINTERPRET_CAST(__typeof__(a32), a_.values),
                        b32 = QUARN_REINTERPRET_CAST(__typeof__(b32), b_.values);
  e_.values = QUARN_REINTERPRET_CAST(__typeof__(e_.values), a32 == b32);
  e_.values &= __builtin_shufflevector(e_.values, e_.values, 1, 0, 3, 2);
  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), e_.values);
#else
  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), a_.values == b_.values);
#endif
  return r_;
}

/* The compare where the compiler has 64-bit lanes: into r, in the signed
 * view S of a_ and b_ or in their own unsigned one. */
#define QUARN_NEON_CGT64_LANES_(r, S)                                          \
  quarn_##S##_private as_, bs_;                                                \
  as_.values = QUARN_REINTERPRET_CAST(__typeof__(as_.values), a_.values);      \
  bs_.values = QUARN_REINTERPRET_CAST(__typeof__(bs_.values), b_.values);      \
  if (is_signed)                                                               \
    r.values = QUARN_REINTERPRET_CAST(__typeof__(r.values), or_equal ? as_.values >= bs_.values : as_.values > bs_.values); \
  else                                                                         \
    r.values = QUARN_REINTERPRET_CAST(__typeof__(r.values), or_equal ? a_.values >= b_.values : a_.values > b_.values)

/* a > b, or a >= b when or_equal; is_signed and or_equal are constants */
QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_private
quarn_neon_cgt64_(quarn_uint64x2_private a_, quarn_uint64x2_private b_, int is_signed, int or_equal) {
  quarn_uint64x2_private r_;
#if defined(QUARN_NATIVE_SSE2_ONLY)
  quarn_int32x4_private hi_;
  __typeof__(hi_.values) a32 = QUARN_REINTERPRET_CAST(__typeof__(a32), a_.values),
                         b32 = QUARN_REINTERPRET_CAST(__typeof__(b32), b_.values);
  if (is_signed) {
    hi_.values = a32 == b32;
    if (or_equal)
      hi_.values &= ~QUARN_REINTERPRET_CAST(__typeof__(hi_.values), a_.values - b_.values);
    else
      hi_.values &= QUARN_REINTERPRET_CAST(__typeof__(hi_.values), b_.values - a_.values);
    hi_.values |= a32 > b32;
  } else {
    /* a > b borrows out of b - a; a >= b does not borrow out of a - b */
    __typeof__(a_.values) x = or_equal ? b_.values : a_.values, y = or_equal ? a_.values : b_.values;
    __typeof__(a_.values) t = (~y & x) | (~(x ^ y) & (y - x));
    hi_.values = QUARN_REINTERPRET_CAST(__typeof__(hi_.values), t) >> 31;
    if (or_equal)
      hi_.values = ~hi_.values;
  }
  r_.values = QUARN_REINTERPRET_CAST(__typeof__(r_.values), __builtin_shufflevector(hi_.values, hi_.values, 1, 1, 3, 3));
#else
  QUARN_NEON_CGT64_LANES_(r_, int64x2);
#endif
  return r_;
}

/* The one-lane forms on their lane-wise views: on x86 a 64-bit lane
 * compare is an XMM instruction (the compilers move a one-lane vector to a
 * general register and back), so there the lane goes to the low half of the
 * 128-bit view, zeros above; elsewhere a scalar compare. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_lanewise
quarn_neon_ceq64x1_(quarn_uint64x1_lanewise a_, quarn_uint64x1_lanewise b_) {
#if defined(QUARN_NATIVE_SSE2)
  quarn_uint64x2_private a2_ = { { a_.values[0], 0 } }, b2_ = { { b_.values[0], 0 } };
  quarn_uint64x1_lanewise r_ = { { quarn_neon_ceq64_(a2_, b2_).values[0] } };
  return r_;
#else
  a_.values = QUARN_REINTERPRET_CAST(__typeof__(a_.values), a_.values == b_.values);
  return a_;
#endif
}

/* a AND b against zero, on the 128-bit view (plain SSE2: complemented
 * equality with zero from the 32-bit compares above) and on the one-lane
 * view (the 128-bit route where that view is 128 bits wide already, 32-bit
 * x86; elsewhere a scalar test, which on 64-bit x86 costs less than the
 * moves to and from an XMM compare). */
QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_private
quarn_neon_tst64_(quarn_uint64x2_private a_, quarn_uint64x2_private b_) {
#if defined(QUARN_NATIVE_SSE2_ONLY)
  quarn_uint64x2_private zero_;
  memset(&zero_, 0, sizeof(zero_));
  a_.values &= b_.values;
  a_ = quarn_neon_ceq64_(a_, zero_);
  a_.values = ~a_.values;
#else
  a_.values = QUARN_REINTERPRET_CAST(__typeof__(a_.values), (a_.values & b_.values) != 0);
#endif
  return a_;
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_lanewise
quarn_neon_tst64x1_(quarn_uint64x1_lanewise a_, quarn_uint64x1_lanewise b_) {
#if defined(QUARN_VECTOR64_AS_128)
  return quarn_neon_tst64_(a_, b_);
#else
  a_.values = QUARN_REINTERPRET_CAST(__typeof__(a_.values), (a_.values & b_.values) != 0);
  return a_;
#endif
}

/* The ordering compares keep the scalar compare on 64-bit x86 too: without
 * SSE4.2 the 128-bit one is built from 32-bit compares and costs more. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint64x1_lanewise
quarn_neon_cgt64x1_(quarn_uint64x1_lanewise a_, quarn_uint64x1_lanewise b_, int is_signed, int or_equal) {
#if defined(QUARN_VECTOR64_AS_128)
  return quarn_neon_cgt64_(a_, b_, is_signed, or_equal);
#else
  QUARN_NEON_CGT64_LANES_(a_, int64x1);
  return a_;
#endif
}

#undef QUARN_NEON_CGT64_LANES_

#endif /* !defined(QUARN_ARM_NEON_TYPES_H) */
