/* vqtbl: look up bytes in 1 to 4 sixteen-byte vectors laid end to end,
 * for 8 or 16 unsigned index bytes.  An index at or past the end (16, 32,
 * 48 or 64) gives 0, and no read leaves the table. */
#if !defined(QUARN_ARM_NEON_QTBL_H)
#define QUARN_ARM_NEON_QTBL_H

#include "dup_n.h"
#include "tbl.h"

/* The lookups of tbl.h on k 16-byte vectors, with 0 past the end. */
QUARN_FUNCTION_ATTRIBUTES quarn_uint8x8_t
quarn_vqtbl_u8_(const quarn_uint8x16_private *t, unsigned k, quarn_uint8x8_t idx) {
  quarn_uint8x8_private idx_ = quarn_uint8x8_to_private(idx), r_;
  quarn_uint8x16_private zero_ = quarn_uint8x16_to_private(quarn_vdupq_n_u8(0)), r16_,
                         wide_ = quarn_vtbl_pair_u8_(idx_, idx_);

  r16_ = quarn_vqtbx_u8_(t, k, 16 * k, zero_, wide_, 8);
  r_.values = __builtin_shufflevector(r16_.values, r16_.values, 0, 1, 2, 3, 4, 5, 6, 7);
  return quarn_uint8x8_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint8x16_t
quarn_vqtblq_u8_(const quarn_uint8x16_private *t, unsigned k, quarn_uint8x16_t idx) {
  quarn_uint8x16_private zero_ = quarn_uint8x16_to_private(quarn_vdupq_n_u8(0));

  return quarn_uint8x16_from_private(quarn_vqtbx_u8_(t, k, 16 * k, zero_, quarn_uint8x16_to_private(idx), 16));
}

/* The table converted one vector at a time: a copy of the whole structure
 * goes through memory on 32-bit x86 (and trips GCC 12 for AArch64 on
 * signed tables), each written out so that no loop is left. */
QUARN_FUNCTION_ATTRIBUTES void
quarn_vqtbl_u8_table_(quarn_uint8x16_private *t_, const quarn_uint8x16_t *v, unsigned k) {
  t_[0] = quarn_uint8x16_to_private(v[0]);
  if (k > 1)
    t_[1] = quarn_uint8x16_to_private(v[1]);
  if (k > 2)
    t_[2] = quarn_uint8x16_to_private(v[2]);
  if (k > 3)
    t_[3] = quarn_uint8x16_to_private(v[3]);
}

#define QUARN_DEFINE_VQTBL_U8_(name, lookup, S, k, vectors, R)  \
  QUARN_FUNCTION_ATTRIBUTES R                                  \
  name(S t, R idx) {                                           \
    quarn_uint8x16_private t_[k];                              \
    quarn_vqtbl_u8_table_(t_, vectors, k);                     \
    return lookup(t_, k, idx);                                 \
  }
QUARN_DEFINE_VQTBL_U8_(quarn_vqtbl1_u8, quarn_vqtbl_u8_, quarn_uint8x16_t, 1, &t, quarn_uint8x8_t)
QUARN_DEFINE_VQTBL_U8_(quarn_vqtbl2_u8, quarn_vqtbl_u8_, quarn_uint8x16x2_t, 2, t.val, quarn_uint8x8_t)
QUARN_DEFINE_VQTBL_U8_(quarn_vqtbl3_u8, quarn_vqtbl_u8_, quarn_uint8x16x3_t, 3, t.val, quarn_uint8x8_t)
QUARN_DEFINE_VQTBL_U8_(quarn_vqtbl4_u8, quarn_vqtbl_u8_, quarn_uint8x16x4_t, 4, t.val, quarn_uint8x8_t)
QUARN_DEFINE_VQTBL_U8_(quarn_vqtbl1q_u8, quarn_vqtblq_u8_, quarn_uint8x16_t, 1, &t, quarn_uint8x16_t)
QUARN_DEFINE_VQTBL_U8_(quarn_vqtbl2q_u8, quarn_vqtblq_u8_, quarn_uint8x16x2_t, 2, t.val, quarn_uint8x16_t)
QUARN_DEFINE_VQTBL_U8_(quarn_vqtbl3q_u8, quarn_vqtblq_u8_, quarn_uint8x16x3_t, 3, t.val, quarn_uint8x16_t)
QUARN_DEFINE_VQTBL_U8_(quarn_vqtbl4q_u8, quarn_vqtblq_u8_, quarn_uint8x16x4_t, 4, t.val, quarn_uint8x16_t)
#undef QUARN_DEFINE_VQTBL_U8_

/* Signed tables: the same bytes looked up as unsigned ones, the table
 * converted as above. */
QUARN_FUNCTION_ATTRIBUTES void
quarn_vqtbl_s8_table_(quarn_uint8x16_private *t_, const quarn_int8x16_t *v, unsigned k) {
  t_[0] = quarn_int8x16_to_unsigned_private(v[0]);
  if (k > 1)
    t_[1] = quarn_int8x16_to_unsigned_private(v[1]);
  if (k > 2)
    t_[2] = quarn_int8x16_to_unsigned_private(v[2]);
  if (k > 3)
    t_[3] = quarn_int8x16_to_unsigned_private(v[3]);
}

#define QUARN_DEFINE_VQTBL_S8_(name, lookup, S, k, vectors, R, RU, to_signed)  \
  QUARN_FUNCTION_ATTRIBUTES R                                                 \
  name(S t, RU idx) {                                                         \
    quarn_uint8x16_private t_[k];                                             \
    quarn_vqtbl_s8_table_(t_, vectors, k);                                    \
    return to_signed(lookup(t_, k, idx));                                     \
  }
QUARN_DEFINE_VQTBL_S8_(quarn_vqtbl1_s8, quarn_vqtbl_u8_, quarn_int8x16_t, 1, &t, quarn_int8x8_t, quarn_uint8x8_t,
                       quarn_vreinterpret_s8_u8)
QUARN_DEFINE_VQTBL_S8_(quarn_vqtbl2_s8, quarn_vqtbl_u8_, quarn_int8x16x2_t, 2, t.val, quarn_int8x8_t, quarn_uint8x8_t,
                       quarn_vreinterpret_s8_u8)
QUARN_DEFINE_VQTBL_S8_(quarn_vqtbl3_s8, quarn_vqtbl_u8_, quarn_int8x16x3_t, 3, t.val, quarn_int8x8_t, quarn_uint8x8_t,
                       quarn_vreinterpret_s8_u8)
QUARN_DEFINE_VQTBL_S8_(quarn_vqtbl4_s8, quarn_vqtbl_u8_, quarn_int8x16x4_t, 4, t.val, quarn_int8x8_t, quarn_uint8x8_t,
                       quarn_vreinterpret_s8_u8)
QUARN_DEFINE_VQTBL_S8_(quarn_vqtbl1q_s8, quarn_vqtblq_u8_, quarn_int8x16_t, 1, &t, quarn_int8x16_t, quarn_uint8x16_t,
                       quarn_vreinterpretq_s8_u8)
QUARN_DEFINE_VQTBL_S8_(quarn_vqtbl2q_s8, quarn_vqtblq_u8_, quarn_int8x16x2_t, 2, t.val, quarn_int8x16_t, quarn_uint8x16_t,
                       quarn_vreinterpretq_s8_u8)
QUARN_DEFINE_VQTBL_S8_(quarn_vqtbl3q_s8, quarn_vqtblq_u8_, quarn_int8x16x3_t, 3, t.val, quarn_int8x16_t, quarn_uint8x16_t,
                       quarn_vreinterpretq_s8_u8)
QUARN_DEFINE_VQTBL_S8_(quarn_vqtbl4q_s8, quarn_vqtblq_u8_, quarn_int8x16x4_t, 4, t.val, quarn_int8x16_t, quarn_uint8x16_t,
                       quarn_vreinterpretq_s8_u8)
#undef QUARN_DEFINE_VQTBL_S8_

#endif /* !defined(QUARN_ARM_NEON_QTBL_H) */
