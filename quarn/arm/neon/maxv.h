/* The largest lane, by a scan in lane order that replaces the running value
 * only with a strictly larger lane: of tied lanes (+0 against -0 as well)
 * the first wins, and a NaN anywhere wins over numbers (the last NaN seen).
 * Integer scans start at the type's minimum, so compilers can use the host's
 * vector max; float scans start at lane 0, which is the same as starting at
 * -infinity.  The scans are vminv's with max set. */
#if !defined(QUARN_ARM_NEON_MAXV_H)
#define QUARN_ARM_NEON_MAXV_H

#include "minv.h"

QUARN_FUNCTION_ATTRIBUTES int8_t
quarn_vmaxv_s8(quarn_int8x8_t a) { return quarn_neon_minmaxv_s8_(a, 1); }
QUARN_FUNCTION_ATTRIBUTES int16_t
quarn_vmaxv_s16(quarn_int16x4_t a) { return quarn_neon_minmaxv_s16_(a, 1); }
QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_vmaxv_s32(quarn_int32x2_t a) { return quarn_neon_minmaxv_s32_(a, 1); }
QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_vmaxv_u8(quarn_uint8x8_t a) { return quarn_neon_minmaxv_u8_(a, 1); }
QUARN_FUNCTION_ATTRIBUTES uint16_t
quarn_vmaxv_u16(quarn_uint16x4_t a) { return quarn_neon_minmaxv_u16_(a, 1); }
QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_vmaxv_u32(quarn_uint32x2_t a) { return quarn_neon_minmaxv_u32_(a, 1); }
QUARN_FUNCTION_ATTRIBUTES quarn_float32_t
quarn_vmaxv_f32(quarn_float32x2_t a) { return quarn_neon_minmaxv_f32_(a, 1); }
QUARN_FUNCTION_ATTRIBUTES int8_t
quarn_vmaxvq_s8(quarn_int8x16_t a) { return quarn_neon_minmaxvq_s8_(a, 1); }
QUARN_FUNCTION_ATTRIBUTES int16_t
quarn_vmaxvq_s16(quarn_int16x8_t a) { return quarn_neon_minmaxvq_s16_(a, 1); }
QUARN_FUNCTION_ATTRIBUTES int32_t
quarn_vmaxvq_s32(quarn_int32x4_t a) { return quarn_neon_minmaxvq_s32_(a, 1); }
QUARN_FUNCTION_ATTRIBUTES uint8_t
quarn_vmaxvq_u8(quarn_uint8x16_t a) { return quarn_neon_minmaxvq_u8_(a, 1); }
QUARN_FUNCTION_ATTRIBUTES uint16_t
quarn_vmaxvq_u16(quarn_uint16x8_t a) { return quarn_neon_minmaxvq_u16_(a, 1); }
QUARN_FUNCTION_ATTRIBUTES uint32_t
quarn_vmaxvq_u32(quarn_uint32x4_t a) { return quarn_neon_minmaxvq_u32_(a, 1); }
QUARN_FUNCTION_ATTRIBUTES quarn_float32_t
quarn_vmaxvq_f32(quarn_float32x4_t a) { return quarn_neon_minmaxvq_f32_(a, 1); }
QUARN_FUNCTION_ATTRIBUTES quarn_float64_t
quarn_vmaxvq_f64(quarn_float64x2_t a) { return quarn_neon_minmaxvq_f64_(a, 1); }

#endif /* !defined(QUARN_ARM_NEON_MAXV_H) */
