/* Rows of the absolute difference and accumulate vaba_<t>: a, b, c, r (N
 * lanes each).  The two edge rows put the lane type's edge values side by
 * side in b and c (0 against -1, INT8_MIN against INT8_MAX ...); the rest
 * are random.
 *
 *   tools/gen/gen.sh neon aba [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/rows.h"

static void
aba_rows(size_t rows, gen_kind k, size_t n, void (*op)(const void *, const void *, const void *, void *)) {
  for (size_t row = 0; row < rows; row++) {
    uint64_t a[2], b[2], c[2], r[2]; /* 16 bytes each */
    if (row < 2) {
      gen_fill_edges(k, a, n, row * n);
      gen_fill_edges(k, b, n, row * 4);
      gen_fill_edges(k, c, n, row * 2 + 1);
    } else {
      gen_fill(k, a, n);
      gen_fill(k, b, n);
      gen_fill(k, c, n);
    }
    gen_opaque(a);
    gen_opaque(b);
    gen_opaque(c);
    op(a, b, c, r);
    gen_opaque(r);
    gen_row_begin();
    gen_field(k, a, n);
    gen_field(k, b, n);
    gen_field(k, c, n);
    gen_field(k, r, n);
    gen_row_end();
  }
}

#define STAMP_(name, t, q, K, N)                                                  \
  static void op_##name(const void *a, const void *b, const void *c, void *r) {   \
    vst1##q##_##t(r, name(vld1##q##_##t(a), vld1##q##_##t(b), vld1##q##_##t(c))); \
  }                                                                               \
  static void rows_##name(size_t rows) { aba_rows(rows, K, N, op_##name); }

STAMP_(vaba_s8, s8, , GEN_I8, 8)
STAMP_(vaba_s16, s16, , GEN_I16, 4)
STAMP_(vaba_u8, u8, , GEN_U8, 8)
STAMP_(vaba_u16, u16, , GEN_U16, 4)
STAMP_(vaba_u32, u32, , GEN_U32, 2)
STAMP_(vabaq_s8, s8, q, GEN_I8, 16)
STAMP_(vabaq_s16, s16, q, GEN_I16, 8)
STAMP_(vabaq_u8, u8, q, GEN_U8, 16)
STAMP_(vabaq_u16, u16, q, GEN_U16, 8)
STAMP_(vabaq_s32, s32, q, GEN_I32, 4)
STAMP_(vabaq_u32, u32, q, GEN_U32, 4)
#undef STAMP_

static const gen_test tests[] = {
  { "vaba_s8", rows_vaba_s8, NULL },
  { "vaba_s16", rows_vaba_s16, NULL },
  { "vaba_u8", rows_vaba_u8, NULL },
  { "vaba_u16", rows_vaba_u16, NULL },
  { "vaba_u32", rows_vaba_u32, NULL },
  { "vabaq_s8", rows_vabaq_s8, NULL },
  { "vabaq_s16", rows_vabaq_s16, NULL },
  { "vabaq_u8", rows_vabaq_u8, NULL },
  { "vabaq_u16", rows_vabaq_u16, NULL },
  { "vabaq_s32", rows_vabaq_s32, NULL },
  { "vabaq_u32", rows_vabaq_u32, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "aba", tests, GEN_ARRAY_LEN(tests));
}
