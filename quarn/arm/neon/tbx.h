/* vtbx: the lookups of tbl.h, except that an index at or past the table's
 * end (8, 16, 24 or 32) leaves the lane of `a` in place instead of 0; a
 * negative signed index is a byte of 128 or more, so it always does. */
#if !defined(QUARN_ARM_NEON_TBX_H)
#define QUARN_ARM_NEON_TBX_H

#include "tbl.h"

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vtbx1_u8(quarn_uint8x8_t a, quarn_uint8x8_t b, quarn_uint8x8_t c) {
  quarn_uint8x8_private t_ = quarn_uint8x8_to_private(b);
  return quarn_vtbx_u8_(t_, t_, t_, t_, 1, a, c);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vtbx2_u8(quarn_uint8x8_t a, quarn_uint8x8x2_t b, quarn_uint8x8_t c) {
  quarn_uint8x8_private t0_ = quarn_uint8x8_to_private(b.val[0]), t1_ = quarn_uint8x8_to_private(b.val[1]);
  return quarn_vtbx_u8_(t0_, t1_, t1_, t1_, 2, a, c);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vtbx3_u8(quarn_uint8x8_t a, quarn_uint8x8x3_t b, quarn_uint8x8_t c) {
  /* the vectors leave the structure before their conversions: converted
   * straight from it, GCC for AArch64 stores the structure once per vector */
  quarn_uint8x8_t v0 = b.val[0], v1 = b.val[1], v2 = b.val[2];
  quarn_uint8x8_private t0_ = quarn_uint8x8_to_private(v0), t1_ = quarn_uint8x8_to_private(v1),
                        t2_ = quarn_uint8x8_to_private(v2);
  return quarn_vtbx_u8_(t0_, t1_, t2_, t2_, 3, a, c);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vtbx4_u8(quarn_uint8x8_t a, quarn_uint8x8x4_t b, quarn_uint8x8_t c) {
  return quarn_vtbx_u8_(quarn_uint8x8_to_private(b.val[0]), quarn_uint8x8_to_private(b.val[1]),
                        quarn_uint8x8_to_private(b.val[2]), quarn_uint8x8_to_private(b.val[3]), 4, a, c);
}

/* Signed forms: the lookup of tbl.h on the same bytes. */
QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vtbx1_s8(quarn_int8x8_t a, quarn_int8x8_t b, quarn_int8x8_t c) {
  return quarn_vtbx_s8_(b, b, b, b, 1, a, c);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vtbx2_s8(quarn_int8x8_t a, quarn_int8x8x2_t b, quarn_int8x8_t c) {
  quarn_int8x8_t v0 = b.val[0], v1 = b.val[1];
  return quarn_vtbx_s8_(v0, v1, v1, v1, 2, a, c);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vtbx3_s8(quarn_int8x8_t a, quarn_int8x8x3_t b, quarn_int8x8_t c) {
  quarn_int8x8_t v0 = b.val[0], v1 = b.val[1], v2 = b.val[2];
  return quarn_vtbx_s8_(v0, v1, v2, v2, 3, a, c);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vtbx4_s8(quarn_int8x8_t a, quarn_int8x8x4_t b, quarn_int8x8_t c) {
  quarn_int8x8_t v0 = b.val[0], v1 = b.val[1], v2 = b.val[2], v3 = b.val[3];
  return quarn_vtbx_s8_(v0, v1, v2, v3, 4, a, c);
}

#endif /* !defined(QUARN_ARM_NEON_TBX_H) */
