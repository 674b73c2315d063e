/* Rows of the smallest lanes vminv_<t>: a (the lanes), r (the scalar).
 * The row kinds are described in across.h.
 *
 *   tools/gen/gen.sh neon minv [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/across.h"

/* op_ writes only one RT through r, the smallest of the N lanes read by ld. rows_ differs from the
   maxv generator only in the ACROSS_MIN selector given to across_rows. The across_test is static
   const because its members, the op_ address included, are all constant. */
#define STAMP_(name, K, N, D, RK, RT, ld)                                 \
  static void op_##name(const void *a, void *r) { *(RT *) r = name(ld(a)); } \
  static void rows_##name(size_t rows) {                                \
    static const across_test t = { K, N, D, RK, op_##name };            \
    across_rows(ACROSS_MIN, &t, rows);                                 \
  }

/* Each d-form entry pairs a vld1_ loader with N lanes filling 64 bits, and each q-form entry pairs
   vld1q_ with 128 bits. For example, vminv_u8 reads 8 x 8 bits and vminvq_u32 reads 4 x 32. The
   result kind repeats the lane kind because the minimum is always one of the inputs. */
STAMP_(vminv_f32, GEN_F32, 2, 2, GEN_F32, float32_t, vld1_f32)
STAMP_(vminv_s8, GEN_I8, 8, 8, GEN_I8, int8_t, vld1_s8)
STAMP_(vminv_s16, GEN_I16, 4, 4, GEN_I16, int16_t, vld1_s16)
STAMP_(vminv_s32, GEN_I32, 2, 2, GEN_I32, int32_t, vld1_s32)
STAMP_(vminv_u8, GEN_U8, 8, 8, GEN_U8, uint8_t, vld1_u8)
STAMP_(vminv_u16, GEN_U16, 4, 4, GEN_U16, uint16_t, vld1_u16)
STAMP_(vminv_u32, GEN_U32, 2, 2, GEN_U32, uint32_t, vld1_u32)
STAMP_(vminvq_f32, GEN_F32, 4, 4, GEN_F32, float32_t, vld1q_f32)
STAMP_(vminvq_f64, GEN_F64, 2, 4, GEN_F64, float64_t, vld1q_f64)
STAMP_(vminvq_s8, GEN_I8, 16, 16, GEN_I8, int8_t, vld1q_s8)
STAMP_(vminvq_s16, GEN_I16, 8, 8, GEN_I16, int16_t, vld1q_s16)
STAMP_(vminvq_s32, GEN_I32, 4, 4, GEN_I32, int32_t, vld1q_s32)
STAMP_(vminvq_u8, GEN_U8, 16, 16, GEN_U8, uint8_t, vld1q_u8)
STAMP_(vminvq_u16, GEN_U16, 8, 8, GEN_U16, uint16_t, vld1q_u16)
STAMP_(vminvq_u32, GEN_U32, 4, 4, GEN_U32, uint32_t, vld1q_u32)
#undef STAMP_

static const gen_test tests[] = {
  { "vminv_f32", rows_vminv_f32, NULL },
  { "vminv_s8", rows_vminv_s8, NULL },
  { "vminv_s16", rows_vminv_s16, NULL },
  { "vminv_s32", rows_vminv_s32, NULL },
  { "vminv_u8", rows_vminv_u8, NULL },
  { "vminv_u16", rows_vminv_u16, NULL },
  { "vminv_u32", rows_vminv_u32, NULL },
  { "vminvq_f32", rows_vminvq_f32, NULL },
  { "vminvq_f64", rows_vminvq_f64, NULL },
  { "vminvq_s8", rows_vminvq_s8, NULL },
  { "vminvq_s16", rows_vminvq_s16, NULL },
  { "vminvq_s32", rows_vminvq_s32, NULL },
  { "vminvq_u8", rows_vminvq_u8, NULL },
  { "vminvq_u16", rows_vminvq_u16, NULL },
  { "vminvq_u32", rows_vminvq_u32, NULL },
};

int
main(int argc, char **argv) {
  /* The count passed to gen_main follows the tests table, currently 15 entries, so it never needs
     editing by hand. */
  return gen_main(argc, argv, "neon", "minv", tests, GEN_ARRAY_LEN(tests));
}
