/* Shifts right by a count no instruction can encode.  quarn takes such a
 * count as the nearest one in range: 0, -1 and INT_MIN shift by 1; the
 * width plus one, 255, 256 and INT_MAX shift by the full width.  The count
 * arrives at run time, so the clamp itself runs (and, in the sanitizer
 * build, any overflow or oversized shift on its way would stop the
 * program); the native and emulated builds must give the same lanes.
 *
 * Each test has one input and its two results worked out by hand: shifted
 * by 1 (round towards minus infinity for signed lanes) and by the full
 * width (every bit the sign, or 0). */
#include <limits.h>

#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/shr_n.h"
#include "test/arm/neon/test-neon.h"

/* Rows before FIRST_HIGH_ act as 1, the rest as the lane width. */
#define FIRST_HIGH_ 4
#define N_COUNTS_ 9

/* Count i of the table for lanes of `width` bits, read through a volatile
 * object so that the compiler cannot fold it into the call. */
static int
count_at(size_t i, int width) {
  static volatile int box;
  const int counts[N_COUNTS_] = { 1, 0, -1, INT_MIN, width, width + 1, 255, 256, INT_MAX };
  box = counts[i];
  return box;
}

/* Runs fn on a for every count: rows before FIRST_HIGH_ must give by_1,
 * the rest by_w.  On a difference it names the first lane that differs and
 * the count, and carries on, so the sanitizer sees every count. */
#define CHECK_COUNTS_(fn, E, N, width, load, store, helper)                       \
  int failed = 0;                                                                 \
  for (size_t i = 0; i < N_COUNTS_; i++) {                                        \
    const int n = count_at(i, width);                                             \
    E r[N];                                                                       \
    store(r, fn(load(a), n));                                                     \
    if (helper(N, r, i < FIRST_HIGH_ ? by_1 : by_w, __FILE__, __LINE__, "r",     \
               i < FIRST_HIGH_ ? "by_1" : "by_w")) {                             \
      quarn_test_debug_printf_("  " #fn "(a, %d)\n", n);                          \
      failed = 1;                                                                 \
    }                                                                             \
  }                                                                               \
  return failed

static int
test_quarn_vshr_n_s64(void) {
  static const int64_t a[1] = { -3 };
  static const int64_t by_1[1] = { -2 };
  static const int64_t by_w[1] = { -1 };
  CHECK_COUNTS_(quarn_vshr_n_s64, int64_t, 1, 64, quarn_vld1_s64, quarn_vst1_s64, quarn_assert_equal_vi64_);
}

static int
test_quarn_vshrq_n_s8(void) {
  static const int8_t a[16] = { INT8_MIN, -1, 0, 1, INT8_MAX, 64, -65, 37,
                                -2, 2, 100, -100, 15, -16, 126, -127 };
  static const int8_t by_1[16] = { -64, -1, 0, 0, 63, 32, -33, 18,
                                   -1, 1, 50, -50, 7, -8, 63, -64 };
  static const int8_t by_w[16] = { -1, -1, 0, 0, 0, 0, -1, 0,
                                   -1, 0, 0, -1, 0, -1, 0, -1 };
  CHECK_COUNTS_(quarn_vshrq_n_s8, int8_t, 16, 8, quarn_vld1q_s8, quarn_vst1q_s8, quarn_assert_equal_vi8_);
}

static int
test_quarn_vshrq_n_s16(void) {
  static const int16_t a[8] = { INT16_MIN, -1, 0, 1, INT16_MAX, 16384, -16385, 12345 };
  static const int16_t by_1[8] = { -16384, -1, 0, 0, 16383, 8192, -8193, 6172 };
  static const int16_t by_w[8] = { -1, -1, 0, 0, 0, 0, -1, 0 };
  CHECK_COUNTS_(quarn_vshrq_n_s16, int16_t, 8, 16, quarn_vld1q_s16, quarn_vst1q_s16, quarn_assert_equal_vi16_);
}

static int
test_quarn_vshrq_n_s32(void) {
  static const int32_t a[4] = { INT32_MIN, -1, INT32_MAX, -1073741825 };
  static const int32_t by_1[4] = { -1073741824, -1, 1073741823, -536870913 };
  static const int32_t by_w[4] = { -1, -1, 0, -1 };
  CHECK_COUNTS_(quarn_vshrq_n_s32, int32_t, 4, 32, quarn_vld1q_s32, quarn_vst1q_s32, quarn_assert_equal_vi32_);
}

static int
test_quarn_vshrq_n_s64(void) {
  static const int64_t a[2] = { INT64_MIN, INT64_MAX };
  static const int64_t by_1[2] = { INT64_C(-4611686018427387904), INT64_C(4611686018427387903) };
  static const int64_t by_w[2] = { -1, 0 };
  CHECK_COUNTS_(quarn_vshrq_n_s64, int64_t, 2, 64, quarn_vld1q_s64, quarn_vst1q_s64, quarn_assert_equal_vi64_);
}

static int
test_quarn_vshrq_n_u16(void) {
  static const uint16_t a[8] = { UINT16_MAX, 32768, 1, 0, 4660, 3, 32767, 2 };
  static const uint16_t by_1[8] = { 32767, 16384, 0, 0, 2330, 1, 16383, 1 };
  static const uint16_t by_w[8] = { 0, 0, 0, 0, 0, 0, 0, 0 };
  CHECK_COUNTS_(quarn_vshrq_n_u16, uint16_t, 8, 16, quarn_vld1q_u16, quarn_vst1q_u16, quarn_assert_equal_vu16_);
}

static int
test_quarn_vshrq_n_u32(void) {
  static const uint32_t a[4] = { UINT32_MAX, 2147483648U, 1, 3 };
  static const uint32_t by_1[4] = { 2147483647, 1073741824, 0, 1 };
  static const uint32_t by_w[4] = { 0, 0, 0, 0 };
  CHECK_COUNTS_(quarn_vshrq_n_u32, uint32_t, 4, 32, quarn_vld1q_u32, quarn_vst1q_u32, quarn_assert_equal_vu32_);
}

static int
test_quarn_vshrq_n_u64(void) {
  static const uint64_t a[2] = { UINT64_MAX, 3 };
  static const uint64_t by_1[2] = { UINT64_C(9223372036854775807), 1 };
  static const uint64_t by_w[2] = { 0, 0 };
  CHECK_COUNTS_(quarn_vshrq_n_u64, uint64_t, 2, 64, quarn_vld1q_u64, quarn_vst1q_u64, quarn_assert_equal_vu64_);
}

#undef CHECK_COUNTS_

static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vshr_n_s64, "vshr_n_s64" },
  { test_quarn_vshrq_n_s8, "vshrq_n_s8" },
  { test_quarn_vshrq_n_s16, "vshrq_n_s16" },
  { test_quarn_vshrq_n_s32, "vshrq_n_s32" },
  { test_quarn_vshrq_n_s64, "vshrq_n_s64" },
  { test_quarn_vshrq_n_u16, "vshrq_n_u16" },
  { test_quarn_vshrq_n_u32, "vshrq_n_u32" },
  { test_quarn_vshrq_n_u64, "vshrq_n_u64" },
};

#include "test/arm/neon/test-neon-footer.h"
