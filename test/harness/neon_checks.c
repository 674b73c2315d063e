/* The NEON vector checks, with their output kept in neon_checks.stdout and
 * .stderr.  A check writes out both vectors and names just the first lane
 * that differs, numbered as quarn numbers lanes (memory order, lane 0
 * first, native host vector types included), printed as its lane type and
 * with the operand texts as the caller wrote them.  The arrays below hold
 * 1, 2, 3 ... in memory order; "changed" departs from them in two lanes (3
 * and 5 with 8 or more lanes, 1 and 3 with 32-bit lanes, 0 and 1 with
 * 64-bit ones), and each check reports only the first.  Float checks
 * accept a difference within 0.1 (1.0 against 1.05, which makes the 32-bit
 * float checks fail at lane 1), NaN against NaN and infinity against
 * infinity, and fail past that. */
#include "test/arm/neon/test-neon.h"
#include "quarn/arm/neon/ld1.h"

/* The last lane, INT8_MIN, is the same in both arrays, and only the 16-lane checks load it. */
static const int8_t s8_lanes[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, INT8_MIN };
/* The 8-lane loads take bytes 0 to 7, so both changed lanes, -4 at 3 and 66 at 5, fall within
   them. */
static const int8_t s8_changed[] = { 1, 2, 3, -4, 5, 66, 7, 8, 9, 10, 11, 12, 13, 14, 15, INT8_MIN };
static const int16_t s16_lanes[] = { 1, 2, 3, 4, 5, 6, 7, 8 };
/* Lane 3 is INT16_MIN (-32768) against 4. */
static const int16_t s16_changed[] = { 1, 2, 3, INT16_MIN, 5, 66, 7, 8 };
static const int32_t s32_lanes[] = { 1, 2, 3, 4 };
/* The 2-lane loads see only lanes 0 and 1, so they meet -2 and never INT32_MIN. */
static const int32_t s32_changed[] = { 1, -2, 3, INT32_MIN };
static const int64_t s64_lanes[] = { 1, 2 };
/* Both lanes differ, at the two extremes, so the one-lane check sees its only lane differ. */
static const int64_t s64_changed[] = { INT64_MIN, INT64_MAX };
static const uint8_t u8_lanes[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
/* UINT8_MAX should print as 255 in an unsigned lane. */
static const uint8_t u8_changed[] = { 1, 2, 3, UINT8_MAX, 5, 66, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
static const uint16_t u16_lanes[] = { 1, 2, 3, 4, 5, 6, 7, 8 };
static const uint16_t u16_changed[] = { 1, 2, 3, UINT16_MAX, 5, 66, 7, 8 };
static const uint32_t u32_lanes[] = { 1, 2, 3, 4 };
/* 0x80000000 is 2147483648 as unsigned, the value with only the top bit set. */
static const uint32_t u32_changed[] = { 1, UINT32_MAX, 3, 0x80000000U };
static const uint64_t u64_lanes[] = { 1, 2 };
static const uint64_t u64_changed[] = { UINT64_MAX, UINT64_C(0x8000000000000000) };
static const quarn_float32 f32_lanes[] = { 1.0f, 2.0f, 3.0f, 4.0f };
/* Lane 0 is 0.05 away and passes, lane 1 is 0.25 away and is the first failure, and lane 3 is 0.5
   away. */
static const quarn_float32 f32_changed[] = { 1.05f, 2.25f, 3.0f, 4.5f };
static const quarn_float64 f64_lanes[] = { 1.0, 2.0 };
/* Both lanes are at least 0.25 away, so the 64-bit float checks already fail at lane 0. */
static const quarn_float64 f64_changed[] = { 1.25, 2.5 };
/* Against f32_same each lane is accepted: two are 0.05 away, and then come NaN with NaN and
   infinity with infinity. */
static const quarn_float32 f32_close[] = { 1.05f, 1.95f, NAN, INFINITY };
static const quarn_float32 f32_same[] = { 1.0f, 2.0f, NAN, INFINITY };
/* 0.05 away, then negative infinity against itself. */
static const quarn_float64 f64_close[] = { 1.05, -INFINITY };
static const quarn_float64 f64_same[] = { 1.0, -INFINITY };

static int
test_fail_i8x8(void) {
  /* Reports lane 3, 4 against -4, printed as signed 8-bit. */
  quarn_test_arm_neon_assert_equal_i8x8(quarn_vld1_s8(s8_lanes), quarn_vld1_s8(s8_changed));
  return 0;
}

static int
test_fail_i16x4(void) {
  /* Four 16-bit lanes: lane 3, 4 against -32768. */
  quarn_test_arm_neon_assert_equal_i16x4(quarn_vld1_s16(s16_lanes), quarn_vld1_s16(s16_changed));
  return 0;
}

static int
test_fail_i32x2(void) {
  /* Two lanes: lane 1, 2 against -2. */
  quarn_test_arm_neon_assert_equal_i32x2(quarn_vld1_s32(s32_lanes), quarn_vld1_s32(s32_changed));
  return 0;
}

static int
test_fail_i64x1(void) {
  /* The only lane: 1 against INT64_MIN. */
  quarn_test_arm_neon_assert_equal_i64x1(quarn_vld1_s64(s64_lanes), quarn_vld1_s64(s64_changed));
  return 0;
}

static int
test_fail_u8x8(void) {
  /* Lane 3, 4 against 255. */
  quarn_test_arm_neon_assert_equal_u8x8(quarn_vld1_u8(u8_lanes), quarn_vld1_u8(u8_changed));
  return 0;
}

static int
test_fail_u16x4(void) {
  quarn_test_arm_neon_assert_equal_u16x4(quarn_vld1_u16(u16_lanes), quarn_vld1_u16(u16_changed));
  return 0;
}

static int
test_fail_u32x2(void) {
  /* Lane 1, 2 against 4294967295. */
  quarn_test_arm_neon_assert_equal_u32x2(quarn_vld1_u32(u32_lanes), quarn_vld1_u32(u32_changed));
  return 0;
}

static int
test_fail_u64x1(void) {
  /* Lane 0, 1 against 18446744073709551615. */
  quarn_test_arm_neon_assert_equal_u64x1(quarn_vld1_u64(u64_lanes), quarn_vld1_u64(u64_changed));
  return 0;
}

static int
test_fail_f32x2(void) {
  /* Lane 0 passes at 0.05 away; lane 1, 2.0 against 2.25, fails. */
  quarn_test_arm_neon_assert_equal_f32x2(quarn_vld1_f32(f32_lanes), quarn_vld1_f32(f32_changed), 0.1f);
  return 0;
}

static int
test_fail_f64x1(void) {
  /* 1.0 against 1.25, 0.25 apart in the only lane. */
  quarn_test_arm_neon_assert_equal_f64x1(quarn_vld1_f64(f64_lanes), quarn_vld1_f64(f64_changed), 0.1);
  return 0;
}

static int
test_fail_i8x16(void) {
  /* All 16 lanes load, the matching INT8_MIN included, and lane 3 is still the first that differs. */
  quarn_test_arm_neon_assert_equal_i8x16(quarn_vld1q_s8(s8_lanes), quarn_vld1q_s8(s8_changed));
  return 0;
}

static int
test_fail_i16x8(void) {
  quarn_test_arm_neon_assert_equal_i16x8(quarn_vld1q_s16(s16_lanes), quarn_vld1q_s16(s16_changed));
  return 0;
}

static int
test_fail_i32x4(void) {
  /* Lane 3 (INT32_MIN) differs as well, but lane 1 comes first. */
  quarn_test_arm_neon_assert_equal_i32x4(quarn_vld1q_s32(s32_lanes), quarn_vld1q_s32(s32_changed));
  return 0;
}

static int
test_fail_i64x2(void) {
  /* Both lanes differ; lane 0 is the one named. */
  quarn_test_arm_neon_assert_equal_i64x2(quarn_vld1q_s64(s64_lanes), quarn_vld1q_s64(s64_changed));
  return 0;
}

static int
test_fail_u8x16(void) {
  quarn_test_arm_neon_assert_equal_u8x16(quarn_vld1q_u8(u8_lanes), quarn_vld1q_u8(u8_changed));
  return 0;
}

static int
test_fail_u16x8(void) {
  quarn_test_arm_neon_assert_equal_u16x8(quarn_vld1q_u16(u16_lanes), quarn_vld1q_u16(u16_changed));
  return 0;
}

static int
test_fail_u32x4(void) {
  quarn_test_arm_neon_assert_equal_u32x4(quarn_vld1q_u32(u32_lanes), quarn_vld1q_u32(u32_changed));
  return 0;
}

static int
test_fail_u64x2(void) {
  quarn_test_arm_neon_assert_equal_u64x2(quarn_vld1q_u64(u64_lanes), quarn_vld1q_u64(u64_changed));
  return 0;
}

static int
test_fail_f32x4(void) {
  /* Lane 3 (4.0 against 4.5) also fails, after lane 1. */
  quarn_test_arm_neon_assert_equal_f32x4(quarn_vld1q_f32(f32_lanes), quarn_vld1q_f32(f32_changed), 0.1f);
  return 0;
}

static int
test_fail_f64x2(void) {
  quarn_test_arm_neon_assert_equal_f64x2(quarn_vld1q_f64(f64_lanes), quarn_vld1q_f64(f64_changed), 0.1);
  return 0;
}

static int
test_pass_i8x16(void) {
  /* The same array on both sides, so no lane differs. */
  quarn_test_arm_neon_assert_equal_i8x16(quarn_vld1q_s8(s8_lanes), quarn_vld1q_s8(s8_lanes));
  return 0;
}

static int
test_pass_u64x1(void) {
  /* The extreme unsigned values compare equal to themselves. */
  quarn_test_arm_neon_assert_equal_u64x1(quarn_vld1_u64(u64_changed), quarn_vld1_u64(u64_changed));
  return 0;
}

static int
test_pass_f32x4(void) {
  /* Only the NaN and infinity lanes hold the same value on both sides; the other two pass through
     the 0.1 tolerance, 0.05 away each. */
  quarn_test_arm_neon_assert_equal_f32x4(quarn_vld1q_f32(f32_same), quarn_vld1q_f32(f32_close), 0.1f);
  return 0;
}

static int
test_pass_f64x2(void) {
  /* 1.0 against 1.05 falls within 0.1, and -INFINITY meets itself. */
  quarn_test_arm_neon_assert_equal_f64x2(quarn_vld1q_f64(f64_same), quarn_vld1q_f64(f64_close), 0.1);
  return 0;
}

static int
test_pass_f32x2(void) {
  /* Starting 2 lanes in loads only the NaN and infinity lanes, so this two-lane check rests on
     those special-value rules alone. */
  quarn_test_arm_neon_assert_equal_f32x2(quarn_vld1_f32(f32_same + 2), quarn_vld1_f32(f32_close + 2), 0.1f);
  return 0;
}

static const test_suite_entry test_suite_tests[] = {
  { test_fail_i8x8, "fail_i8x8" },
  { test_fail_i16x4, "fail_i16x4" },
  { test_fail_i32x2, "fail_i32x2" },
  { test_fail_i64x1, "fail_i64x1" },
  { test_fail_u8x8, "fail_u8x8" },
  { test_fail_u16x4, "fail_u16x4" },
  { test_fail_u32x2, "fail_u32x2" },
  { test_fail_u64x1, "fail_u64x1" },
  { test_fail_f32x2, "fail_f32x2" },
  { test_fail_f64x1, "fail_f64x1" },
  { test_fail_i8x16, "fail_i8x16" },
  { test_fail_i16x8, "fail_i16x8" },
  { test_fail_i32x4, "fail_i32x4" },
  { test_fail_i64x2, "fail_i64x2" },
  { test_fail_u8x16, "fail_u8x16" },
  { test_fail_u16x8, "fail_u16x8" },
  { test_fail_u32x4, "fail_u32x4" },
  { test_fail_u64x2, "fail_u64x2" },
  { test_fail_f32x4, "fail_f32x4" },
  { test_fail_f64x2, "fail_f64x2" },
  { test_pass_i8x16, "pass_i8x16" },
  { test_pass_u64x1, "pass_u64x1" },
  { test_pass_f32x4, "pass_f32x4" },
  { test_pass_f64x2, "pass_f64x2" },
  { test_pass_f32x2, "pass_f32x2" },
};

#include "test/test-footer.h"
