/* Rows of the bit clears (a AND NOT b) vbic_<t>, vbicq_<t>: a, b, r (N
 * lanes each).  The first row of vbic_s8 is a worked example:
 * (-62, 9, 113, 100) clear (-99, -76, 33, -61) is (66, 9, 80, 36).
 *
 *   tools/gen/gen.sh neon bic [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/logic-cmp-rows.h"

/* Lanes 4 to 7 extend the worked example. 0 clear -1 is 0, -1 clear 0 is -1, 127 clear -1 is 0,
   and -128 clear 127 is -128, because NOT 127 keeps only the sign bit. */
static const int8_t ex_a[8] = { -62, 9, 113, 100, 0, -1, 127, -128 };
static const int8_t ex_b[8] = { -99, -76, 33, -61, -1, 0, -1, 127 };
/* One fixed row of 8 lanes, matching the 8 lanes of vbic_s8, the only test that takes it. */
static const lcr_fixed example[] = { { ex_a, ex_b, 8 } };

/* t carries the q of the 128-bit forms, so vld1##t becomes vld1_s8 or vld1q_s8. Input and result
   share kind K because the clear keeps the lane type. Every stamp passes 2 operands, N as the
   shown count and no flags. */
#define STAMP_(name, t, K, N, SHOWN, FIXED, NFIXED)                    \
  static void op_##name(const void *a, const void *b, void *r) {       \
    vst1##t(r, name(vld1##t(a), vld1##t(b)));                          \
  }                                                                    \
  static void rows_##name(size_t rows) {                               \
    lcr_rows(rows, 2, K, K, N, SHOWN, FIXED, NFIXED, 0, op_##name); \
  }
/* Lane counts follow the vector width: 64 bits hold 8 bytes or 1 int64, and the q forms hold twice
   as many. */
STAMP_(vbic_s8, _s8, GEN_I8, 8, 8, example, 1)
STAMP_(vbic_s16, _s16, GEN_I16, 4, 4, NULL, 0)
STAMP_(vbic_s32, _s32, GEN_I32, 2, 2, NULL, 0)
STAMP_(vbic_s64, _s64, GEN_I64, 1, 1, NULL, 0)
STAMP_(vbic_u8, _u8, GEN_U8, 8, 8, NULL, 0)
STAMP_(vbic_u16, _u16, GEN_U16, 4, 4, NULL, 0)
STAMP_(vbic_u32, _u32, GEN_U32, 2, 2, NULL, 0)
STAMP_(vbic_u64, _u64, GEN_U64, 1, 1, NULL, 0)
STAMP_(vbicq_s8, q_s8, GEN_I8, 16, 16, NULL, 0)
STAMP_(vbicq_s16, q_s16, GEN_I16, 8, 8, NULL, 0)
STAMP_(vbicq_s32, q_s32, GEN_I32, 4, 4, NULL, 0)
STAMP_(vbicq_s64, q_s64, GEN_I64, 2, 2, NULL, 0)
STAMP_(vbicq_u8, q_u8, GEN_U8, 16, 16, NULL, 0)
STAMP_(vbicq_u16, q_u16, GEN_U16, 8, 8, NULL, 0)
STAMP_(vbicq_u32, q_u32, GEN_U32, 4, 4, NULL, 0)
STAMP_(vbicq_u64, q_u64, GEN_U64, 2, 2, NULL, 0)
#undef STAMP_

#define T_(name) { #name, rows_##name, NULL }
static const gen_test tests[] = {
  T_(vbic_s8), T_(vbic_s16), T_(vbic_s32), T_(vbic_s64),
  T_(vbic_u8), T_(vbic_u16), T_(vbic_u32), T_(vbic_u64),
  T_(vbicq_s8), T_(vbicq_s16), T_(vbicq_s32), T_(vbicq_s64),
  T_(vbicq_u8), T_(vbicq_u16), T_(vbicq_u32), T_(vbicq_u64),
};
#undef T_

/* gen_main gets the table of sixteen tests with the "neon" and "bic" names used by gen.sh. */
int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "bic", tests, GEN_ARRAY_LEN(tests));
}
