/* Rows of the or-nots (a OR NOT b) vorn_<t>, vornq_<t>: a, b, r (N lanes
 * each).  The first row of vorn_s8 is a worked example: (71, -69, 126)
 * or-not (30, 10, 57) is (-25, -1, -2).
 *
 *   tools/gen/gen.sh neon orn [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/logic-cmp-rows.h"

/* Fixed input a for vorn_s8, one int8 per lane. Traced against ex_b lane by lane, lane 3 is 0 OR
   NOT 0 = -1, and lane 6 is 127 OR NOT -128 = 127 OR 127 = 127. */
static const int8_t ex_a[8] = { 71, -69, 126, 0, -1, 0, 127, -128 };
static const int8_t ex_b[8] = { 30, 10, 57, 0, 0, -1, -128, 127 };
/* One fixed row holding a, b and their lane count 8. The count must match the 8 int8 lanes that
   vld1_s8 reads for vorn_s8. */
static const lcr_fixed example[] = { { ex_a, ex_b, 8 } };

/* Each stamp defines op_<name> and rows_<name>. op_<name> loads a and b with vld1<t>, applies the
   intrinsic and stores r with vst1<t>. rows_<name> hands op_<name> to lcr_rows with K passed twice
   and with N and SHOWN, which are equal in every stamp here. */
#define STAMP_(name, t, K, N, SHOWN, FIXED, NFIXED)                    \
  static void op_##name(const void *a, const void *b, void *r) {       \
    vst1##t(r, name(vld1##t(a), vld1##t(b)));                          \
  }                                                                    \
  static void rows_##name(size_t rows) {                               \
    lcr_rows(rows, 2, K, K, N, SHOWN, FIXED, NFIXED, 0, op_##name); \
  }
/* Only vorn_s8 gets the fixed example, with count 1; every other stamp passes NULL and 0. */
STAMP_(vorn_s8, _s8, GEN_I8, 8, 8, example, 1)
STAMP_(vorn_s16, _s16, GEN_I16, 4, 4, NULL, 0)
STAMP_(vorn_s32, _s32, GEN_I32, 2, 2, NULL, 0)
STAMP_(vorn_s64, _s64, GEN_I64, 1, 1, NULL, 0)
STAMP_(vorn_u8, _u8, GEN_U8, 8, 8, NULL, 0)
STAMP_(vorn_u16, _u16, GEN_U16, 4, 4, NULL, 0)
STAMP_(vorn_u32, _u32, GEN_U32, 2, 2, NULL, 0)
STAMP_(vorn_u64, _u64, GEN_U64, 1, 1, NULL, 0)
STAMP_(vornq_s8, q_s8, GEN_I8, 16, 16, NULL, 0)
STAMP_(vornq_s16, q_s16, GEN_I16, 8, 8, NULL, 0)
STAMP_(vornq_s32, q_s32, GEN_I32, 4, 4, NULL, 0)
STAMP_(vornq_s64, q_s64, GEN_I64, 2, 2, NULL, 0)
STAMP_(vornq_u8, q_u8, GEN_U8, 16, 16, NULL, 0)
STAMP_(vornq_u16, q_u16, GEN_U16, 8, 8, NULL, 0)
STAMP_(vornq_u32, q_u32, GEN_U32, 4, 4, NULL, 0)
STAMP_(vornq_u64, q_u64, GEN_U64, 2, 2, NULL, 0)
#undef STAMP_

#define T_(name) { #name, rows_##name, NULL }
static const gen_test tests[] = {
  T_(vorn_s8), T_(vorn_s16), T_(vorn_s32), T_(vorn_s64),
  T_(vorn_u8), T_(vorn_u16), T_(vorn_u32), T_(vorn_u64),
  T_(vornq_s8), T_(vornq_s16), T_(vornq_s32), T_(vornq_s64),
  T_(vornq_u8), T_(vornq_u16), T_(vornq_u32), T_(vornq_u64),
};
#undef T_

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "orn", tests, GEN_ARRAY_LEN(tests));
}
