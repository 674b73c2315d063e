/* Rows of vabdl_<t>: a and b in narrow lanes, the result r in wide lanes,
 * each printed as 8 elements with zeros past the lane count.
 * The two edge rows put the lane type's edge values side by side (INT32_MIN
 * against INT32_MAX ...); the rest are random.
 *
 *   tools/gen/gen.sh neon abdl [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/rows.h"

static void
abdl_rows(size_t rows, gen_kind k, gen_kind wk, size_t n, void (*op)(const void *, const void *, void *)) {
  for (size_t row = 0; row < rows; row++) {
    uint64_t a[8] = { 0 }, b[8] = { 0 }, r[8] = { 0 }; /* 8 lanes of the widest type */
    if (row < 2) {
      gen_fill_edges(k, a, n, row * 4);
      gen_fill_edges(k, b, n, row * 2 + 1);
    } else {
      gen_fill(k, a, n);
      gen_fill(k, b, n);
    }
    gen_opaque(a);
    gen_opaque(b);
    op(a, b, r);
    gen_opaque(r);
    gen_row_begin();
    gen_field(k, a, 8);
    gen_field(k, b, 8);
    gen_field(wk, r, 8);
    gen_row_end();
  }
}

#define STAMP_(name, t, w, K, WK, N)                                  \
  static void op_##name(const void *a, const void *b, void *r) {      \
    vst1q_##w(r, name(vld1_##t(a), vld1_##t(b)));                     \
  }                                                                   \
  static void rows_##name(size_t rows) { abdl_rows(rows, K, WK, N, op_##name); }

STAMP_(vabdl_s8, s8, s16, GEN_I8, GEN_I16, 8)
STAMP_(vabdl_s16, s16, s32, GEN_I16, GEN_I32, 4)
STAMP_(vabdl_s32, s32, s64, GEN_I32, GEN_I64, 2)
STAMP_(vabdl_u8, u8, u16, GEN_U8, GEN_U16, 8)
STAMP_(vabdl_u16, u16, u32, GEN_U16, GEN_U32, 4)
STAMP_(vabdl_u32, u32, u64, GEN_U32, GEN_U64, 2)
#undef STAMP_

static const gen_test tests[] = {
  { "vabdl_s8", rows_vabdl_s8, NULL },
  { "vabdl_s16", rows_vabdl_s16, NULL },
  { "vabdl_s32", rows_vabdl_s32, NULL },
  { "vabdl_u8", rows_vabdl_u8, NULL },
  { "vabdl_u16", rows_vabdl_u16, NULL },
  { "vabdl_u32", rows_vabdl_u32, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "abdl", tests, GEN_ARRAY_LEN(tests));
}
