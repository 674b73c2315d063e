/* Long absolute difference: |a - b| of each lane pair in lanes of twice the
 * width, where it is always exact (|INT32_MIN - INT32_MAX| is 4294967295 in
 * a 64-bit lane). */
#if !defined(QUARN_ARM_NEON_ABDL_H)
#define QUARN_ARM_NEON_ABDL_H

#include "abd.h"
#include "movl.h"
#include "reinterpret.h"

/* |a - b| fits the narrow lane read as unsigned (abd), so its zero
 * extension is the long result for signed and unsigned lanes alike.  On
 * SSE2 the difference widens in the XMM register it was computed in. */
QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vabdl_s8(quarn_int8x8_t a, quarn_int8x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_unpacklo_epi8(quarn_vabdq_s8(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b)), _mm_setzero_si128());
#else
  return quarn_vreinterpretq_s16_u16(quarn_vmovl_u8(quarn_vreinterpret_u8_s8(quarn_vabd_s8(a, b))));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vabdl_s16(quarn_int16x4_t a, quarn_int16x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_unpacklo_epi16(quarn_vabdq_s16(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b)), _mm_setzero_si128());
#else
  return quarn_vreinterpretq_s32_u32(quarn_vmovl_u16(quarn_vreinterpret_u16_s16(quarn_vabd_s16(a, b))));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vabdl_s32(quarn_int32x2_t a, quarn_int32x2_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_unpacklo_epi32(quarn_vabdq_s32(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b)), _mm_setzero_si128());
#else
  return quarn_vreinterpretq_s64_u64(quarn_vmovl_u32(quarn_vreinterpret_u32_s32(quarn_vabd_s32_(a, b))));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vabdl_u8(quarn_uint8x8_t a, quarn_uint8x8_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_unpacklo_epi8(quarn_vabdq_u8(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b)), _mm_setzero_si128());
#else
  return quarn_vmovl_u8(quarn_vabd_u8(a, b));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vabdl_u16(quarn_uint16x4_t a, quarn_uint16x4_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_unpacklo_epi16(quarn_vabdq_u16(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b)), _mm_setzero_si128());
#else
  return quarn_vmovl_u16(quarn_vabd_u16(a, b));
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vabdl_u32(quarn_uint32x2_t a, quarn_uint32x2_t b) {
#if defined(QUARN_NATIVE_SSE2)
  return _mm_unpacklo_epi32(quarn_vabdq_u32(_mm_movpi64_epi64(a), _mm_movpi64_epi64(b)), _mm_setzero_si128());
#else
  return quarn_vmovl_u32(quarn_vabd_u32(a, b));
#endif
}

#endif /* !defined(QUARN_ARM_NEON_ABDL_H) */
