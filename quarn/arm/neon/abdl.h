/* Long absolute difference: |a - b| of each lane pair in lanes of twice the
 * width, where it is always exact (|INT32_MIN - INT32_MAX| is 4294967295 in
 * a 64-bit lane). */
#if !defined(QUARN_ARM_NEON_ABDL_H)
#define QUARN_ARM_NEON_ABDL_H

#include "abd.h"
#include "movl.h"

/* |a - b| fits the narrow lane read as unsigned (abd), so its zero
 * extension is the long result for signed and unsigned lanes alike. */
QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vabdl_s8(quarn_int8x8_t a, quarn_int8x8_t b) {
  quarn_int8x8_t d = quarn_vabd_s8(a, b);
  quarn_uint8x8_t ud;
  quarn_uint16x8_t ur;
  quarn_int16x8_t r;

  memcpy(&ud, &d, sizeof(ud));
  ur = quarn_vmovl_u8(ud);
  memcpy(&r, &ur, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vabdl_s16(quarn_int16x4_t a, quarn_int16x4_t b) {
  quarn_int16x4_t d = quarn_vabd_s16(a, b);
  quarn_uint16x4_t ud;
  quarn_uint32x4_t ur;
  quarn_int32x4_t r;

  memcpy(&ud, &d, sizeof(ud));
  ur = quarn_vmovl_u16(ud);
  memcpy(&r, &ur, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn_int64x2_t
quarn_vabdl_s32(quarn_int32x2_t a, quarn_int32x2_t b) {
  quarn_int32x2_t d = quarn_vabd_s32_(a, b);
  quarn_uint32x2_t ud;
  quarn_uint64x2_t ur;
  quarn_int64x2_t r;

  memcpy(&ud, &d, sizeof(ud));
  ur = quarn_vmovl_u32(ud);
  memcpy(&r, &ur, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vabdl_u8(quarn_uint8x8_t a, quarn_uint8x8_t b) {
  return quarn_vmovl_u8(quarn_vabd_u8(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vabdl_u16(quarn_uint16x4_t a, quarn_uint16x4_t b) {
  return quarn_vmovl_u16(quarn_vabd_u16(a, b));
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint64x2_t
quarn_vabdl_u32(quarn_uint32x2_t a, quarn_uint32x2_t b) {
  return quarn_vmovl_u32(quarn_vabd_u32(a, b));
}

#endif /* !defined(QUARN_ARM_NEON_ABDL_H) */
