/*
 * Checks the library's 512-bit float and double comparisons, which return a lane mask, against
 * fixed tables of expected results. Each row holds two input arrays, a predicate number imm8 and
 * the expected mask. The test loads both arrays with the library's unaligned loads, calls the
 * comparison with that row's imm8, and asserts that the mask equals the stored one. The float
 * table has one row for each predicate from 0 to 31 in order, and the double table has eight rows
 * with mixed predicates. Many lanes pair NaN with a number, or -0.0 with 0.0, so ordered and
 * unordered predicates and signed-zero equality are all exercised.
 */
#include "quarn/x86/avx512/cmp.h"
#include "quarn/x86/avx512/loadu.h"
#include "test/x86/avx512/test-avx512.h"

/* Worked row 0: predicate 0 sets a bit only for lanes that are equal and ordered, and -0.0 equals
   0.0. So the signed-zero lanes 1, 7, 9, 11, 12 and 15 count, along with the plain equal lanes 8,
   10 and 14, while any NaN lane or unequal pair gives 0. Bits 1 and 7 make 0x82, and bits 8 to 12,
   14 and 15 make 0xdf, hence 0xdf82. */
static int
test_quarn_mm512_cmp_ps_mask(void) {
  static const struct {
    quarn_float32 a[16];
    quarn_float32 b[16];
    /* Some rows give a mask fixed by the predicate alone: 11 and 27 expect 0x0000, and 15 and 31
       expect 0xffff, despite their NaN lanes. For predicate 5, which is true when a is not less
       than b and for unordered lanes, only lane 15 (514.72 against 515.31) is ordered and less,
       leaving 0x7fff. */
    int imm8;
    /* r holds one bit per lane, bit i for a[i] against b[i], so the sixteen lanes fill the
       quarn__mmask16 exactly. */
    quarn__mmask16 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 cmp mm512_cmp_ps_mask --seed 1 --rows 32 */
    { { -944.36f, -0.0f, -700.3f, 11.91f, -498.53f, NAN, 907.39f, -0.0f, -697.84f, -0.0f, -731.07f, -0.0f, -0.0f, NAN, -482.4f, -0.0f },
      { 25.98f, 0.0f, -188.53f, NAN, NAN, NAN, NAN, 0.0f, -697.84f, 0.0f, -731.07f, 0.0f, 0.0f, 58.24f, -482.4f, 0.0f },
      0,
      UINT16_C(0xdf82) },
    { { -129.17f, -367.76f, NAN, -0.0f, -0.0f, 674.83f, 208.13f, NAN, -0.0f, 948.36f, NAN, -0.0f, -104.45f, 598.41f, -60.05f, -0.0f },
      { -697.4f, 861.81f, 578.7f, 0.0f, 0.0f, NAN, 208.13f, -750.89f, 0.0f, NAN, -584.09f, 0.0f, -104.45f, 158.03f, -124.84f, 0.0f },
      1,
      UINT16_C(0x0002) },
    { { -32.4f, 829.99f, -508.46f, 121.7f, -0.0f, 796.57f, NAN, NAN, NAN, NAN, 421.01f, -0.0f, NAN, NAN, 313.64f, 651.93f },
      { -556.76f, 829.99f, -508.46f, NAN, 0.0f, -508.33f, NAN, -951.84f, -882.14f, NAN, 421.01f, 0.0f, 554.44f, -6.04f, NAN, 651.93f },
      2,
      UINT16_C(0x8c16) },
    { { NAN, 380.11f, -0.0f, -0.0f, -362.0f, 395.78f, -0.0f, NAN, NAN, -200.61f, NAN, -0.0f, NAN, -889.54f, NAN, -0.0f },
      { NAN, 176.76f, 0.0f, 0.0f, NAN, 483.13f, 0.0f, -437.71f, 751.36f, -200.61f, NAN, 0.0f, NAN, 356.08f, NAN, 0.0f },
      3,
      UINT16_C(0x5591) },
    { { 955.02f, 950.05f, -586.66f, NAN, NAN, NAN, NAN, -429.96f, -40.22f, NAN, -325.86f, NAN, -804.61f, -0.0f, -418.06f, 561.55f },
      { NAN, 950.05f, NAN, NAN, NAN, NAN, -802.2f, NAN, -40.22f, 933.06f, -325.86f, NAN, -804.61f, 0.0f, -970.44f, -967.35f },
      4,
      UINT16_C(0xcafd) },
    { { -204.89f, 632.21f, -555.36f, -243.34f, -474.97f, NAN, 432.37f, NAN, NAN, NAN, -0.0f, NAN, -680.55f, -0.0f, -0.0f, 514.72f },
      { -204.89f, 632.21f, NAN, -243.34f, NAN, 311.97f, -731.32f, NAN, NAN, NAN, 0.0f, 911.48f, NAN, 0.0f, 0.0f, 515.31f },
      5,
      UINT16_C(0x7fff) },
    { { -796.71f, NAN, -499.94f, NAN, -0.0f, 373.77f, NAN, NAN, 379.4f, -350.0f, 191.73f, NAN, 669.64f, -0.0f, -0.0f, -343.59f },
      { 934.59f, NAN, -499.94f, NAN, 0.0f, 132.36f, -548.04f, NAN, 895.45f, NAN, 191.73f, 12.83f, -853.05f, 0.0f, 0.0f, -343.59f },
      6,
      UINT16_C(0x1aea) },
    { { -392.41f, NAN, 899.22f, -0.0f, NAN, -327.8f, NAN, 100.54f, NAN, -758.4f, NAN, 124.96f, 12.99f, NAN, NAN, -659.02f },
      { 499.68f, NAN, 899.22f, 0.0f, NAN, NAN, NAN, NAN, -208.89f, -758.4f, 531.95f, 124.96f, -768.01f, NAN, NAN, NAN },
      7,
      UINT16_C(0x1a0d) },
    { { NAN, -504.09f, NAN, NAN, 387.97f, NAN, -58.66f, -657.15f, NAN, NAN, -0.0f, -374.94f, NAN, -10.07f, -0.0f, NAN },
      { NAN, -504.09f, NAN, -997.93f, 387.97f, -130.5f, -764.54f, NAN, NAN, NAN, 0.0f, NAN, 174.26f, -204.65f, 0.0f, NAN },
      8,
      UINT16_C(0xdfbf) },
    { { -405.82f, 902.43f, NAN, NAN, -0.0f, 872.39f, NAN, NAN, NAN, NAN, 642.44f, -104.57f, -590.58f, NAN, NAN, 962.25f },
      { NAN, 914.79f, NAN, NAN, 0.0f, NAN, NAN, NAN, -192.31f, NAN, 837.77f, NAN, NAN, NAN, NAN, -369.16f },
      9,
      UINT16_C(0x7fef) },
    { { -0.0f, -83.3f, -0.0f, -884.98f, -907.25f, NAN, -0.0f, NAN, NAN, -624.57f, NAN, NAN, -26.41f, 511.17f, NAN, 338.55f },
      { 0.0f, NAN, 0.0f, -884.98f, -907.25f, 667.78f, 0.0f, NAN, NAN, -591.82f, NAN, NAN, NAN, 844.28f, 688.52f, -375.88f },
      10,
      UINT16_C(0x7fff) },
    { { -398.26f, NAN, NAN, NAN, NAN, NAN, 238.86f, -0.0f, NAN, NAN, -186.89f, -0.0f, -0.0f, -0.0f, NAN, NAN },
      { -398.26f, 252.7f, -109.35f, NAN, NAN, NAN, NAN, 0.0f, -396.91f, 488.62f, NAN, 0.0f, 0.0f, 0.0f, -444.0f, NAN },
      11,
      UINT16_C(0x0000) },
    { { -147.6f, NAN, NAN, NAN, -0.0f, 871.29f, NAN, NAN, -0.0f, 983.34f, NAN, 841.83f, NAN, -0.0f, 436.18f, 568.8f },
      { -147.6f, 446.17f, NAN, NAN, 0.0f, NAN, NAN, NAN, 0.0f, NAN, -411.92f, 841.83f, 618.15f, 0.0f, 436.18f, NAN },
      12,
      UINT16_C(0x0000) },
    { { 115.87f, -0.0f, 655.02f, NAN, NAN, -0.0f, -969.21f, NAN, 315.68f, 544.13f, NAN, -906.63f, -0.0f, NAN, -0.0f, NAN },
      { 115.87f, 0.0f, 655.02f, NAN, NAN, 0.0f, -969.21f, -210.71f, NAN, -399.6f, NAN, -906.63f, 0.0f, 61.35f, 0.0f, NAN },
      13,
      UINT16_C(0x5a67) },
    { { 14.2f, -0.0f, -201.47f, -196.61f, NAN, NAN, -0.0f, NAN, -900.26f, NAN, -570.63f, NAN, NAN, -308.45f, 904.47f, 957.1f },
      { NAN, 0.0f, -201.47f, 690.68f, NAN, 621.79f, 0.0f, 639.7f, 905.74f, NAN, -570.63f, NAN, 184.77f, NAN, -684.84f, NAN },
      14,
      UINT16_C(0x4000) },
    { { NAN, -191.1f, 91.51f, -251.48f, NAN, -502.33f, -293.57f, 614.56f, 152.94f, -0.0f, NAN, 170.45f, -547.72f, -141.2f, 39.4f, 18.68f },
      { NAN, -191.1f, 91.51f, NAN, 598.54f, NAN, 717.4f, 614.56f, NAN, 0.0f, 687.42f, 446.68f, -136.53f, -141.2f, -962.63f, -502.81f },
      15,
      UINT16_C(0xffff) },
    { { NAN, NAN, -0.0f, NAN, NAN, -536.68f, NAN, NAN, -0.0f, 157.5f, -811.33f, 748.11f, 823.96f, -11.63f, NAN, -865.91f },
      { -835.51f, -916.08f, 0.0f, 281.61f, 806.98f, -536.68f, 490.53f, 885.22f, 0.0f, 157.5f, -811.33f, NAN, NAN, 78.92f, 972.97f, NAN },
      16,
      UINT16_C(0x0724) },
    { { NAN, NAN, -426.03f, -738.67f, NAN, 693.97f, -561.35f, -0.0f, NAN, -0.0f, -0.0f, NAN, NAN, -58.29f, NAN, -622.18f },
      { -91.08f, -619.5f, -426.03f, -738.67f, -449.02f, NAN, NAN, 0.0f, NAN, 0.0f, 0.0f, -433.17f, 76.04f, NAN, NAN, -622.18f },
      17,
      UINT16_C(0x0000) },
    { { NAN, NAN, -969.79f, -968.65f, 35.42f, 767.61f, NAN, 615.37f, -0.0f, 215.62f, -0.0f, -0.0f, 867.26f, 816.37f, -0.0f, 523.58f },
      { 504.39f, 38.7f, NAN, -968.65f, 35.42f, 156.14f, 63.62f, 615.37f, 0.0f, 511.96f, 0.0f, 0.0f, NAN, NAN, 0.0f, 523.58f },
      18,
      UINT16_C(0xcf98) },
    { { NAN, NAN, NAN, -517.43f, 722.43f, -0.0f, NAN, -31.99f, -0.0f, -809.51f, 731.76f, 367.99f, 454.91f, NAN, 60.33f, NAN },
      { -431.09f, NAN, NAN, 364.29f, 722.43f, 0.0f, 547.04f, -496.15f, 0.0f, NAN, 532.97f, NAN, NAN, -865.43f, 447.05f, 966.68f },
      19,
      UINT16_C(0xba47) },
    { { 125.52f, NAN, 682.26f, -757.98f, NAN, -0.0f, -0.0f, -941.48f, 155.16f, -0.0f, -0.0f, NAN, -0.0f, 619.61f, -0.0f, -0.0f },
      { 125.52f, 789.45f, 682.26f, NAN, -434.68f, 0.0f, 0.0f, NAN, 155.16f, 0.0f, 0.0f, NAN, 0.0f, -525.25f, 0.0f, 0.0f },
      20,
      UINT16_C(0x289a) },
    { { 696.59f, 954.53f, 981.75f, -779.84f, NAN, NAN, NAN, -610.47f, NAN, NAN, NAN, 518.66f, -0.0f, -17.46f, -768.5f, -0.0f },
      { 696.59f, 954.53f, 981.75f, -779.84f, -170.39f, NAN, NAN, -610.47f, NAN, -537.62f, -563.32f, NAN, 0.0f, -17.46f, NAN, 0.0f },
      21,
      UINT16_C(0xffff) },
    { { -84.54f, -398.2f, 714.23f, 842.31f, NAN, NAN, NAN, -0.0f, NAN, NAN, -99.39f, -392.23f, 412.6f, 990.11f, -32.22f, -0.0f },
      { -629.79f, -398.2f, NAN, NAN, NAN, NAN, NAN, 0.0f, NAN, NAN, 928.33f, -820.73f, 412.6f, 990.11f, 690.72f, 0.0f },
      22,
      UINT16_C(0x0b7d) },
    { { 546.72f, NAN, NAN, -806.47f, -247.02f, -969.17f, NAN, 822.86f, NAN, -364.74f, NAN, -307.09f, NAN, 552.9f, -0.0f, -278.18f },
      { NAN, NAN, NAN, 308.81f, -247.02f, -969.17f, -758.66f, NAN, 696.34f, -122.08f, -378.02f, 615.33f, 336.5f, -715.39f, 0.0f, 359.11f },
      23,
      UINT16_C(0xea38) },
    { { -0.0f, -0.0f, -174.17f, -334.1f, 538.43f, 530.05f, 47.9f, -0.0f, NAN, 637.25f, -0.0f, NAN, NAN, -204.01f, 32.09f, -936.19f },
      { 0.0f, 0.0f, NAN, -420.39f, 578.85f, NAN, 47.9f, 0.0f, NAN, 637.25f, 0.0f, 551.03f, 613.28f, NAN, 32.09f, NAN },
      24,
      UINT16_C(0xffe7) },
    { { NAN, -320.29f, NAN, -0.0f, 76.39f, -863.1f, NAN, 630.37f, 138.34f, NAN, NAN, -653.71f, -0.0f, -0.0f, -865.25f, -898.54f },
      { -913.89f, NAN, -346.55f, 0.0f, -814.73f, -863.1f, NAN, -859.76f, -16.69f, -690.66f, NAN, -653.71f, 0.0f, 0.0f, -865.25f, NAN },
      25,
      UINT16_C(0x8647) },
    { { NAN, 653.18f, NAN, -735.93f, -0.0f, NAN, NAN, -0.0f, 363.83f, 494.95f, 67.18f, -0.0f, 801.24f, NAN, -897.85f, NAN },
      { NAN, 476.63f, -296.72f, NAN, 0.0f, 114.92f, 870.29f, 0.0f, NAN, -968.53f, 382.2f, 0.0f, 801.24f, NAN, NAN, NAN },
      26,
      UINT16_C(0xfdfd) },
    { { 919.91f, NAN, NAN, -0.0f, -641.46f, -761.7f, -401.57f, -0.0f, -239.26f, NAN, -778.15f, 776.5f, NAN, NAN, -0.0f, NAN },
      { 919.91f, NAN, -625.01f, 0.0f, -641.46f, -761.7f, -401.57f, 0.0f, -370.95f, -152.58f, NAN, 449.66f, NAN, NAN, 0.0f, 806.62f },
      27,
      UINT16_C(0x0000) },
    { { -362.07f, 532.37f, NAN, -420.06f, 651.93f, -944.88f, NAN, NAN, 343.22f, -0.0f, -193.22f, 108.91f, NAN, -625.07f, -430.08f, NAN },
      { NAN, 662.45f, -70.69f, NAN, NAN, -944.88f, -595.72f, 331.35f, 343.22f, 0.0f, -449.84f, NAN, NAN, NAN, -430.08f, NAN },
      28,
      UINT16_C(0x0402) },
    { { NAN, NAN, -733.6f, -721.33f, NAN, NAN, -520.34f, NAN, -0.0f, 314.53f, NAN, NAN, -0.0f, -844.28f, NAN, NAN },
      { NAN, -324.99f, NAN, -721.33f, 721.57f, NAN, NAN, 406.46f, 0.0f, 314.53f, -568.8f, -745.56f, 0.0f, NAN, NAN, NAN },
      29,
      UINT16_C(0x1308) },
    { { 415.51f, NAN, NAN, -0.0f, -0.0f, NAN, -809.3f, -293.26f, 385.56f, NAN, NAN, NAN, -634.19f, NAN, -851.72f, NAN },
      { NAN, 391.75f, NAN, 0.0f, 0.0f, -649.31f, 602.28f, -293.26f, 368.78f, -401.66f, NAN, NAN, -634.19f, 831.19f, -233.78f, 481.22f },
      30,
      UINT16_C(0x0100) },
    { { NAN, 250.89f, 514.01f, NAN, NAN, 832.47f, -248.48f, NAN, 324.56f, NAN, NAN, NAN, -119.06f, NAN, NAN, -0.0f },
      { 419.28f, NAN, -230.13f, 681.84f, 724.23f, -981.27f, -248.48f, NAN, 324.56f, NAN, NAN, NAN, -119.06f, NAN, NAN, 0.0f },
      31,
      UINT16_C(0xffff) },
  };

  /* Rows run in table order, and the return below is reached once the loop has gone through all
     QUARN_TEST_ARRAY_LEN(test_vec) rows. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__m512 a = quarn_mm512_loadu_ps(test_vec[i].a), b = quarn_mm512_loadu_ps(test_vec[i].b);
    /* The predicate is passed from the table as a plain int, so one call site covers all 32
       predicates. */
    quarn__mmask16 r = quarn_mm512_cmp_ps_mask(a, b, test_vec[i].imm8);
    /* The mask is compared as one 16-bit unsigned value, so a single wrong lane fails the whole
       row. */
    quarn_assert_equal_u16(r, test_vec[i].r);
  }
  return 0;
}

/* Worked row 0 of the double table: predicate 18 is less-or-equal and ordered. Here -944.36 ≤
   25.98 and -700.3 ≤ -188.53 set bits 0 and 2, -0.0 ≤ 0.0 sets bits 1 and 7, and the four NaN
   lanes stay 0, giving 0x87. */
static int
test_quarn_mm512_cmp_pd_mask(void) {
  /* This table has the same layout as the float table with eight lanes. Its first two rows reuse
     the float table's opening values, so both element widths meet the same data under different
     predicates. */
  static const struct {
    quarn_float64 a[8];
    quarn_float64 b[8];
    int imm8;
    /* Eight lanes fill the quarn__mmask8 exactly, bit i for lane i. */
    quarn__mmask8 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 cmp mm512_cmp_pd_mask --seed 1 --rows 8 */
    { { -944.36, -0.0, -700.3, 11.91, -498.53, NAN, 907.39, -0.0 },
      { 25.98, 0.0, -188.53, NAN, NAN, NAN, NAN, 0.0 },
      18,
      UINT8_C(0x87) },
    { { -697.84, -0.0, -731.07, -0.0, -0.0, NAN, -482.4, -0.0 },
      { -697.84, 0.0, -731.07, 0.0, 0.0, 58.24, -482.4, 0.0 },
      30,
      UINT8_C(0x00) },
    { { -129.17, -367.76, NAN, -0.0, -0.0, 674.83, 208.13, NAN },
      { -697.4, 861.81, 578.7, 0.0, 0.0, NAN, 208.13, -750.89 },
      21,
      UINT8_C(0xfd) },
    { { -0.0, 948.36, NAN, -0.0, -104.45, 598.41, -60.05, -0.0 },
      { 0.0, NAN, -584.09, 0.0, -104.45, 158.03, -124.84, 0.0 },
      31,
      UINT8_C(0xff) },
    { { -32.4, 829.99, -508.46, 121.7, -0.0, 796.57, NAN, NAN },
      { -556.76, 829.99, -508.46, NAN, 0.0, -508.33, NAN, -951.84 },
      6,
      UINT8_C(0xe9) },
    { { NAN, NAN, 421.01, -0.0, NAN, NAN, 313.64, 651.93 },
      { -882.14, NAN, 421.01, 0.0, 554.44, -6.04, NAN, 651.93 },
      17,
      UINT8_C(0x00) },
    { { NAN, 380.11, -0.0, -0.0, -362.0, 395.78, -0.0, NAN },
      { NAN, 176.76, 0.0, 0.0, NAN, 483.13, 0.0, -437.71 },
      28,
      UINT8_C(0x22) },
    { { NAN, -200.61, NAN, -0.0, NAN, -889.54, NAN, -0.0 },
      { 751.36, -200.61, NAN, 0.0, NAN, 356.08, NAN, 0.0 },
      29,
      UINT8_C(0x8a) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__m512d a = quarn_mm512_loadu_pd(test_vec[i].a), b = quarn_mm512_loadu_pd(test_vec[i].b);
    /* This uses the same load, call and compare as the float test, with an 8-bit comparison. */
    quarn__mmask8 r = quarn_mm512_cmp_pd_mask(a, b, test_vec[i].imm8);
    quarn_assert_equal_u8(r, test_vec[i].r);
  }
  return 0;
}

/* Each entry pairs a test function with its name string, so a new test needs a row here as well as
   its function. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_mm512_cmp_ps_mask, "mm512_cmp_ps_mask" },
  { test_quarn_mm512_cmp_pd_mask, "mm512_cmp_pd_mask" },
};

#include "test/x86/avx512/test-avx512-footer.h"
