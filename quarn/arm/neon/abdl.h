/* Long absolute difference: |a - b| of each lane pair in lanes of twice the
 * width, where it is always exact (|INT32_MIN - INT32_MAX| is 4294967295 in
 * a 64-bit lane). */
#if !defined(QUARN_ARM_NEON_ABDL_H)
#define QUARN_ARM_NEON_ABDL_H

#include "abs.h"
#include "movl.h"
#include "reinterpret.h"
#include "sub.h"
#include "subl.h"

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vabdl_s8(quarn_int8x8_t a, quarn_int8x8_t b) {
  return quarn_vabsq_s16(quarn_vsubl_s8(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vabdl_s16(quarn_int16x4_t a, quarn_int16x4_t b) {
  return quarn_vabsq_s32(quarn_vsubl_s16(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vabdl_s32(quarn_int32x2_t a, quarn_int32x2_t b) {
  return quarn_vabsq_s64(quarn_vsubl_s32(a, b));
}

/* Unsigned forms: the zero-extended lanes read as signed ones, where their
 * difference always fits, and the magnitude read back as unsigned. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vabdl_u8(quarn_uint8x8_t a, quarn_uint8x8_t b) {
  quarn_int16x8_t sa = quarn_vreinterpretq_s16_u16(quarn_vmovl_u8(a)),
                  sb = quarn_vreinterpretq_s16_u16(quarn_vmovl_u8(b));

  return quarn_vreinterpretq_u16_s16(quarn_vabsq_s16(quarn_vsubq_s16(sa, sb)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vabdl_u16(quarn_uint16x4_t a, quarn_uint16x4_t b) {
  quarn_int32x4_t sa = quarn_vreinterpretq_s32_u32(quarn_vmovl_u16(a)),
                  sb = quarn_vreinterpretq_s32_u32(quarn_vmovl_u16(b));

  return quarn_vreinterpretq_u32_s32(quarn_vabsq_s32(quarn_vsubq_s32(sa, sb)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vabdl_u32(quarn_uint32x2_t a, quarn_uint32x2_t b) {
  quarn_int64x2_t sa = quarn_vreinterpretq_s64_u64(quarn_vmovl_u32(a)),
                  sb = quarn_vreinterpretq_s64_u64(quarn_vmovl_u32(b));

  return quarn_vreinterpretq_u64_s64(quarn_vabsq_s64(quarn_vsubq_s64(sa, sb)));
}

#endif /* !defined(QUARN_ARM_NEON_ABDL_H) */
