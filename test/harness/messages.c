/* Every message format of the assertion helpers, recorded in
 * messages.stderr: each test but the last fails on purpose at a known lane,
 * so its one diagnostic line shows the conversions of its lane type. */
#include "test/test.h"

static int
test_quarn_vu8(void) {
  /* Lanes 0 and 1 match; lane 2 (255 against 0) is the first to differ, and lane 3 (0 against 9)
     differs too. */
  static const uint8_t r[4] = { 1, 2, 255, 0 };
  static const uint8_t e[4] = { 1, 2, 0, 9 };
  quarn_assert_equal_vu8(4, r, e);
  return 0;
}

static int
test_quarn_vi16(void) {
  /* The two ends of int16_t, -32768 against 32767, in lane 0. */
  static const int16_t r[2] = { INT16_MIN, 0 };
  static const int16_t e[2] = { INT16_MAX, 0 };
  quarn_assert_equal_vi16(2, r, e);
  return 0;
}

static int
test_quarn_vu16(void) {
  /* Lane 1 holds 65535 against 0, bits that would read -1 if taken as signed. */
  static const uint16_t r[2] = { 7, UINT16_MAX };
  static const uint16_t e[2] = { 7, 0 };
  quarn_assert_equal_vu16(2, r, e);
  return 0;
}

static int
test_quarn_vi32(void) {
  /* -2147483648 against -1 in the only lane. */
  static const int32_t r[1] = { INT32_MIN };
  static const int32_t e[1] = { -1 };
  quarn_assert_equal_vi32(1, r, e);
  return 0;
}

static int
test_quarn_vu32(void) {
  /* 4294967295 against 1; a signed conversion of the same bits would print -1. */
  static const uint32_t r[1] = { UINT32_MAX };
  static const uint32_t e[1] = { 1 };
  quarn_assert_equal_vu32(1, r, e);
  return 0;
}

static int
test_quarn_vi64(void) {
  /* Lane 0 matches; lane 1 sets INT64_MIN against INT64_MAX. */
  static const int64_t r[2] = { 0, INT64_MIN };
  static const int64_t e[2] = { 0, INT64_MAX };
  quarn_assert_equal_vi64(2, r, e);
  return 0;
}

static int
test_quarn_vu64(void) {
  /* UINT64_MAX against 2^63, both above INT64_MAX, so only an unsigned 64-bit conversion prints
     them as written. */
  static const uint64_t r[1] = { UINT64_MAX };
  static const uint64_t e[1] = { UINT64_C(0x8000000000000000) };
  quarn_assert_equal_vu64(1, r, e);
  return 0;
}

static int
test_quarn_vf32(void) {
  /* Lane 0 differs by zero (0.0 against -0.0), within 0.1; lane 1 is 0.75 away, beyond it; lane 2
     puts NaN against 1.0. */
  static const quarn_float32 r[3] = { 0.0f, 1.5f, NAN };
  static const quarn_float32 e[3] = { -0.0f, 2.25f, 1.0f };
  quarn_assert_equal_vf32(3, r, e, 0.1f);
  return 0;
}

static int
test_quarn_vf64(void) {
  /* Lane 0 is 0.05 away, within 0.1; lane 1, -1.5 against 2.25, is 3.75 apart. */
  static const quarn_float64 r[2] = { 1.0, -1.5 };
  static const quarn_float64 e[2] = { 1.05, 2.25 };
  quarn_assert_equal_vf64(2, r, e, 0.1);
  return 0;
}

static int
test_quarn_i8(void) {
  /* -128 against -1. */
  int8_t r = INT8_MIN;
  quarn_assert_equal_i8(r, INT8_C(-1));
  return 0;
}

static int
test_quarn_u8(void) {
  uint8_t r = UINT8_MAX;
  /* 255 against 65. */
  quarn_assert_equal_u8(r, 65);
  return 0;
}

static int
test_quarn_i16(void) {
  int16_t r = -2;
  quarn_assert_equal_i16(r, INT16_MIN);
  return 0;
}

static int
test_quarn_u16(void) {
  uint16_t r = 65535;
  quarn_assert_equal_u16(r, 1);
  return 0;
}

static int
test_quarn_i32(void) {
  int32_t r = INT32_MAX;
  quarn_assert_equal_i32(r, 0);
  return 0;
}

static int
test_quarn_u32(void) {
  /* 4000000000 lies above INT32_MAX, so it prints as written only through an unsigned conversion. */
  uint32_t r = 4000000000u;
  quarn_assert_equal_u32(r, 3);
  return 0;
}

static int
test_quarn_i64(void) {
  int64_t r = INT64_MIN;
  quarn_assert_equal_i64(r, 0);
  return 0;
}

static int
test_quarn_u64(void) {
  uint64_t r = UINT64_MAX;
  quarn_assert_equal_u64(r, 0);
  return 0;
}

static int
test_quarn_i(void) {
  int r = -7;
  quarn_assert_equal_i(r, 7);
  return 0;
}

static int
test_quarn_f32(void) {
  quarn_float32 r = 1.5f;
  quarn_assert_equal_f32(r, 2.25f, 0.1f);
  return 0;
}

static int
test_quarn_f64(void) {
  /* Negative infinity against 0.0: the difference is infinite, beyond any tolerance. */
  quarn_float64 r = -INFINITY;
  quarn_assert_equal_f64(r, 0.0, 0.1);
  return 0;
}

/* An empty lane array has no lane to differ. */
static int
test_quarn_empty(void) {
  /* Each array holds one lane, so both pointers stay valid; only the count of 0 keeps 1 and 2 from
     being compared. */
  static const int32_t r[1] = { 1 };
  static const int32_t e[1] = { 2 };
  quarn_assert_equal_vi32(0, r, e);
  return 0;
}

/* Every entry but the last, empty, is meant to fail. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vu8, "vu8" },
  { test_quarn_vi16, "vi16" },
  { test_quarn_vu16, "vu16" },
  { test_quarn_vi32, "vi32" },
  { test_quarn_vu32, "vu32" },
  { test_quarn_vi64, "vi64" },
  { test_quarn_vu64, "vu64" },
  { test_quarn_vf32, "vf32" },
  { test_quarn_vf64, "vf64" },
  { test_quarn_i8, "i8" },
  { test_quarn_u8, "u8" },
  { test_quarn_i16, "i16" },
  { test_quarn_u16, "u16" },
  { test_quarn_i32, "i32" },
  { test_quarn_u32, "u32" },
  { test_quarn_i64, "i64" },
  { test_quarn_u64, "u64" },
  { test_quarn_i, "i" },
  { test_quarn_f32, "f32" },
  { test_quarn_f64, "f64" },
  { test_quarn_empty, "empty" },
};

#include "test/test-footer.h"
