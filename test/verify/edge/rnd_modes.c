/* The rnd family in each of the four rounding modes.  vrnd, vrndm, vrndp
 * and vrndn give the same lanes in every mode; vrndi rounds in the current
 * one.  The portable code reaches some results through additions whose
 * rounding follows the mode, so a result that moved with the mode would
 * show here (the differential checks all run in the default mode).
 *
 * Each row has one input and its four roundings worked out by hand:
 * toward zero, down, up and to nearest with ties to even.  Results are
 * compared bit for bit, so the sign of a zero counts.  The calls sit in
 * functions that are never inlined, and inputs arrive through a volatile
 * copy, so nothing is folded or moved across the mode switch. */
#include <fenv.h>
#include <string.h>

#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/rnd.h"
#include "quarn/arm/neon/rndi.h"
#include "quarn/arm/neon/rndm.h"
#include "quarn/arm/neon/rndn.h"
#include "quarn/arm/neon/rndp.h"
#include "test/arm/neon/test-neon.h"

/* Row count shared by both tables. It is also the period of the (k + i) % ROWS_ rotation, so with
   N lanes the call for row k reads rows k through k + N - 1, wrapping. For example, k = 21 with N
   = 4 reads rows 21, 0, 1 and 2. Any row added to a table needs this bumped. If a table has fewer
   rows than ROWS_, the missing rows are zero-filled. A zero-filled row rounds to +0 in every
   column, so such a row passes silently instead of failing. Both tables currently list 22 rows. */
#define ROWS_ 22

/* input, toward zero, down, up, nearest even */
static const quarn_float64 rows_f64[ROWS_][5] = {
  { 0.0, 0.0, 0.0, 0.0, 0.0 },
  { -0.0, -0.0, -0.0, -0.0, -0.0 },
  { 0.3, 0.0, 0.0, 1.0, 0.0 },
  { -0.3, -0.0, -1.0, -0.0, -0.0 },
  { 0.5, 0.0, 0.0, 1.0, 0.0 },
  { -0.5, -0.0, -1.0, -0.0, -0.0 },
  { 0.49999999999999994, 0.0, 0.0, 1.0, 0.0 },
  { 1.5, 1.0, 1.0, 2.0, 2.0 },
  { -1.5, -1.0, -2.0, -1.0, -2.0 },
  { 2.5, 2.0, 2.0, 3.0, 2.0 },
  { -2.5, -2.0, -3.0, -2.0, -2.0 },
  { 2.75, 2.0, 2.0, 3.0, 3.0 },
  { -1.25, -1.0, -2.0, -1.0, -1.0 },
  { 7.0, 7.0, 7.0, 7.0, 7.0 },
  { -7.0, -7.0, -7.0, -7.0, -7.0 },
  /* 2^52 - 0.5 and its negation: the last values with a fraction */
  { 4503599627370495.5, 4503599627370495.0, 4503599627370495.0, 4503599627370496.0, 4503599627370496.0 },
  { -4503599627370495.5, -4503599627370495.0, -4503599627370496.0, -4503599627370495.0, -4503599627370496.0 },
  /* 2^52 + 1 and 2^53 + 2: integral, they pass */
  { 4503599627370497.0, 4503599627370497.0, 4503599627370497.0, 4503599627370497.0, 4503599627370497.0 },
  { -9007199254740994.0, -9007199254740994.0, -9007199254740994.0, -9007199254740994.0, -9007199254740994.0 },
  /* the smallest denormals */
  { 4.9406564584124654e-324, 0.0, 0.0, 1.0, 0.0 },
  { -4.9406564584124654e-324, -0.0, -1.0, -0.0, -0.0 },
  { 1e300, 1e300, 1e300, 1e300, 1e300 },
};

/* Same five columns and row order as rows_f64, with the edges moved to float32. The integral
   boundary is 2^23, above which no float has a fraction. 1e30f is therefore integral in every
   mode. 0.49999997f is the largest float below 0.5. Adding 0.5f to it gives a halfway case that
   rounds up to 1.0f, so rounding by adding one half and truncating would return 1 where the
   nearest-even column wants 0. The denormal rows check that the smallest nonzero input still
   rounds to 1 upward and to -1 downward, and keeps its sign in the zero results. */
static const quarn_float32 rows_f32[ROWS_][5] = {
  { 0.0f, 0.0f, 0.0f, 0.0f, 0.0f },
  { -0.0f, -0.0f, -0.0f, -0.0f, -0.0f },
  { 0.3f, 0.0f, 0.0f, 1.0f, 0.0f },
  { -0.3f, -0.0f, -1.0f, -0.0f, -0.0f },
  { 0.5f, 0.0f, 0.0f, 1.0f, 0.0f },
  { -0.5f, -0.0f, -1.0f, -0.0f, -0.0f },
  { 0.49999997f, 0.0f, 0.0f, 1.0f, 0.0f },
  { 1.5f, 1.0f, 1.0f, 2.0f, 2.0f },
  { -1.5f, -1.0f, -2.0f, -1.0f, -2.0f },
  { 2.5f, 2.0f, 2.0f, 3.0f, 2.0f },
  { -2.5f, -2.0f, -3.0f, -2.0f, -2.0f },
  { 2.75f, 2.0f, 2.0f, 3.0f, 3.0f },
  { -1.25f, -1.0f, -2.0f, -1.0f, -1.0f },
  { 7.0f, 7.0f, 7.0f, 7.0f, 7.0f },
  { -7.0f, -7.0f, -7.0f, -7.0f, -7.0f },
  /* 2^23 - 0.5 and its negation */
  { 8388607.5f, 8388607.0f, 8388607.0f, 8388608.0f, 8388608.0f },
  { -8388607.5f, -8388607.0f, -8388608.0f, -8388607.0f, -8388608.0f },
  /* 2^23 + 1 and 2^24 + 2 */
  { 8388609.0f, 8388609.0f, 8388609.0f, 8388609.0f, 8388609.0f },
  { -16777218.0f, -16777218.0f, -16777218.0f, -16777218.0f, -16777218.0f },
  /* the smallest denormals */
  { 1.40129846e-45f, 0.0f, 0.0f, 1.0f, 0.0f },
  { -1.40129846e-45f, -0.0f, -1.0f, -0.0f, -0.0f },
  { 1e30f, 1e30f, 1e30f, 1e30f, 1e30f },
};

/* The rounding modes from <fenv.h>, in the order the outer loop of CHECK_MODES_ visits them. Index
   m must mean the same mode in mode_names and rndi_column. For example, m = 1 is FE_DOWNWARD,
   whose names entry is "down" and whose vrndi column is 2. If fesetround rejects a mode, the whole
   test returns 1 before that mode's first call. After each call the mode goes back to
   FE_TONEAREST, so the comparison and the messages always run in the default mode. */
static const int modes[4] = { FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO };
/* Used only in the failure and cannot-switch messages, indexed by the same m as modes. It must
   stay in step with that array: a reordering there without one here would blame the wrong mode in
   the log, though the check itself would not change. */
static const char *const mode_names[4] = { "to nearest", "down", "up", "toward zero" };
/* the column vrndi follows in each mode */
static const int rndi_column[4] = { 4, 2, 3, 1 };

/* Every lane of a vector sees every row: lane i of call k holds row
 * (k + i) % ROWS_. */
#define DEFINE_ROUND_(name, fn, F, load, store)                            \
  static __attribute__((__noinline__)) void                                \
  name(const F *in, F *out) {                                              \
    store(out, fn(load(in)));                                              \
  }
/* Each wrapper loads a whole vector from in, applies one rounding function and stores the whole
   result to out. The 64-bit forms take 2 float32 or 1 float64 lane, and the q forms take 4 or 2.
   The N given to the matching DEFINE_TEST_ line must equal that lane count, because in and out are
   sized by N. For vrndi the wrapper body is the only place where the mode set around the call
   decides the result. For the other functions the mode should make no difference. */
DEFINE_ROUND_(call_vrnd_f32, quarn_vrnd_f32, quarn_float32, quarn_vld1_f32, quarn_vst1_f32)
DEFINE_ROUND_(call_vrnd_f64, quarn_vrnd_f64, quarn_float64, quarn_vld1_f64, quarn_vst1_f64)
DEFINE_ROUND_(call_vrndq_f32, quarn_vrndq_f32, quarn_float32, quarn_vld1q_f32, quarn_vst1q_f32)
DEFINE_ROUND_(call_vrndq_f64, quarn_vrndq_f64, quarn_float64, quarn_vld1q_f64, quarn_vst1q_f64)
DEFINE_ROUND_(call_vrndm_f32, quarn_vrndm_f32, quarn_float32, quarn_vld1_f32, quarn_vst1_f32)
DEFINE_ROUND_(call_vrndm_f64, quarn_vrndm_f64, quarn_float64, quarn_vld1_f64, quarn_vst1_f64)
DEFINE_ROUND_(call_vrndmq_f32, quarn_vrndmq_f32, quarn_float32, quarn_vld1q_f32, quarn_vst1q_f32)
DEFINE_ROUND_(call_vrndmq_f64, quarn_vrndmq_f64, quarn_float64, quarn_vld1q_f64, quarn_vst1q_f64)
DEFINE_ROUND_(call_vrndp_f32, quarn_vrndp_f32, quarn_float32, quarn_vld1_f32, quarn_vst1_f32)
DEFINE_ROUND_(call_vrndp_f64, quarn_vrndp_f64, quarn_float64, quarn_vld1_f64, quarn_vst1_f64)
DEFINE_ROUND_(call_vrndpq_f32, quarn_vrndpq_f32, quarn_float32, quarn_vld1q_f32, quarn_vst1q_f32)
DEFINE_ROUND_(call_vrndpq_f64, quarn_vrndpq_f64, quarn_float64, quarn_vld1q_f64, quarn_vst1q_f64)
DEFINE_ROUND_(call_vrndn_f32, quarn_vrndn_f32, quarn_float32, quarn_vld1_f32, quarn_vst1_f32)
DEFINE_ROUND_(call_vrndn_f64, quarn_vrndn_f64, quarn_float64, quarn_vld1_f64, quarn_vst1_f64)
DEFINE_ROUND_(call_vrndnq_f32, quarn_vrndnq_f32, quarn_float32, quarn_vld1q_f32, quarn_vst1q_f32)
DEFINE_ROUND_(call_vrndnq_f64, quarn_vrndnq_f64, quarn_float64, quarn_vld1q_f64, quarn_vst1q_f64)
DEFINE_ROUND_(call_vrndi_f32, quarn_vrndi_f32, quarn_float32, quarn_vld1_f32, quarn_vst1_f32)
DEFINE_ROUND_(call_vrndi_f64, quarn_vrndi_f64, quarn_float64, quarn_vld1_f64, quarn_vst1_f64)
DEFINE_ROUND_(call_vrndiq_f32, quarn_vrndiq_f32, quarn_float32, quarn_vld1q_f32, quarn_vst1q_f32)
DEFINE_ROUND_(call_vrndiq_f64, quarn_vrndiq_f64, quarn_float64, quarn_vld1q_f64, quarn_vst1q_f64)
#undef DEFINE_ROUND_

/* Runs call in every mode over every row; column -1 asks for the column of
 * vrndi in that mode.  Lanes compare as bits. */
#define CHECK_MODES_(call, F, U, N, rows, column, helper)                                    \
  int failed = 0;                                                                            \
  for (int m = 0; m < 4; m++) {                                                              \
    const int col = (column) < 0 ? rndi_column[m] : (column);                                \
    for (size_t k = 0; k < ROWS_; k++) {                                                     \
      volatile F box;                                                                        \
      F in[N], out[N], want[N];                                                              \
      U out_bits[N], want_bits[N];                                                           \
      for (size_t i = 0; i < N; i++) {                                                       \
        box = rows[(k + i) % ROWS_][0];                                                      \
        in[i] = box;                                                                         \
        want[i] = rows[(k + i) % ROWS_][col];                                                \
      }                                                                                      \
      if (fesetround(modes[m]) != 0) {                                                       \
        quarn_test_debug_printf_("  cannot switch to rounding %s\n", mode_names[m]);         \
        return 1;                                                                            \
      }                                                                                      \
      call(in, out);                                                                         \
      fesetround(FE_TONEAREST);                                                              \
      memcpy(out_bits, out, sizeof(out_bits));                                               \
      memcpy(want_bits, want, sizeof(want_bits));                                            \
      if (helper(N, out_bits, want_bits, __FILE__, __LINE__, "r", "expected")) {             \
        quarn_test_debug_printf_("  " #call " rounding %s, rows from %zu\n", mode_names[m], k); \
        failed = 1;                                                                          \
      }                                                                                      \
    }                                                                                        \
  }                                                                                          \
  return failed

#define DEFINE_TEST_(test, call, F, U, N, rows, column, helper)  \
  static int                                                     \
  test(void) {                                                   \
    CHECK_MODES_(call, F, U, N, rows, column, helper);           \
  }
DEFINE_TEST_(test_quarn_vrnd_f32, call_vrnd_f32, quarn_float32, uint32_t, 2, rows_f32, 1, quarn_assert_equal_vu32_)
DEFINE_TEST_(test_quarn_vrnd_f64, call_vrnd_f64, quarn_float64, uint64_t, 1, rows_f64, 1, quarn_assert_equal_vu64_)
DEFINE_TEST_(test_quarn_vrndq_f32, call_vrndq_f32, quarn_float32, uint32_t, 4, rows_f32, 1, quarn_assert_equal_vu32_)
DEFINE_TEST_(test_quarn_vrndq_f64, call_vrndq_f64, quarn_float64, uint64_t, 2, rows_f64, 1, quarn_assert_equal_vu64_)
DEFINE_TEST_(test_quarn_vrndm_f32, call_vrndm_f32, quarn_float32, uint32_t, 2, rows_f32, 2, quarn_assert_equal_vu32_)
DEFINE_TEST_(test_quarn_vrndm_f64, call_vrndm_f64, quarn_float64, uint64_t, 1, rows_f64, 2, quarn_assert_equal_vu64_)
DEFINE_TEST_(test_quarn_vrndmq_f32, call_vrndmq_f32, quarn_float32, uint32_t, 4, rows_f32, 2, quarn_assert_equal_vu32_)
DEFINE_TEST_(test_quarn_vrndmq_f64, call_vrndmq_f64, quarn_float64, uint64_t, 2, rows_f64, 2, quarn_assert_equal_vu64_)
DEFINE_TEST_(test_quarn_vrndp_f32, call_vrndp_f32, quarn_float32, uint32_t, 2, rows_f32, 3, quarn_assert_equal_vu32_)
DEFINE_TEST_(test_quarn_vrndp_f64, call_vrndp_f64, quarn_float64, uint64_t, 1, rows_f64, 3, quarn_assert_equal_vu64_)
DEFINE_TEST_(test_quarn_vrndpq_f32, call_vrndpq_f32, quarn_float32, uint32_t, 4, rows_f32, 3, quarn_assert_equal_vu32_)
DEFINE_TEST_(test_quarn_vrndpq_f64, call_vrndpq_f64, quarn_float64, uint64_t, 2, rows_f64, 3, quarn_assert_equal_vu64_)
DEFINE_TEST_(test_quarn_vrndn_f32, call_vrndn_f32, quarn_float32, uint32_t, 2, rows_f32, 4, quarn_assert_equal_vu32_)
DEFINE_TEST_(test_quarn_vrndn_f64, call_vrndn_f64, quarn_float64, uint64_t, 1, rows_f64, 4, quarn_assert_equal_vu64_)
DEFINE_TEST_(test_quarn_vrndnq_f32, call_vrndnq_f32, quarn_float32, uint32_t, 4, rows_f32, 4, quarn_assert_equal_vu32_)
DEFINE_TEST_(test_quarn_vrndnq_f64, call_vrndnq_f64, quarn_float64, uint64_t, 2, rows_f64, 4, quarn_assert_equal_vu64_)
DEFINE_TEST_(test_quarn_vrndi_f32, call_vrndi_f32, quarn_float32, uint32_t, 2, rows_f32, -1, quarn_assert_equal_vu32_)
DEFINE_TEST_(test_quarn_vrndi_f64, call_vrndi_f64, quarn_float64, uint64_t, 1, rows_f64, -1, quarn_assert_equal_vu64_)
DEFINE_TEST_(test_quarn_vrndiq_f32, call_vrndiq_f32, quarn_float32, uint32_t, 4, rows_f32, -1, quarn_assert_equal_vu32_)
DEFINE_TEST_(test_quarn_vrndiq_f64, call_vrndiq_f64, quarn_float64, uint64_t, 2, rows_f64, -1, quarn_assert_equal_vu64_)
#undef DEFINE_TEST_
#undef CHECK_MODES_

static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vrnd_f32, "vrnd_f32" },
  { test_quarn_vrnd_f64, "vrnd_f64" },
  { test_quarn_vrndq_f32, "vrndq_f32" },
  { test_quarn_vrndq_f64, "vrndq_f64" },
  { test_quarn_vrndm_f32, "vrndm_f32" },
  { test_quarn_vrndm_f64, "vrndm_f64" },
  { test_quarn_vrndmq_f32, "vrndmq_f32" },
  { test_quarn_vrndmq_f64, "vrndmq_f64" },
  { test_quarn_vrndp_f32, "vrndp_f32" },
  { test_quarn_vrndp_f64, "vrndp_f64" },
  { test_quarn_vrndpq_f32, "vrndpq_f32" },
  { test_quarn_vrndpq_f64, "vrndpq_f64" },
  { test_quarn_vrndn_f32, "vrndn_f32" },
  { test_quarn_vrndn_f64, "vrndn_f64" },
  { test_quarn_vrndnq_f32, "vrndnq_f32" },
  { test_quarn_vrndnq_f64, "vrndnq_f64" },
  { test_quarn_vrndi_f32, "vrndi_f32" },
  { test_quarn_vrndi_f64, "vrndi_f64" },
  { test_quarn_vrndiq_f32, "vrndiq_f32" },
  { test_quarn_vrndiq_f64, "vrndiq_f64" },
};

#include "test/arm/neon/test-neon-footer.h"
