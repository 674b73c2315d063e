/* vtbl: look up bytes in 1 to 4 eight-byte vectors laid end to end.  An
 * index at or past the end (8, 16, 24 or 32) gives 0; signed indexes are
 * bytes too, so a negative one (128 .. 255) is always out.  Every read is
 * bounds-checked: no index reaches memory outside the table. */
#if !defined(QUARN_ARM_NEON_TBL_H)
#define QUARN_ARM_NEON_TBL_H

#include "reinterpret.h"
#include "types.h"

/* The lookup of every table, 8- and 16-byte ones alike: the n 16-byte
 * vectors of t lie back to back, table byte x being lane x % 16 of vector
 * x / 16; a lane whose index is `limit` or more keeps the lane of
 * `fallback`.  The first `lanes` lanes (8 or 16) are looked up; with a
 * byte shuffle the 8-lane forms look up their lanes twice over.  There,
 * vectors 0-1 serve the indexes below 32 and 2-3 the others (a last odd
 * vector paired with itself); the shuffle takes an index modulo 32, and
 * the bound sends every index from `limit` on to the fallback.  Without
 * one, a loop over the lanes reads the table as one array of bytes, and
 * the indexes and the result as byte arrays too (a vector subscript by a
 * run-time lane is a store and a reload of the whole vector on every
 * step); a lane takes its byte from the table only where its index is in
 * bounds. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_private
quarn_vqtbx_u8_(const quarn_uint8x16_private *t, unsigned n, unsigned limit, quarn_uint8x16_private fallback,
                quarn_uint8x16_private idx, unsigned lanes) {
  quarn_uint8x16_private r_ = fallback;
#if defined(QUARN_BYTE_SHUFFLE)
  __typeof__(r_.values) lo, in;
  r_.values = QUARN_SHUFFLE_BYTES32(t[0].values, t[n > 1].values, idx.values);
  if (n > 2) {
    in = QUARN_REINTERPRET_CAST(__typeof__(in), idx.values < 32);
    lo = r_.values;
    r_.values = QUARN_SHUFFLE_BYTES32(t[2].values, t[n - 1].values, idx.values);
    r_.values = (lo & in) | (r_.values & ~in);
  }
  in = QUARN_REINTERPRET_CAST(__typeof__(in), idx.values < QUARN_STATIC_CAST(uint8_t, limit));
  r_.values = (r_.values & in) | (fallback.values & ~in);
  (void) lanes;
#else
  const uint8_t *table_ = QUARN_REINTERPRET_CAST(const uint8_t *, t);
  uint8_t idx_[16], lanes_[16];

  (void) n;
  memcpy(idx_, &idx, sizeof(idx_));
  memcpy(lanes_, &fallback, sizeof(lanes_));
  QUARN_LOOKUP_LOOP
  for (unsigned i = 0; i < lanes; i++) {
    unsigned x = idx_[i];
    QUARN_LOOKUP_LANE(lanes_[i], x < limit, table_[x]);
  }
  memcpy(&r_, lanes_, sizeof(lanes_));
#endif
  return r_;
}

/* Two 8-byte vectors, lo then hi, as one 16-byte vector. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_private
quarn_vtbl_pair_u8_(quarn_uint8x8_private lo, quarn_uint8x8_private hi) {
  quarn_uint8x16_private r_;
  r_.values = __builtin_shufflevector(lo.values, hi.values, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  return r_;
}

/* The lookup in k 8-byte vectors t0 .. t3 (those past k are not read):
 * index x names lane x % 8 of vector x / 8, and a lane whose index is 8k
 * or more keeps the lane of a.  Vectors 0-1 and 2-3 pair into 16-byte
 * ones, a last odd vector paired with itself (the bounds leave its copy
 * unread). */
QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vtbx_u8_(quarn_uint8x8_private t0, quarn_uint8x8_private t1, quarn_uint8x8_private t2,
               quarn_uint8x8_private t3, unsigned k, quarn_uint8x8_t a, quarn_uint8x8_t idx) {
  quarn_uint8x8_private a_ = quarn_uint8x8_to_private(a), idx_ = quarn_uint8x8_to_private(idx), r_;
  quarn_uint8x16_private t_[2], r16_;

  t_[0] = quarn_vtbl_pair_u8_(t0, k > 1 ? t1 : t0);
  if (k > 2)
    t_[1] = quarn_vtbl_pair_u8_(t2, k > 3 ? t3 : t2);
  r16_ = quarn_vqtbx_u8_(t_, (k + 1) / 2, 8 * k, quarn_vtbl_pair_u8_(a_, a_), quarn_vtbl_pair_u8_(idx_, idx_), 8);
  r_.values = __builtin_shufflevector(r16_.values, r16_.values, 0, 1, 2, 3, 4, 5, 6, 7);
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
  quarn_uint8x8_private t_ = quarn_uint8x8_to_private(a);
  return quarn_vtbx_u8_(t_, t_, t_, t_, 1, quarn_vtbl_zero_u8_(), b);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vtbl2_u8(quarn_uint8x8x2_t a, quarn_uint8x8_t b) {
  quarn_uint8x8_private t0_ = quarn_uint8x8_to_private(a.val[0]), t1_ = quarn_uint8x8_to_private(a.val[1]);
  return quarn_vtbx_u8_(t0_, t1_, t1_, t1_, 2, quarn_vtbl_zero_u8_(), b);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vtbl3_u8(quarn_uint8x8x3_t a, quarn_uint8x8_t b) {
  /* the vectors leave the structure before their conversions: converted
   * straight from it, GCC for AArch64 stores the structure once per vector */
  quarn_uint8x8_t v0 = a.val[0], v1 = a.val[1], v2 = a.val[2];
  quarn_uint8x8_private t0_ = quarn_uint8x8_to_private(v0), t1_ = quarn_uint8x8_to_private(v1),
                        t2_ = quarn_uint8x8_to_private(v2);
  return quarn_vtbx_u8_(t0_, t1_, t2_, t2_, 3, quarn_vtbl_zero_u8_(), b);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vtbl4_u8(quarn_uint8x8x4_t a, quarn_uint8x8_t b) {
  return quarn_vtbx_u8_(quarn_uint8x8_to_private(a.val[0]), quarn_uint8x8_to_private(a.val[1]),
                        quarn_uint8x8_to_private(a.val[2]), quarn_uint8x8_to_private(a.val[3]), 4,
                        quarn_vtbl_zero_u8_(), b);
}

/* Signed forms: the same bytes looked up as unsigned ones.  The table's
 * vectors are taken out one at a time (a copy of a whole two-vector
 * structure makes GCC 12 for AArch64 stop with an internal error in
 * reload) into variables first, as above. */
QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vtbx_s8_(quarn_int8x8_t t0, quarn_int8x8_t t1, quarn_int8x8_t t2, quarn_int8x8_t t3, unsigned k,
               quarn_int8x8_t a, quarn_int8x8_t idx) {
  return quarn_vreinterpret_s8_u8(
      quarn_vtbx_u8_(quarn_int8x8_to_unsigned_private(t0), quarn_int8x8_to_unsigned_private(t1),
                     quarn_int8x8_to_unsigned_private(t2), quarn_int8x8_to_unsigned_private(t3), k,
                     quarn_vreinterpret_u8_s8(a), quarn_vreinterpret_u8_s8(idx)));
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vtbl_zero_s8_(void) {
  return quarn_vreinterpret_s8_u8(quarn_vtbl_zero_u8_());
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vtbl1_s8(quarn_int8x8_t a, quarn_int8x8_t b) {
  return quarn_vtbx_s8_(a, a, a, a, 1, quarn_vtbl_zero_s8_(), b);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vtbl2_s8(quarn_int8x8x2_t a, quarn_int8x8_t b) {
  quarn_int8x8_t v0 = a.val[0], v1 = a.val[1];
  return quarn_vtbx_s8_(v0, v1, v1, v1, 2, quarn_vtbl_zero_s8_(), b);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vtbl3_s8(quarn_int8x8x3_t a, quarn_int8x8_t b) {
  quarn_int8x8_t v0 = a.val[0], v1 = a.val[1], v2 = a.val[2];
  return quarn_vtbx_s8_(v0, v1, v2, v2, 3, quarn_vtbl_zero_s8_(), b);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int8x8_t
quarn_vtbl4_s8(quarn_int8x8x4_t a, quarn_int8x8_t b) {
  quarn_int8x8_t v0 = a.val[0], v1 = a.val[1], v2 = a.val[2], v3 = a.val[3];
  return quarn_vtbx_s8_(v0, v1, v2, v3, 4, quarn_vtbl_zero_s8_(), b);
}

#endif /* !defined(QUARN_ARM_NEON_TBL_H) */
