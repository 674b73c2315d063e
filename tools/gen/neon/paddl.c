/* Rows of the pairwise add long vpaddl_<t>: a (N narrow lanes), r (N/2
 * wide lanes).  The two edge rows walk the lane type's edge values, so
 * pairs of extremes meet (INT8_MIN beside INT8_MAX, 255 beside 254 ...);
 * the rest are random.
 *
 *   tools/gen/gen.sh neon paddl [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/rows.h"

static void
paddl_rows(size_t rows, gen_kind k, gen_kind wk, size_t n, void (*op)(const void *, void *)) {
  for (size_t row = 0; row < rows; row++) {
    uint64_t a[2], r[2]; /* 16 bytes each */
    if (row < 2) gen_fill_edges(k, a, n, row * 3);
    else gen_fill(k, a, n);
    gen_opaque(a);
    op(a, r);
    gen_opaque(r);
    gen_row_begin();
    gen_field(k, a, n);
    gen_field(wk, r, n / 2);
    gen_row_end();
  }
}

#define STAMP_(name, q, t, w, K, WK, N)                                        \
  static void op_##name(const void *a, void *r) { vst1##q##_##w(r, name(vld1##q##_##t(a))); } \
  static void rows_##name(size_t rows) { paddl_rows(rows, K, WK, N, op_##name); }

STAMP_(vpaddl_s8, , s8, s16, GEN_I8, GEN_I16, 8)
STAMP_(vpaddl_s16, , s16, s32, GEN_I16, GEN_I32, 4)
STAMP_(vpaddl_s32, , s32, s64, GEN_I32, GEN_I64, 2)
STAMP_(vpaddl_u8, , u8, u16, GEN_U8, GEN_U16, 8)
STAMP_(vpaddl_u16, , u16, u32, GEN_U16, GEN_U32, 4)
STAMP_(vpaddl_u32, , u32, u64, GEN_U32, GEN_U64, 2)
STAMP_(vpaddlq_s8, q, s8, s16, GEN_I8, GEN_I16, 16)
STAMP_(vpaddlq_s16, q, s16, s32, GEN_I16, GEN_I32, 8)
STAMP_(vpaddlq_s32, q, s32, s64, GEN_I32, GEN_I64, 4)
STAMP_(vpaddlq_u8, q, u8, u16, GEN_U8, GEN_U16, 16)
STAMP_(vpaddlq_u16, q, u16, u32, GEN_U16, GEN_U32, 8)
STAMP_(vpaddlq_u32, q, u32, u64, GEN_U32, GEN_U64, 4)
#undef STAMP_

static const gen_test tests[] = {
  { "vpaddl_s8", rows_vpaddl_s8, NULL },
  { "vpaddl_s16", rows_vpaddl_s16, NULL },
  { "vpaddl_s32", rows_vpaddl_s32, NULL },
  { "vpaddl_u8", rows_vpaddl_u8, NULL },
  { "vpaddl_u16", rows_vpaddl_u16, NULL },
  { "vpaddl_u32", rows_vpaddl_u32, NULL },
  { "vpaddlq_s8", rows_vpaddlq_s8, NULL },
  { "vpaddlq_s16", rows_vpaddlq_s16, NULL },
  { "vpaddlq_s32", rows_vpaddlq_s32, NULL },
  { "vpaddlq_u8", rows_vpaddlq_u8, NULL },
  { "vpaddlq_u16", rows_vpaddlq_u16, NULL },
  { "vpaddlq_u32", rows_vpaddlq_u32, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "paddl", tests, GEN_ARRAY_LEN(tests));
}
