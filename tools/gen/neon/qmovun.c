/* Rows of the signed-to-unsigned saturating narrows vqmovun_<t>: a (N
 * signed wide lanes), r (N unsigned narrow lanes).
 *
 *   tools/gen/gen.sh neon qmovun [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/lanewise.h"

static void
op_vqmovun_s16(const void *a, const void *b, void *r) {
  (void) b;
  vst1_u8(r, vqmovun_s16(vld1q_s16(a)));
}

static void
rows_vqmovun_s16(size_t rows) {
  const lw_field in[] = { { GEN_I16, 8 } }, out = { GEN_U8, 8 };
  lw_rows(rows, in, 1, out, 0, op_vqmovun_s16);
}

static void
op_vqmovun_s32(const void *a, const void *b, void *r) {
  (void) b;
  vst1_u16(r, vqmovun_s32(vld1q_s32(a)));
}

static void
rows_vqmovun_s32(size_t rows) {
  const lw_field in[] = { { GEN_I32, 4 } }, out = { GEN_U16, 4 };
  lw_rows(rows, in, 1, out, 0, op_vqmovun_s32);
}

static void
op_vqmovun_s64(const void *a, const void *b, void *r) {
  (void) b;
  vst1_u32(r, vqmovun_s64(vld1q_s64(a)));
}

static void
rows_vqmovun_s64(size_t rows) {
  const lw_field in[] = { { GEN_I64, 2 } }, out = { GEN_U32, 2 };
  lw_rows(rows, in, 1, out, 0, op_vqmovun_s64);
}

static const gen_test tests[] = {
  { "vqmovun_s16", rows_vqmovun_s16, NULL },
  { "vqmovun_s32", rows_vqmovun_s32, NULL },
  { "vqmovun_s64", rows_vqmovun_s64, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "qmovun", tests, GEN_ARRAY_LEN(tests));
}
