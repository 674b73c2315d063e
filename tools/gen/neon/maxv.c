/* Rows of the largest lanes vmaxv_<t>: a (the lanes), r (the scalar).
 * The row kinds are described in across.h.
 *
 *   tools/gen/gen.sh neon maxv [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/across.h"

/* op_ loads the N lanes at a with ld, reduces them to the largest one and writes it as a single RT
   at r, so r needs room for one RT, not a whole vector. rows_ builds its across_test once as
   static const, since every member is a constant, and hands it to across_rows along with
   ACROSS_MAX. */
#define STAMP_(name, K, N, D, RK, RT, ld)                                 \
  static void op_##name(const void *a, void *r) { *(RT *) r = name(ld(a)); } \
  static void rows_##name(size_t rows) {                                \
    static const across_test t = { K, N, D, RK, op_##name };            \
    across_rows(ACROSS_MAX, &t, rows);                                 \
  }

/* The loader must read exactly N lanes. vld1_ reads 64-bit vectors (8 x 8, 4 x 16 or 2 x 32 bits)
   and vld1q_ reads 128-bit ones, so vmaxvq_s16 reads 8 x 16 = 128 bits. The result kind always
   equals the lane kind, because the maximum is one of the lanes. */
STAMP_(vmaxv_f32, GEN_F32, 2, 2, GEN_F32, float32_t, vld1_f32)
STAMP_(vmaxv_s8, GEN_I8, 8, 8, GEN_I8, int8_t, vld1_s8)
STAMP_(vmaxv_s16, GEN_I16, 4, 4, GEN_I16, int16_t, vld1_s16)
STAMP_(vmaxv_s32, GEN_I32, 2, 2, GEN_I32, int32_t, vld1_s32)
STAMP_(vmaxv_u8, GEN_U8, 8, 8, GEN_U8, uint8_t, vld1_u8)
STAMP_(vmaxv_u16, GEN_U16, 4, 4, GEN_U16, uint16_t, vld1_u16)
STAMP_(vmaxv_u32, GEN_U32, 2, 2, GEN_U32, uint32_t, vld1_u32)
STAMP_(vmaxvq_f32, GEN_F32, 4, 4, GEN_F32, float32_t, vld1q_f32)
STAMP_(vmaxvq_f64, GEN_F64, 2, 4, GEN_F64, float64_t, vld1q_f64)
STAMP_(vmaxvq_s8, GEN_I8, 16, 16, GEN_I8, int8_t, vld1q_s8)
STAMP_(vmaxvq_s16, GEN_I16, 8, 8, GEN_I16, int16_t, vld1q_s16)
STAMP_(vmaxvq_s32, GEN_I32, 4, 4, GEN_I32, int32_t, vld1q_s32)
STAMP_(vmaxvq_u8, GEN_U8, 16, 16, GEN_U8, uint8_t, vld1q_u8)
STAMP_(vmaxvq_u16, GEN_U16, 8, 8, GEN_U16, uint16_t, vld1q_u16)
STAMP_(vmaxvq_u32, GEN_U32, 4, 4, GEN_U32, uint32_t, vld1q_u32)
#undef STAMP_

static const gen_test tests[] = {
  { "vmaxv_f32", rows_vmaxv_f32, NULL },
  { "vmaxv_s8", rows_vmaxv_s8, NULL },
  { "vmaxv_s16", rows_vmaxv_s16, NULL },
  { "vmaxv_s32", rows_vmaxv_s32, NULL },
  { "vmaxv_u8", rows_vmaxv_u8, NULL },
  { "vmaxv_u16", rows_vmaxv_u16, NULL },
  { "vmaxv_u32", rows_vmaxv_u32, NULL },
  { "vmaxvq_f32", rows_vmaxvq_f32, NULL },
  { "vmaxvq_f64", rows_vmaxvq_f64, NULL },
  { "vmaxvq_s8", rows_vmaxvq_s8, NULL },
  { "vmaxvq_s16", rows_vmaxvq_s16, NULL },
  { "vmaxvq_s32", rows_vmaxvq_s32, NULL },
  { "vmaxvq_u8", rows_vmaxvq_u8, NULL },
  { "vmaxvq_u16", rows_vmaxvq_u16, NULL },
  { "vmaxvq_u32", rows_vmaxvq_u32, NULL },
};

int
main(int argc, char **argv) {
  /* GEN_ARRAY_LEN counts the 15 entries of tests, so a new STAMP_ line is listed only once it also
     gets an entry there. */
  return gen_main(argc, argv, "neon", "maxv", tests, GEN_ARRAY_LEN(tests));
}
