/* Rows of vpadal_<t>: the accumulator a and the result r in wide lanes
 * (half as many), b in narrow lanes.  The two edge rows put
 * the wide type's edge values in the accumulator (INT16_MAX and the like,
 * so the sum wraps) beside pairs of narrow edge values; the rest are
 * random.
 *
 *   tools/gen/gen.sh neon padal [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/rows.h"

static void
padal_rows(size_t rows, gen_kind k, gen_kind wk, size_t n, void (*op)(const void *, const void *, void *)) {
  for (size_t row = 0; row < rows; row++) {
    uint64_t a[2], b[2], r[2]; /* 16 bytes each */
    if (row < 2) {
      gen_fill_edges(wk, a, n / 2, row * 2 + 3);
      gen_fill_edges(k, b, n, row * 3);
    } else {
      gen_fill(wk, a, n / 2);
      gen_fill(k, b, n);
    }
    gen_opaque(a);
    gen_opaque(b);
    op(a, b, r);
    gen_opaque(r);
    gen_row_begin();
    gen_field(wk, a, n / 2);
    gen_field(k, b, n);
    gen_field(wk, r, n / 2);
    gen_row_end();
  }
}

#define STAMP_(name, q, t, w, K, WK, N)                                        \
  static void op_##name(const void *a, const void *b, void *r) {               \
    vst1##q##_##w(r, name(vld1##q##_##w(a), vld1##q##_##t(b)));                \
  }                                                                            \
  static void rows_##name(size_t rows) { padal_rows(rows, K, WK, N, op_##name); }

STAMP_(vpadal_s8, , s8, s16, GEN_I8, GEN_I16, 8)
STAMP_(vpadal_s16, , s16, s32, GEN_I16, GEN_I32, 4)
STAMP_(vpadal_s32, , s32, s64, GEN_I32, GEN_I64, 2)
STAMP_(vpadal_u8, , u8, u16, GEN_U8, GEN_U16, 8)
STAMP_(vpadal_u16, , u16, u32, GEN_U16, GEN_U32, 4)
STAMP_(vpadal_u32, , u32, u64, GEN_U32, GEN_U64, 2)
STAMP_(vpadalq_s8, q, s8, s16, GEN_I8, GEN_I16, 16)
STAMP_(vpadalq_s16, q, s16, s32, GEN_I16, GEN_I32, 8)
STAMP_(vpadalq_s32, q, s32, s64, GEN_I32, GEN_I64, 4)
STAMP_(vpadalq_u8, q, u8, u16, GEN_U8, GEN_U16, 16)
STAMP_(vpadalq_u16, q, u16, u32, GEN_U16, GEN_U32, 8)
STAMP_(vpadalq_u32, q, u32, u64, GEN_U32, GEN_U64, 4)
#undef STAMP_

static const gen_test tests[] = {
  { "vpadal_s8", rows_vpadal_s8, NULL },
  { "vpadal_s16", rows_vpadal_s16, NULL },
  { "vpadal_s32", rows_vpadal_s32, NULL },
  { "vpadal_u8", rows_vpadal_u8, NULL },
  { "vpadal_u16", rows_vpadal_u16, NULL },
  { "vpadal_u32", rows_vpadal_u32, NULL },
  { "vpadalq_s8", rows_vpadalq_s8, NULL },
  { "vpadalq_s16", rows_vpadalq_s16, NULL },
  { "vpadalq_s32", rows_vpadalq_s32, NULL },
  { "vpadalq_u8", rows_vpadalq_u8, NULL },
  { "vpadalq_u16", rows_vpadalq_u16, NULL },
  { "vpadalq_u32", rows_vpadalq_u32, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "padal", tests, GEN_ARRAY_LEN(tests));
}
