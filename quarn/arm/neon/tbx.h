/* vtbx: the lookups of tbl.h, except that an index at or past the table's
 * end (8, 16, 24 or 32) leaves the lane of `a` in place instead of 0; a
 * negative signed index is a byte of 128 or more, so it always does. */
#if !defined(QUARN_ARM_NEON_TBX_H)
#define QUARN_ARM_NEON_TBX_H

#include "tbl.h"

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vtbx1_u8(quarn_uint8x8_t a, quarn_uint8x8_t b, quarn_uint8x8_t c) {
  quarn_uint8x8_private t_[1] = { quarn_uint8x8_to_private(b) };
  return quarn_vtbx_u8_(t_, 1, a, c);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vtbx2_u8(quarn_uint8x8_t a, quarn_uint8x8x2_t b, quarn_uint8x8_t c) {
  quarn_uint8x8_private t_[2] = { quarn_uint8x8_to_private(b.val[0]), quarn_uint8x8_to_private(b.val[1]) };
  return quarn_vtbx_u8_(t_, 2, a, c);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vtbx3_u8(quarn_uint8x8_t a, quarn_uint8x8x3_t b, quarn_uint8x8_t c) {
  quarn_uint8x8_private t_[3] = { quarn_uint8x8_to_private(b.val[0]), quarn_uint8x8_to_private(b.val[1]),
                                  quarn_uint8x8_to_private(b.val[2]) };
  return quarn_vtbx_u8_(t_, 3, a, c);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vtbx4_u8(quarn_uint8x8_t a, quarn_uint8x8x4_t b, quarn_uint8x8_t c) {
  quarn_uint8x8_private t_[4] = { quarn_uint8x8_to_private(b.val[0]), quarn_uint8x8_to_private(b.val[1]),
                                  quarn_uint8x8_to_private(b.val[2]), quarn_uint8x8_to_private(b.val[3]) };
  return quarn_vtbx_u8_(t_, 4, a, c);
}

/* Signed forms: the lookup of tbl.h on the same bytes. */
#define QUARN_DEFINE_VTBX_S8_(name, S, k, vectors)                  \
  QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t                         \
  name(quarn_int8x8_t a, S b, quarn_int8x8_t c) {                  \
    return quarn_vtbx_s8_(vectors, k, a, c);                       \
  }
QUARN_DEFINE_VTBX_S8_(quarn_vtbx1_s8, quarn_int8x8_t, 1, &b)
QUARN_DEFINE_VTBX_S8_(quarn_vtbx2_s8, quarn_int8x8x2_t, 2, b.val)
QUARN_DEFINE_VTBX_S8_(quarn_vtbx3_s8, quarn_int8x8x3_t, 3, b.val)
QUARN_DEFINE_VTBX_S8_(quarn_vtbx4_s8, quarn_int8x8x4_t, 4, b.val)
#undef QUARN_DEFINE_VTBX_S8_

#endif /* !defined(QUARN_ARM_NEON_TBX_H) */
