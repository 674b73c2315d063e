/* Widening multiplies by a scalar: products exact in the wide lanes. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/mull_n.h"
#include "test/arm/neon/test-neon.h"

/* Runs vmull_n_s16 on each row below and compares the four widened lanes with the stored int32
   products, then returns 0. */
static int
test_quarn_vmull_n_s16(void) {
  /* Rows pair four int16 lanes with one int16 scalar; the first row uses b = INT16_MIN, so -1*b =
     32768 and INT16_MIN*INT16_MIN = 1073741824, both outside int16 and representable only because
     the result lanes are wider. */
  static const struct {
    int16_t a[4];
    int16_t b;
    /* int32 is wide enough for any product here: the largest magnitude is (-32768)^2 = 2^30. */
    int32_t r[4];
  } test_vec[] = {
    /* tools/gen/gen.sh neon mull_n vmull_n_s16 --seed 1 --rows 8 */
    { { 0, -1, 1, INT16_MIN },
      INT16_MIN,
      { 0, 32768, -32768, 1073741824 } },
    { { INT16_MAX, -32767, 32766, 128 },
      INT16_MAX,
      { 1073676289, -1073676289, 1073643522, 4194176 } },
    { { -5017, -14069, 640, -31371 },
      INT16_MAX,
      { -164392039, -460998923, 20970880, -1027933557 } },
    { { -29698, 32766, -129, -21775 },
      25864,
      { -768109072, 847459824, -3336456, -563188600 } },
    { { 17564, 1708, -18697, -2133 },
      30602,
      { 537493528, 52268216, -572165594, -65274066 } },
    { { 256, -8164, -244, 21441 },
      256,
      { 65536, -2089984, -62464, 5488896 } },
    { { 10503, -78, 32312, -24682 },
      -10886,
      { -114335658, 849108, -351748432, 268688252 } },
    { { 255, 32766, -4945, -27444 },
      -14254,
      { -3634770, -467046564, 70486030, 391186776 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int16x4_t a = quarn_vld1_s16(test_vec[i].a);
    /* One scalar multiplies every lane; row two gives 32767*32767 = 1073676289 and 32766*32767 =
       1073643522, which is 1073676289 - 32767. */
    quarn_int32x4_t r = quarn_vmull_n_s16(a, test_vec[i].b);
    /* The expected values are four int32 lanes, hence the q-form load, while the input a is only
       four int16 lanes. */
    quarn_test_arm_neon_assert_equal_i32x4(r, quarn_vld1q_s32(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmull_n_s32(void) {
  /* Same layout with two int32 lanes and int64 products; row one gives -1*INT32_MIN = 2147483648,
     one past INT32_MAX. */
  static const struct {
    int32_t a[2];
    int32_t b;
    /* Row two holds the most negative possible product: INT32_MIN*INT32_MAX = -2^62 + 2^31 =
       -4611686016279904256. */
    int64_t r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon mull_n vmull_n_s32 --seed 1 --rows 8 */
    { { 0, -1 },
      INT32_MIN,
      { INT64_C(0), INT64_C(2147483648) } },
    { { 1, INT32_MIN },
      INT32_MAX,
      { INT64_C(2147483647), INT64_C(-4611686016279904256) } },
    { { 1703865447, -297613045 },
      -1877671296,
      { INT64_C(-3199299242078109312), INT64_C(558819471911656320) } },
    { { 304579957, -1 },
      349146110,
      { INT64_C(106342907170517270), INT64_C(-349146110) } },
    { { -32768, 0 },
      1462479601,
      { INT64_C(-47922531565568), INT64_C(0) } },
    { { 1945068808, 1546273948 },
      1056114348,
      { INT64_C(2054215075976057184), INT64_C(1633042102421405904) } },
    { { -1049118985, 221116331 },
      420050826,
      { INT64_C(-440683296221531610), INT64_C(92880097478639406) } },
    { { 1, 1222434844 },
      1459552012,
      { INT64_C(1459552012), INT64_C(1784207236099106128) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_int32x2_t a = quarn_vld1_s32(test_vec[i].a);
    quarn_int64x2_t r = quarn_vmull_n_s32(a, test_vec[i].b);
    quarn_test_arm_neon_assert_equal_i64x2(r, quarn_vld1q_s64(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmull_n_u16(void) {
  /* Row five reuses the signed rows' bit patterns read as unsigned: 46839 is the pattern of
     -18697, and times 30602 it gives 1433367078 here but -572165594 in the signed test, a gap of
     exactly 65536*30602, so mixing up signed and unsigned widening fails one of the two tests. */
  static const struct {
    uint16_t a[4];
    uint16_t b;
    /* 65535*65535 = 4294836225 in row one is the largest possible product and still fits in
       uint32. */
    uint32_t r[4];
  } test_vec[] = {
    /* tools/gen/gen.sh neon mull_n vmull_n_u16 --seed 1 --rows 8 */
    { { 0, 1, 2, UINT16_MAX },
      UINT16_MAX,
      { 0, 65535, 131070, 4294836225U } },
    { { 65534, 127, 128, 255 },
      65534,
      { 4294705156U, 8322818, 8388352, 16711170 } },
    { { 60519, 51467, 640, 34165 },
      32768,
      { 1983086592, 1686470656, 20971520, 1119518720 } },
    { { 35838, 32768, 32769, 43761 },
      25864,
      { 926914032, 847511552, 847537416, 1131834504 } },
    { { 17564, 1708, 46839, 63403 },
      30602,
      { 537493528, 52268216, 1433367078, 1940258606 } },
    { { 128, 57372, 65292, 21441 },
      65534,
      { 8388352, 3759816648U, 4278845928U, 1405114494 } },
    { { 10503, 65458, 32312, 40854 },
      54650,
      { 573988950, 3577279700U, 1765850800, 2232671100U } },
    { { 127, 0, 60591, 38092 },
      51282,
      { 6512814, 0, 3107227662U, 1953433944 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint16x4_t a = quarn_vld1_u16(test_vec[i].a);
    quarn_uint32x4_t r = quarn_vmull_n_u16(a, test_vec[i].b);
    quarn_test_arm_neon_assert_equal_u32x4(r, quarn_vld1q_u32(test_vec[i].r));
  }
  return 0;
}

static int
test_quarn_vmull_n_u32(void) {
  /* Row seven's 3245848311 is 2^32 - 1049118985, the pattern of the signed test's negative lane,
     and gives a different product than it does there. */
  static const struct {
    uint32_t a[2];
    uint32_t b;
    /* UINT32_MAX*4294967294 = 2^64 - 3*2^32 + 2 = 18446744060824649730; no product of two uint32
       values reaches 2^64, so the uint64 lanes hold every result exactly. */
    uint64_t r[2];
  } test_vec[] = {
    /* tools/gen/gen.sh neon mull_n vmull_n_u32 --seed 1 --rows 8 */
    { { 0, 1 },
      UINT32_MAX,
      { UINT64_C(0), UINT64_C(4294967295) } },
    { { 2, UINT32_MAX },
      4294967294U,
      { UINT64_C(8589934588), UINT64_C(18446744060824649730) } },
    { { 1703865447, 3997354251U },
      2417296000U,
      { UINT64_C(4118747129571312000), UINT64_C(9662788441525296000) } },
    { { 304579957, 2147483648U },
      349146110,
      { UINT64_C(106342907170517270), UINT64_C(749785561987809280) } },
    { { 65535, 33 },
      1462479601,
      { UINT64_C(95843600651535), UINT64_C(48261826833) } },
    { { 1945068808, 1546273948 },
      1056114348,
      { UINT64_C(2054215075976057184), UINT64_C(1633042102421405904) } },
    { { 3245848311U, 221116331 },
      420050826,
      { UINT64_C(1363421264106254886), UINT64_C(92880097478639406) } },
    { { 31, 1222434844 },
      1459552012,
      { UINT64_C(45246112372), UINT64_C(1784207236099106128) } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn_uint32x2_t a = quarn_vld1_u32(test_vec[i].a);
    quarn_uint64x2_t r = quarn_vmull_n_u32(a, test_vec[i].b);
    quarn_test_arm_neon_assert_equal_u64x2(r, quarn_vld1q_u64(test_vec[i].r));
  }
  return 0;
}

/* Each entry pairs a test function with its name string; a test function missing from this table
   is referenced nowhere else in this file. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vmull_n_s16, "vmull_n_s16" },
  { test_quarn_vmull_n_s32, "vmull_n_s32" },
  { test_quarn_vmull_n_u16, "vmull_n_u16" },
  { test_quarn_vmull_n_u32, "vmull_n_u32" },
};

#include "test/arm/neon/test-neon-footer.h"
