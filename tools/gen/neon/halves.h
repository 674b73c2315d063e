/* Rows of the half tests (neon-get_low-test, neon-get_high-test): each
 * generator includes this with HALF naming the intrinsic stem (vget_low or
 * vget_high) and FAMILY its family, and gets every test and main.
 *
 * Row: a (2N lanes), r (N lanes).  The first two rows hold edge values. */
#include <arm_neon.h>

#include "tools/gen/rows.h"

#define GEN_PASTE2_(a, b) a##b
#define GEN_PASTE_(a, b) GEN_PASTE2_(a, b)

/* One test: sfx the type suffix, K lane kind, E lane type, N result lanes. */
#define GEN_HALF_(sfx, K, E, N)                                               \
  static void GEN_PASTE_(rows_, GEN_PASTE_(HALF, sfx))(size_t rows) {        \
    for (size_t row = 0; row < rows; row++) {                                \
      E a[2 * N], r[N];                                                      \
      if (row < 2) gen_fill_edges(K, a, 2 * N, row * 2 * N);                 \
      else gen_fill(K, a, 2 * N);                                            \
      gen_opaque(a);                                                         \
      vst1##sfx(r, GEN_PASTE_(HALF, sfx)(vld1q##sfx(a)));                    \
      gen_opaque(r);                                                         \
      gen_row_begin();                                                       \
      gen_field(K, a, 2 * N);                                                \
      gen_field(K, r, N);                                                    \
      gen_row_end();                                                         \
    }                                                                        \
  }

GEN_HALF_(_f32, GEN_F32, float, 2)
GEN_HALF_(_f64, GEN_F64, double, 1)
GEN_HALF_(_s8, GEN_I8, int8_t, 8)
GEN_HALF_(_s16, GEN_I16, int16_t, 4)
GEN_HALF_(_s32, GEN_I32, int32_t, 2)
GEN_HALF_(_s64, GEN_I64, int64_t, 1)
GEN_HALF_(_u8, GEN_U8, uint8_t, 8)
GEN_HALF_(_u16, GEN_U16, uint16_t, 4)
GEN_HALF_(_u32, GEN_U32, uint32_t, 2)
GEN_HALF_(_u64, GEN_U64, uint64_t, 1)
#undef GEN_HALF_

#define GEN_STR2_(x) #x
#define GEN_STR_(x) GEN_STR2_(x)
#define GEN_TEST_(sfx) { GEN_STR_(HALF) #sfx, GEN_PASTE_(rows_, GEN_PASTE_(HALF, sfx)), NULL }
static const gen_test tests[] = {
  GEN_TEST_(_f32), GEN_TEST_(_f64), GEN_TEST_(_s8), GEN_TEST_(_s16), GEN_TEST_(_s32),
  GEN_TEST_(_s64), GEN_TEST_(_u8), GEN_TEST_(_u16), GEN_TEST_(_u32), GEN_TEST_(_u64),
};
#undef GEN_TEST_

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", FAMILY, tests, GEN_ARRAY_LEN(tests));
}
