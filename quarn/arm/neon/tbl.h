/* vtbl: look up bytes in 1 to 4 eight-byte vectors laid end to end.  An
 * index at or past the end (8, 16, 24 or 32) gives 0; signed indexes are
 * bytes too, so a negative one (128 .. 255) is always out.  Every read is
 * bounds-checked: no index reaches memory outside the table. */
#if !defined(QUARN_ARM_NEON_TBL_H)
#define QUARN_ARM_NEON_TBL_H

#include "types.h"

/* The lookup of every 8-byte table: the k vectors of t lie back to back,
 * table byte x being lane x % 8 of vector x / 8; a lane whose index is past
 * the end keeps the lane of `a`. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vtbx_u8_(const quarn_uint8x8_private *t, unsigned k, quarn_uint8x8_t a, quarn_uint8x8_t idx) {
  quarn_uint8x8_private a_ = quarn_uint8x8_to_private(a), idx_ = quarn_uint8x8_to_private(idx), r_;

  for (int i = 0; i < 8; i++) {
    unsigned x = idx_.values[i];
    r_.values[i] = x < 8 * k ? t[x / 8].values[x % 8] : a_.values[i];
  }
  return quarn_uint8x8_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vtbl_zero_u8_(void) {
  quarn_uint8x8_private z_;
  memset(&z_, 0, sizeof(z_));
  return quarn_uint8x8_from_private(z_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vtbl1_u8(quarn_uint8x8_t a, quarn_uint8x8_t b) {
  quarn_uint8x8_private t_[1] = { quarn_uint8x8_to_private(a) };
  return quarn_vtbx_u8_(t_, 1, quarn_vtbl_zero_u8_(), b);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vtbl2_u8(quarn_uint8x8x2_t a, quarn_uint8x8_t b) {
  quarn_uint8x8_private t_[2] = { quarn_uint8x8_to_private(a.val[0]), quarn_uint8x8_to_private(a.val[1]) };
  return quarn_vtbx_u8_(t_, 2, quarn_vtbl_zero_u8_(), b);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vtbl3_u8(quarn_uint8x8x3_t a, quarn_uint8x8_t b) {
  quarn_uint8x8_private t_[3] = { quarn_uint8x8_to_private(a.val[0]), quarn_uint8x8_to_private(a.val[1]),
                                  quarn_uint8x8_to_private(a.val[2]) };
  return quarn_vtbx_u8_(t_, 3, quarn_vtbl_zero_u8_(), b);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vtbl4_u8(quarn_uint8x8x4_t a, quarn_uint8x8_t b) {
  quarn_uint8x8_private t_[4] = { quarn_uint8x8_to_private(a.val[0]), quarn_uint8x8_to_private(a.val[1]),
                                  quarn_uint8x8_to_private(a.val[2]), quarn_uint8x8_to_private(a.val[3]) };
  return quarn_vtbx_u8_(t_, 4, quarn_vtbl_zero_u8_(), b);
}

/* Signed forms: the same bytes looked up as unsigned ones.  The table is
 * copied one vector at a time: a copy of a whole two-vector structure makes
 * GCC 12 for AArch64 stop with an internal error in reload. */
QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vtbx_s8_(const quarn_int8x8_t *v, unsigned k, quarn_int8x8_t a, quarn_int8x8_t idx) {
  quarn_uint8x8_private t_[4];
  quarn_uint8x8_t a_u, idx_u, r_u;
  quarn_int8x8_t r;

  for (unsigned i = 0; i < k; i++)
    memcpy(&t_[i], &v[i], sizeof(t_[i]));
  memcpy(&a_u, &a, sizeof(a_u));
  memcpy(&idx_u, &idx, sizeof(idx_u));
  r_u = quarn_vtbx_u8_(t_, k, a_u, idx_u);
  memcpy(&r, &r_u, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vtbl_zero_s8_(void) {
  quarn_int8x8_t z;
  memset(&z, 0, sizeof(z));
  return z;
}

#define QUARN_DEFINE_VTBL_S8_(name, S, k, vectors)                    \
  QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t                           \
  name(S a, quarn_int8x8_t b) {                                      \
    return quarn_vtbx_s8_(vectors, k, quarn_vtbl_zero_s8_(), b);     \
  }
QUARN_DEFINE_VTBL_S8_(quarn_vtbl1_s8, quarn_int8x8_t, 1, &a)
QUARN_DEFINE_VTBL_S8_(quarn_vtbl2_s8, quarn_int8x8x2_t, 2, a.val)
QUARN_DEFINE_VTBL_S8_(quarn_vtbl3_s8, quarn_int8x8x3_t, 3, a.val)
QUARN_DEFINE_VTBL_S8_(quarn_vtbl4_s8, quarn_int8x8x4_t, 4, a.val)
#undef QUARN_DEFINE_VTBL_S8_

#endif /* !defined(QUARN_ARM_NEON_TBL_H) */
