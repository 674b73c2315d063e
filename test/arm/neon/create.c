/* Create: the 64 bits of a as a vector, lane 0 in the least significant bits;
 * compared bit for bit through the u64 view (f64 with the float check). */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/create.h"
#include "quarn/arm/neon/reinterpret.h"
#include "test/arm/neon/test-neon.h"

static int
test_quarn_vcreate_s8(void) {
  /* One static const table per test keeps the rows in read-only storage, built once instead of on
     every call; each row pairs an input with its expected 64-bit image. */
  static const struct {
    /* a is passed unchanged to quarn_vcreate_s8 as the whole 64-bit payload of the vector. */
    uint64_t a;
    /* r is a one-element array so quarn_vld1_u64 can load it through a pointer; each r is just a
       written in decimal, for example 0x0807060504030201 is 578437695752307201. */
    uint64_t r[1];
  } test_vec[] = {
    /* tools/gen/gen.sh neon create vcreate_s8 --seed 1 --rows 8 */
    { UINT64_C(0x0807060504030201),
      { UINT64_C(578437695752307201) } },
    { UINT64_C(0x7fc00001ffc00000),
      { UINT64_C(9205357646931034112) } },
    { UINT64_C(0x8000000000000000),
      { UINT64_C(9223372036854775808) } },
    { UINT64_C(0x7ff0000000000001),
      { UINT64_C(9218868437227405313) } },
    { UINT64_C(0x910a2dec89025cc1),
      { UINT64_C(10451216379200822465) } },
    { UINT64_C(0xbeeb8da1658eec67),
      { UINT64_C(13757245211066428519) } },
    { UINT64_C(0xf893a2eefb32555e),
      { UINT64_C(17911839290282890590) } },
    { UINT64_C(0x71c18690ee42c90b),
      { UINT64_C(8196980753821780235) } },
  };

  /* The bound comes from the table size, eight rows here, so rows can be added or dropped without
     changing the loop. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int8x8_t r = quarn_vcreate_s8(test_vec[i].a);
    /* Reinterpreting to u64 checks all eight lanes in one compare; for the first row, lane 0 must
       hold 0x01 and lane 7 must hold 0x08. */
    quarn_test_arm_neon_assert_equal_u64x1(quarn_vreinterpret_u64_s8(r), quarn_vld1_u64(test_vec[i].r));
  }
  /* Returns 0 once every row has been checked; the loop itself has no failure return. */
  return 0;
}

/* Same check for four 16-bit signed lanes; the rows match the s8 test because only the lane width
   changes, never the 64 bits. */
static int
test_quarn_vcreate_s16(void) {
  static const struct {
    uint64_t a;
    uint64_t r[1];
  } test_vec[] = {
    /* tools/gen/gen.sh neon create vcreate_s16 --seed 1 --rows 8 */
    { UINT64_C(0x0807060504030201),
      { UINT64_C(578437695752307201) } },
    { UINT64_C(0x7fc00001ffc00000),
      { UINT64_C(9205357646931034112) } },
    { UINT64_C(0x8000000000000000),
      { UINT64_C(9223372036854775808) } },
    { UINT64_C(0x7ff0000000000001),
      { UINT64_C(9218868437227405313) } },
    { UINT64_C(0x910a2dec89025cc1),
      { UINT64_C(10451216379200822465) } },
    { UINT64_C(0xbeeb8da1658eec67),
      { UINT64_C(13757245211066428519) } },
    { UINT64_C(0xf893a2eefb32555e),
      { UINT64_C(17911839290282890590) } },
    { UINT64_C(0x71c18690ee42c90b),
      { UINT64_C(8196980753821780235) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t r = quarn_vcreate_s16(test_vec[i].a);
    /* For 0x0807060504030201, lane 0 is 0x0201 and lane 3 is 0x0807; the u64 view compares all
       four lanes at once. */
    quarn_test_arm_neon_assert_equal_u64x1(quarn_vreinterpret_u64_s16(r), quarn_vld1_u64(test_vec[i].r));
  }
  return 0;
}

/* Same check for two 32-bit signed lanes, with the same rows as the narrower tests. */
static int
test_quarn_vcreate_s32(void) {
  static const struct {
    uint64_t a;
    uint64_t r[1];
  } test_vec[] = {
    /* tools/gen/gen.sh neon create vcreate_s32 --seed 1 --rows 8 */
    { UINT64_C(0x0807060504030201),
      { UINT64_C(578437695752307201) } },
    { UINT64_C(0x7fc00001ffc00000),
      { UINT64_C(9205357646931034112) } },
    { UINT64_C(0x8000000000000000),
      { UINT64_C(9223372036854775808) } },
    { UINT64_C(0x7ff0000000000001),
      { UINT64_C(9218868437227405313) } },
    { UINT64_C(0x910a2dec89025cc1),
      { UINT64_C(10451216379200822465) } },
    { UINT64_C(0xbeeb8da1658eec67),
      { UINT64_C(13757245211066428519) } },
    { UINT64_C(0xf893a2eefb32555e),
      { UINT64_C(17911839290282890590) } },
    { UINT64_C(0x71c18690ee42c90b),
      { UINT64_C(8196980753821780235) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t r = quarn_vcreate_s32(test_vec[i].a);
    /* For the first row, lane 0 is 0x04030201 and lane 1 is 0x08070605, which together rebuild a. */
    quarn_test_arm_neon_assert_equal_u64x1(quarn_vreinterpret_u64_s32(r), quarn_vld1_u64(test_vec[i].r));
  }
  return 0;
}

/* Here the vector has one 64-bit lane, so expected values are stored as int64_t and no reinterpret
   is needed. */
static int
test_quarn_vcreate_s64(void) {
  static const struct {
    uint64_t a;
    /* As int64_t the same bits read as two's-complement values: 0x8000000000000000 is INT64_MIN,
       and 0x910a2dec89025cc1 (10451216379200822465 unsigned) is 10451216379200822465 minus 2^64,
       which is -7995527694508729151. */
    int64_t r[1];
  } test_vec[] = {
    /* tools/gen/gen.sh neon create vcreate_s64 --seed 1 --rows 8 */
    { UINT64_C(0x0807060504030201),
      { INT64_C(578437695752307201) } },
    { UINT64_C(0x7fc00001ffc00000),
      { INT64_C(9205357646931034112) } },
    { UINT64_C(0x8000000000000000),
      { INT64_MIN } },
    { UINT64_C(0x7ff0000000000001),
      { INT64_C(9218868437227405313) } },
    { UINT64_C(0x910a2dec89025cc1),
      { INT64_C(-7995527694508729151) } },
    { UINT64_C(0xbeeb8da1658eec67),
      { INT64_C(-4689498862643123097) } },
    { UINT64_C(0xf893a2eefb32555e),
      { INT64_C(-534904783426661026) } },
    { UINT64_C(0x71c18690ee42c90b),
      { INT64_C(8196980753821780235) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int64x1_t r = quarn_vcreate_s64(test_vec[i].a);
    /* Both sides are one-lane signed vectors, so they are compared directly with the i64x1 assert. */
    quarn_test_arm_neon_assert_equal_i64x1(r, quarn_vld1_s64(test_vec[i].r));
  }
  return 0;
}

/* Unsigned eight-lane form; the bits are the same as in the s8 case, so its rows and expected
   values are the same. */
static int
test_quarn_vcreate_u8(void) {
  static const struct {
    uint64_t a;
    uint64_t r[1];
  } test_vec[] = {
    /* tools/gen/gen.sh neon create vcreate_u8 --seed 1 --rows 8 */
    { UINT64_C(0x0807060504030201),
      { UINT64_C(578437695752307201) } },
    { UINT64_C(0x7fc00001ffc00000),
      { UINT64_C(9205357646931034112) } },
    { UINT64_C(0x8000000000000000),
      { UINT64_C(9223372036854775808) } },
    { UINT64_C(0x7ff0000000000001),
      { UINT64_C(9218868437227405313) } },
    { UINT64_C(0x910a2dec89025cc1),
      { UINT64_C(10451216379200822465) } },
    { UINT64_C(0xbeeb8da1658eec67),
      { UINT64_C(13757245211066428519) } },
    { UINT64_C(0xf893a2eefb32555e),
      { UINT64_C(17911839290282890590) } },
    { UINT64_C(0x71c18690ee42c90b),
      { UINT64_C(8196980753821780235) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint8x8_t r = quarn_vcreate_u8(test_vec[i].a);
    /* Same single u64 compare as the signed byte test, so lane order is checked the same way. */
    quarn_test_arm_neon_assert_equal_u64x1(quarn_vreinterpret_u64_u8(r), quarn_vld1_u64(test_vec[i].r));
  }
  return 0;
}

/* Unsigned four-lane 16-bit form, checked through the same u64 view. */
static int
test_quarn_vcreate_u16(void) {
  static const struct {
    uint64_t a;
    uint64_t r[1];
  } test_vec[] = {
    /* tools/gen/gen.sh neon create vcreate_u16 --seed 1 --rows 8 */
    { UINT64_C(0x0807060504030201),
      { UINT64_C(578437695752307201) } },
    { UINT64_C(0x7fc00001ffc00000),
      { UINT64_C(9205357646931034112) } },
    { UINT64_C(0x8000000000000000),
      { UINT64_C(9223372036854775808) } },
    { UINT64_C(0x7ff0000000000001),
      { UINT64_C(9218868437227405313) } },
    { UINT64_C(0x910a2dec89025cc1),
      { UINT64_C(10451216379200822465) } },
    { UINT64_C(0xbeeb8da1658eec67),
      { UINT64_C(13757245211066428519) } },
    { UINT64_C(0xf893a2eefb32555e),
      { UINT64_C(17911839290282890590) } },
    { UINT64_C(0x71c18690ee42c90b),
      { UINT64_C(8196980753821780235) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x4_t r = quarn_vcreate_u16(test_vec[i].a);
    quarn_test_arm_neon_assert_equal_u64x1(quarn_vreinterpret_u64_u16(r), quarn_vld1_u64(test_vec[i].r));
  }
  return 0;
}

/* Unsigned two-lane 32-bit form, checked through the same u64 view. */
static int
test_quarn_vcreate_u32(void) {
  static const struct {
    uint64_t a;
    uint64_t r[1];
  } test_vec[] = {
    /* tools/gen/gen.sh neon create vcreate_u32 --seed 1 --rows 8 */
    { UINT64_C(0x0807060504030201),
      { UINT64_C(578437695752307201) } },
    { UINT64_C(0x7fc00001ffc00000),
      { UINT64_C(9205357646931034112) } },
    { UINT64_C(0x8000000000000000),
      { UINT64_C(9223372036854775808) } },
    { UINT64_C(0x7ff0000000000001),
      { UINT64_C(9218868437227405313) } },
    { UINT64_C(0x910a2dec89025cc1),
      { UINT64_C(10451216379200822465) } },
    { UINT64_C(0xbeeb8da1658eec67),
      { UINT64_C(13757245211066428519) } },
    { UINT64_C(0xf893a2eefb32555e),
      { UINT64_C(17911839290282890590) } },
    { UINT64_C(0x71c18690ee42c90b),
      { UINT64_C(8196980753821780235) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x2_t r = quarn_vcreate_u32(test_vec[i].a);
    quarn_test_arm_neon_assert_equal_u64x1(quarn_vreinterpret_u64_u32(r), quarn_vld1_u64(test_vec[i].r));
  }
  return 0;
}

/* a and r have the same type here, so each expected value is a itself. */
static int
test_quarn_vcreate_u64(void) {
  static const struct {
    uint64_t a;
    uint64_t r[1];
  } test_vec[] = {
    /* tools/gen/gen.sh neon create vcreate_u64 --seed 1 --rows 8 */
    { UINT64_C(0x0807060504030201),
      { UINT64_C(578437695752307201) } },
    { UINT64_C(0x7fc00001ffc00000),
      { UINT64_C(9205357646931034112) } },
    { UINT64_C(0x8000000000000000),
      { UINT64_C(9223372036854775808) } },
    { UINT64_C(0x7ff0000000000001),
      { UINT64_C(9218868437227405313) } },
    { UINT64_C(0x910a2dec89025cc1),
      { UINT64_C(10451216379200822465) } },
    { UINT64_C(0xbeeb8da1658eec67),
      { UINT64_C(13757245211066428519) } },
    { UINT64_C(0xf893a2eefb32555e),
      { UINT64_C(17911839290282890590) } },
    { UINT64_C(0x71c18690ee42c90b),
      { UINT64_C(8196980753821780235) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint64x1_t r = quarn_vcreate_u64(test_vec[i].a);
    /* The result is already a u64x1, so it is compared directly with no reinterpret. */
    quarn_test_arm_neon_assert_equal_u64x1(r, quarn_vld1_u64(test_vec[i].r));
  }
  return 0;
}

/* Two float lanes built from the bits of a; the expected values are kept as raw u64 rather than
   floats. */
static int
test_quarn_vcreate_f32(void) {
  static const struct {
    uint64_t a;
    uint64_t r[1];
  } test_vec[] = {
    /* tools/gen/gen.sh neon create vcreate_f32 --seed 1 --rows 8 */
    { UINT64_C(0x0807060504030201),
      { UINT64_C(578437695752307201) } },
    { UINT64_C(0x7fc00001ffc00000),
      { UINT64_C(9205357646931034112) } },
    { UINT64_C(0x8000000000000000),
      { UINT64_C(9223372036854775808) } },
    { UINT64_C(0x7ff0000000000001),
      { UINT64_C(9218868437227405313) } },
    { UINT64_C(0x910a2dec89025cc1),
      { UINT64_C(10451216379200822465) } },
    { UINT64_C(0xbeeb8da1658eec67),
      { UINT64_C(13757245211066428519) } },
    { UINT64_C(0xf893a2eefb32555e),
      { UINT64_C(17911839290282890590) } },
    { UINT64_C(0x71c18690ee42c90b),
      { UINT64_C(8196980753821780235) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float32x2_t r = quarn_vcreate_f32(test_vec[i].a);
    /* Comparing through the u64 view checks bits, so float rules such as -0.0 equalling 0.0 or NaN
       not equalling itself play no part in this test. */
    quarn_test_arm_neon_assert_equal_u64x1(quarn_vreinterpret_u64_f32(r), quarn_vld1_u64(test_vec[i].r));
  }
  return 0;
}

/* Unlike the other nine tests, this one keeps its expected values as doubles instead of raw bits. */
static int
test_quarn_vcreate_f64(void) {
  static const struct {
    uint64_t a;
    /* r is written as a double, for example the row with a = 0x8000000000000000 expects -0.0. */
    quarn_float64_t r[1];
  } test_vec[] = {
    /* tools/gen/gen.sh neon create vcreate_f64 --seed 1 --rows 8 */
    { UINT64_C(0x0807060504030201),
      { 5.447603722011605e-270 } },
    { UINT64_C(0x7fc00001ffc00000),
      { 2.2471207025195334e+307 } },
    { UINT64_C(0x8000000000000000),
      { -0.0 } },
    { UINT64_C(0x7ff0000000000001),
      { NAN } },
    { UINT64_C(0x910a2dec89025cc1),
      { -1.3813788577576056e-226 } },
    { UINT64_C(0xbeeb8da1658eec67),
      { -1.3138410553162166e-05 } },
    { UINT64_C(0xf893a2eefb32555e),
      { -6.639253718098869e+272 } },
    { UINT64_C(0x71c18690ee42c90b),
      { 9.129787520162203e+239 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_float64x1_t r = quarn_vcreate_f64(test_vec[i].a);
    /* This compare works on float values and passes a tolerance of 0.1, so it does not assert an
       exact bit match with a the way the u64 comparisons do. */
    quarn_test_arm_neon_assert_equal_f64x1(r, quarn_vld1_f64(test_vec[i].r), 0.1);
  }
  return 0;
}

/* Each entry pairs a test function with the name it is listed under; no function in this file
   reads the array, which is declared before the footer include. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vcreate_s8, "vcreate_s8" },
  { test_quarn_vcreate_s16, "vcreate_s16" },
  { test_quarn_vcreate_s32, "vcreate_s32" },
  { test_quarn_vcreate_s64, "vcreate_s64" },
  { test_quarn_vcreate_u8, "vcreate_u8" },
  { test_quarn_vcreate_u16, "vcreate_u16" },
  { test_quarn_vcreate_u32, "vcreate_u32" },
  { test_quarn_vcreate_u64, "vcreate_u64" },
  { test_quarn_vcreate_f32, "vcreate_f32" },
  { test_quarn_vcreate_f64, "vcreate_f64" },
};

#include "test/arm/neon/test-neon-footer.h"
