/* MMX layer: the 64-bit vector type and its lane views.
 *
 * With native MMX paths quarn__m64 is the host's __m64; otherwise it is a
 * portable 8-byte vector.  Every function is forced inline, so a value held
 * in an MMX register never crosses a call; a native path that leaves one
 * there ends with _mm_empty() so x87 code stays usable. */
#if !defined(QUARN_X86_MMX_H)
#define QUARN_X86_MMX_H

#include "../quarn-common.h"

#if defined(QUARN_NATIVE_MMX)
#  include <mmintrin.h>
typedef __m64 quarn__m64;
#else
typedef int32_t quarn__m64 QUARN_VECTOR(8);
#endif

typedef union {
  int8_t i8 QUARN_VECTOR(8);
  int16_t i16 QUARN_VECTOR(8);
  int32_t i32 QUARN_VECTOR(8);
  int64_t i64 QUARN_VECTOR(8);
  uint8_t u8 QUARN_VECTOR(8);
  uint16_t u16 QUARN_VECTOR(8);
  uint32_t u32 QUARN_VECTOR(8);
  uint64_t u64 QUARN_VECTOR(8);
  quarn_float32 f32 QUARN_VECTOR(8);
  int_fast32_t i32f QUARN_VECTOR(8);
  uint_fast32_t u32f QUARN_VECTOR(8);
#if defined(QUARN_NATIVE_MMX)
  __m64 n;
#endif
} QUARN_ALIGN_TO(8) quarn__m64_private;

/* Byte copies: no lane is converted, NaN payloads and -0.0 survive. */
QUARN_FUNCTION_ATTRIBUTES quarn__m64_private
quarn__m64_to_private(quarn__m64 v) {
  quarn__m64_private r;
  memcpy(&r, &v, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m64
quarn__m64_from_private(quarn__m64_private v) {
  quarn__m64 r;
  memcpy(&r, &v, sizeof(r));
  return r;
}

#endif /* !defined(QUARN_X86_MMX_H) */
