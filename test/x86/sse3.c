/*
 * Checks SSE3 arithmetic and duplicating loads and moves, together with the library's deinterleave
 * helpers, one test per function, each walking a table of eight input and expected rows. The
 * deinterleave tables hold only constant scalar arrays, which lets them be static const; their
 * rows are read with unaligned loads and compared against a loaded expected array. The other tests
 * build vectors with set helpers, which list lanes from highest to lowest, inside non-static
 * tables. Integer results are compared exactly and floating results within 0.1.
 */
#include "quarn/x86/sse3.h"
#include "test/x86/test-sse2.h"

/* The expected result is lanes 0, 2, 4, 6 of a followed by lanes 0, 2, 4, 6 of b. First row: a
   gives -21262, 1829, 23866, -20232 and b gives -22365, -18380, 20867, -27548, which is r in that
   order. */
static int
test_quarn_x_mm_deinterleaveeven_epi16(void) {
  /* Rows are arrays in memory order, lane 0 first, the reverse of the set helpers' argument order. */
  static const struct {
    int16_t a[8];
    int16_t b[8];
    /* Expected lanes; in the third row INT16_MIN sits in an even lane of b, so it must come
       through the shuffle unchanged. */
    int16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse3 x_mm_deinterleaveeven_epi16 --seed 1 --rows 8 */
    { { -21262, -27496, 1829, 1406, 23866, -9078, -20232, -6581 },
      { -22365, 30750, -18380, 19916, 20867, -24, -27548, 22045 },
      { -21262, 1829, 23866, -20232, -22365, -18380, 20867, -27548 } },
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129 },
      { -21775, 25864, 17564, 1708, -18697, -2133, 30602, 256 },
      { -5017, 640, INT16_MAX, 32766, -21775, 17564, -18697, 30602 } },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682 },
      { -10886, 255, 32766, -4945, -27444, -14254, INT16_MIN, -129 },
      { -8164, 21441, 10503, 32312, -10886, 32766, -27444, INT16_MIN } },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621 },
      { 27873, -31758, 3761, -3474, -128, 0, 10571, 504 },
      { 24492, 5051, -12429, 25534, 27873, 3761, -128, 10571 } },
    { { 5008, -18095, -5037, -13422, 11531, -6698, 255, 17446 },
      { -4958, 14866, 19652, 23995, 30942, 29808, -16384, -13500 },
      { 5008, -5037, 11531, 255, -4958, 19652, 30942, -16384 } },
    { { -12296, 27286, 32766, -7466, -23789, -128, -3149, -19179 },
      { 27108, 25215, 16384, 20145, 11244, 32766, -9303, 0 },
      { -12296, 32766, -23789, -3149, 27108, 16384, 11244, -9303 } },
    { { -128, 11727, -19033, -28685, 7605, -8292, -15281, -16165 },
      { -13981, 31996, 16749, -10922, 4066, 10455, 23616, 1648 },
      { -128, -19033, 7605, -15281, -13981, 16749, 4066, 23616 } },
    { { -6782, 1, -13179, -8611, 13280, -5859, 30335, 18405 },
      { -16384, -28703, 28376, -14556, -1139, -4079, -11631, 11627 },
      { -6782, -13179, 13280, 30335, -16384, 28376, -1139, -11631 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* a fills the low half of the result and b the high half, so swapping the arguments would swap
       the halves. */
    quarn__m128i r = quarn_x_mm_deinterleaveeven_epi16(quarn_mm_loadu_epi16(test_vec[i].a), quarn_mm_loadu_epi16(test_vec[i].b));
    /* Exact int16 comparison of all eight lanes. */
    quarn_test_x86_assert_equal_i16x8(r, quarn_x_mm_loadu_epi16(test_vec[i].r));
  }
  return 0;
}

/* Takes lanes 1, 3, 5, 7 of a, then the same lanes of b. Last row: the odd lanes of a are -32135,
   29098, -16384, -25378 and those of b are 18657, -128, -32351, 9258. */
static int
test_quarn_x_mm_deinterleaveodd_epi16(void) {
  static const struct {
    int16_t a[8];
    int16_t b[8];
    /* In the second row INT16_MIN sits in even lane 6 of b, so it must not appear in r. */
    int16_t r[8];
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse3 x_mm_deinterleaveodd_epi16 --seed 1 --rows 8 */
    { { -5017, -14069, 640, -31371, INT16_MAX, -29698, 32766, -129 },
      { -21775, 25864, 17564, 1708, -18697, -2133, 30602, 256 },
      { -14069, -31371, -29698, -129, 25864, 1708, -2133, 256 } },
    { { -8164, -244, 21441, 256, 10503, -78, 32312, -24682 },
      { -10886, 255, 32766, -4945, -27444, -14254, INT16_MIN, -129 },
      { -244, 256, -78, -24682, 255, -4945, -14254, -129 } },
    { { 24492, -27797, 5051, 4487, -12429, -30909, 25534, 30621 },
      { 27873, -31758, 3761, -3474, -128, 0, 10571, 504 },
      { -27797, 4487, -30909, 30621, -31758, -3474, 0, 504 } },
    { { 5008, -18095, -5037, -13422, 11531, -6698, 255, 17446 },
      { -4958, 14866, 19652, 23995, 30942, 29808, -16384, -13500 },
      { -18095, -13422, -6698, 17446, 14866, 23995, 29808, -13500 } },
    { { -12296, 27286, 32766, -7466, -23789, -128, -3149, -19179 },
      { 27108, 25215, 16384, 20145, 11244, 32766, -9303, 0 },
      { 27286, -7466, -128, -19179, 25215, 20145, 32766, 0 } },
    { { -128, 11727, -19033, -28685, 7605, -8292, -15281, -16165 },
      { -13981, 31996, 16749, -10922, 4066, 10455, 23616, 1648 },
      { 11727, -28685, -8292, -16165, 31996, -10922, 10455, 1648 } },
    { { -6782, 1, -13179, -8611, 13280, -5859, 30335, 18405 },
      { -16384, -28703, 28376, -14556, -1139, -4079, -11631, 11627 },
      { 1, -8611, -5859, 18405, -28703, -14556, -4079, 11627 } },
    { { -3659, -32135, 21841, 29098, INT16_MAX, -16384, 14104, -25378 },
      { 32766, 18657, -23117, -128, 2988, -32351, -17723, 9258 },
      { -32135, 29098, -16384, -25378, 18657, -128, -32351, 9258 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* Same argument order as the even test: a fills the low four lanes of the result. */
    quarn__m128i r = quarn_x_mm_deinterleaveodd_epi16(quarn_mm_loadu_epi16(test_vec[i].a), quarn_mm_loadu_epi16(test_vec[i].b));
    quarn_test_x86_assert_equal_i16x8(r, quarn_x_mm_loadu_epi16(test_vec[i].r));
  }
  return 0;
}

/* With four lanes per source the even result is lanes 0 and 2 of a, then lanes 0 and 2 of b. First
   row gives 1703865447, -1877671296 from a and -1, -32768 from b. */
static int
test_quarn_x_mm_deinterleaveeven_epi32(void) {
  static const struct {
    int32_t a[4];
    int32_t b[4];
    /* Expected lanes; in row six, 65535 from lane 0 of b is kept and 32768 from lane 1 is dropped. */
    int32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse3 x_mm_deinterleaveeven_epi32 --seed 1 --rows 8 */
    { { 1703865447, -297613045, -1877671296, 304579957 },
      { -1, 349146110, -32768, 0 },
      { 1703865447, -1877671296, -1, -32768 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { -1049118985, 221116331, 420050826, 1 },
      { 1462479601, 1546273948, -1049118985, 420050826 } },
    { { 1222434844, 1459552012, 3494849, -32768 },
      { -2011289337, -2037907534, 315129400, 810393494 },
      { 1222434844, 3494849, -2011289337, 315129400 } },
    { { 1642976634, -1073741824, -128, 659680431 },
      { -926509876, 1515046994, -128, 0 },
      { 1642976634, -128, -926509876, -128 } },
    { { 959602604, 1103336299, -1835527237, 664932743 },
      { 1864224627, 1751549763, -1748343874, 779974557 },
      { 959602604, -1835527237, 1864224627, -1748343874 } },
    { { 514878689, 1749779442, 778047153, -25038226 },
      { 65535, 32768, 1926310219, 876413432 },
      { 514878689, 778047153, 65535, 1926310219 } },
    { { -1290988656, 902019409, 1364323411, 2016070546 },
      { 13511947, 257156566, -32769, -1647229914 },
      { -1290988656, 1364323411, 13511947, -32769 } },
    { { 1603792034, -2072626670, 1721650372, 700014011 },
      { 1023375582, -630885264, 32767, -25965756 },
      { 1603792034, 1721650372, 1023375582, 32767 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* Sources and expected rows are each loaded from int32 arrays. */
    quarn__m128i r = quarn_x_mm_deinterleaveeven_epi32(quarn_mm_loadu_epi32(test_vec[i].a), quarn_mm_loadu_epi32(test_vec[i].b));
    /* Compared as four exact int32 lanes. */
    quarn_test_x86_assert_equal_i32x4(r, quarn_x_mm_loadu_epi32(test_vec[i].r));
  }
  return 0;
}

/* Lanes 1 and 3 of a, then lanes 1 and 3 of b. Row four: a gives -1073741824, 659680431 and b
   gives 1515046994, 0. */
static int
test_quarn_x_mm_deinterleaveodd_epi32(void) {
  static const struct {
    int32_t a[4];
    int32_t b[4];
    int32_t r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse3 x_mm_deinterleaveodd_epi32 --seed 1 --rows 8 */
    { { 1703865447, -297613045, -1877671296, 304579957 },
      { -1, 349146110, -32768, 0 },
      { -297613045, 304579957, 349146110, 0 } },
    { { 1462479601, 1945068808, 1546273948, 1056114348 },
      { -1049118985, 221116331, 420050826, 1 },
      { 1945068808, 1056114348, 221116331, 1 } },
    { { 1222434844, 1459552012, 3494849, -32768 },
      { -2011289337, -2037907534, 315129400, 810393494 },
      { 1459552012, -32768, -2037907534, 810393494 } },
    { { 1642976634, -1073741824, -128, 659680431 },
      { -926509876, 1515046994, -128, 0 },
      { -1073741824, 659680431, 1515046994, 0 } },
    { { 959602604, 1103336299, -1835527237, 664932743 },
      { 1864224627, 1751549763, -1748343874, 779974557 },
      { 1103336299, 664932743, 1751549763, 779974557 } },
    { { 514878689, 1749779442, 778047153, -25038226 },
      { 65535, 32768, 1926310219, 876413432 },
      { 1749779442, -25038226, 32768, 876413432 } },
    { { -1290988656, 902019409, 1364323411, 2016070546 },
      { 13511947, 257156566, -32769, -1647229914 },
      { 902019409, 2016070546, 257156566, -1647229914 } },
    { { 1603792034, -2072626670, 1721650372, 700014011 },
      { 1023375582, -630885264, 32767, -25965756 },
      { -2072626670, 700014011, -630885264, -25965756 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* Rows use the same a and b as the even test, so the two results together hold every input
       lane exactly once. */
    quarn__m128i r = quarn_x_mm_deinterleaveodd_epi32(quarn_mm_loadu_epi32(test_vec[i].a), quarn_mm_loadu_epi32(test_vec[i].b));
    quarn_test_x86_assert_equal_i32x4(r, quarn_x_mm_loadu_epi32(test_vec[i].r));
  }
  return 0;
}

/* Float form of the even shuffle: lanes 0 and 2 of a, then lanes 0 and 2 of b. Row one: -944.36f
   and -670.81f from a, -369.67f and -700.3f from b. */
static int
test_quarn_x_mm_deinterleaveeven_ps(void) {
  static const struct {
    quarn_float32 a[4];
    quarn_float32 b[4];
    quarn_float32 r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse3 x_mm_deinterleaveeven_ps --seed 1 --rows 8 */
    { { -944.36f, 25.98f, -670.81f, 346.21f },
      { -369.67f, 369.07f, -700.3f, -188.53f },
      { -944.36f, -670.81f, -369.67f, -700.3f } },
    { { -359.59f, 11.91f, 441.68f, -141.54f },
      { -498.53f, 622.89f, -614.31f, 504.94f },
      { -359.59f, 441.68f, -498.53f, -614.31f } },
    { { 159.98f, -762.56f, 907.39f, 173.09f },
      { 100.2f, 700.82f, -706.42f, -853.82f },
      { 159.98f, 907.39f, 100.2f, -706.42f } },
    { { -697.84f, -262.08f, -749.28f, -808.31f },
      { -774.63f, 81.22f, -731.07f, 906.68f },
      { -697.84f, -749.28f, -774.63f, -731.07f } },
    { { -470.31f, -800.87f, 922.64f, 467.14f },
      { -56.21f, 513.92f, 331.6f, -400.59f },
      { -470.31f, 922.64f, -56.21f, 331.6f } },
    { { 58.24f, 355.94f, -482.4f, 66.19f },
      { -361.47f, 947.76f, 268.37f, 863.74f },
      { 58.24f, -482.4f, -361.47f, 268.37f } },
    { { -129.17f, -697.4f, 525.47f, -367.76f },
      { 861.81f, 627.8f, -180.8f, 578.7f },
      { -129.17f, 525.47f, 861.81f, -180.8f } },
    { { -611.08f, 374.62f, -849.42f, 775.09f },
      { 89.69f, 756.7f, 611.44f, 674.83f },
      { -611.08f, -849.42f, 89.69f, 611.44f } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* Sources and the expected row are all read with quarn_mm_loadu_ps. */
    quarn__m128 r = quarn_x_mm_deinterleaveeven_ps(quarn_mm_loadu_ps(test_vec[i].a), quarn_mm_loadu_ps(test_vec[i].b));
    /* Compared with a 0.1f slop, the same tolerance the arithmetic tests in this file use. */
    quarn_test_x86_assert_equal_f32x4(r, quarn_mm_loadu_ps(test_vec[i].r), 0.1f);
  }
  return 0;
}

/* Lanes 1 and 3 of a, then lanes 1 and 3 of b, with rows sharing their inputs with the even test.
   Row seven: -697.4f and -367.76f from a, 627.8f and 578.7f from b. */
static int
test_quarn_x_mm_deinterleaveodd_ps(void) {
  static const struct {
    quarn_float32 a[4];
    quarn_float32 b[4];
    quarn_float32 r[4];
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse3 x_mm_deinterleaveodd_ps --seed 1 --rows 8 */
    { { -944.36f, 25.98f, -670.81f, 346.21f },
      { -369.67f, 369.07f, -700.3f, -188.53f },
      { 25.98f, 346.21f, 369.07f, -188.53f } },
    { { -359.59f, 11.91f, 441.68f, -141.54f },
      { -498.53f, 622.89f, -614.31f, 504.94f },
      { 11.91f, -141.54f, 622.89f, 504.94f } },
    { { 159.98f, -762.56f, 907.39f, 173.09f },
      { 100.2f, 700.82f, -706.42f, -853.82f },
      { -762.56f, 173.09f, 700.82f, -853.82f } },
    { { -697.84f, -262.08f, -749.28f, -808.31f },
      { -774.63f, 81.22f, -731.07f, 906.68f },
      { -262.08f, -808.31f, 81.22f, 906.68f } },
    { { -470.31f, -800.87f, 922.64f, 467.14f },
      { -56.21f, 513.92f, 331.6f, -400.59f },
      { -800.87f, 467.14f, 513.92f, -400.59f } },
    { { 58.24f, 355.94f, -482.4f, 66.19f },
      { -361.47f, 947.76f, 268.37f, 863.74f },
      { 355.94f, 66.19f, 947.76f, 863.74f } },
    { { -129.17f, -697.4f, 525.47f, -367.76f },
      { 861.81f, 627.8f, -180.8f, 578.7f },
      { -697.4f, -367.76f, 627.8f, 578.7f } },
    { { -611.08f, 374.62f, -849.42f, 775.09f },
      { 89.69f, 756.7f, 611.44f, 674.83f },
      { 374.62f, 775.09f, 756.7f, 674.83f } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* a supplies the low two lanes of r and b the high two. */
    quarn__m128 r = quarn_x_mm_deinterleaveodd_ps(quarn_mm_loadu_ps(test_vec[i].a), quarn_mm_loadu_ps(test_vec[i].b));
    quarn_test_x86_assert_equal_f32x4(r, quarn_mm_loadu_ps(test_vec[i].r), 0.1f);
  }
  return 0;
}

/* With two lanes per source the even result is a[0] then b[0]; row one gives -213.92 and 418.53. */
static int
test_quarn_x_mm_deinterleaveeven_pd(void) {
  static const struct {
    quarn_float64 a[2];
    quarn_float64 b[2];
    quarn_float64 r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse3 x_mm_deinterleaveeven_pd --seed 1 --rows 8 */
    { { -213.92, -523.36 },
      { 418.53, -506.43 },
      { -213.92, 418.53 } },
    { { -944.36, 25.98 },
      { -670.81, 346.21 },
      { -944.36, -670.81 } },
    { { -369.67, 369.07 },
      { -700.3, -188.53 },
      { -369.67, -700.3 } },
    { { -359.59, 11.91 },
      { 441.68, -141.54 },
      { -359.59, 441.68 } },
    { { -498.53, 622.89 },
      { -614.31, 504.94 },
      { -498.53, -614.31 } },
    { { 159.98, -762.56 },
      { 907.39, 173.09 },
      { 159.98, 907.39 } },
    { { 100.2, 700.82 },
      { -706.42, -853.82 },
      { 100.2, -706.42 } },
    { { -697.84, -262.08 },
      { -749.28, -808.31 },
      { -697.84, -749.28 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__m128d r = quarn_x_mm_deinterleaveeven_pd(quarn_mm_loadu_pd(test_vec[i].a), quarn_mm_loadu_pd(test_vec[i].b));
    /* Compared as two doubles within 0.1. */
    quarn_test_x86_assert_equal_f64x2(r, quarn_mm_loadu_pd(test_vec[i].r), 0.1);
  }
  return 0;
}

/* The odd result is a[1] then b[1]; row one gives 268.44 and -764.47. */
static int
test_quarn_x_mm_deinterleaveodd_pd(void) {
  static const struct {
    quarn_float64 a[2];
    quarn_float64 b[2];
    quarn_float64 r[2];
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse3 x_mm_deinterleaveodd_pd --seed 1 --rows 8 */
    { { 240.55, 268.44 },
      { 124.13, -764.47 },
      { 268.44, -764.47 } },
    { { -944.36, 25.98 },
      { -670.81, 346.21 },
      { 25.98, 346.21 } },
    { { -369.67, 369.07 },
      { -700.3, -188.53 },
      { 369.07, -188.53 } },
    { { -359.59, 11.91 },
      { 441.68, -141.54 },
      { 11.91, -141.54 } },
    { { -498.53, 622.89 },
      { -614.31, 504.94 },
      { 622.89, 504.94 } },
    { { 159.98, -762.56 },
      { 907.39, 173.09 },
      { -762.56, 173.09 } },
    { { 100.2, 700.82 },
      { -706.42, -853.82 },
      { 700.82, -853.82 } },
    { { -697.84, -262.08 },
      { -749.28, -808.31 },
      { -262.08, -808.31 } },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* The upper lane of a lands in lane 0 of r and the upper lane of b in lane 1. */
    quarn__m128d r = quarn_x_mm_deinterleaveodd_pd(quarn_mm_loadu_pd(test_vec[i].a), quarn_mm_loadu_pd(test_vec[i].b));
    quarn_test_x86_assert_equal_f64x2(r, quarn_mm_loadu_pd(test_vec[i].r), 0.1);
  }
  return 0;
}

/* Expected r subtracts in lane 0 and adds in lane 1. The set helper lists lane 1 first, so row one
   has a1 = 25.98, a0 = -944.36, b1 = 346.21, b0 = -670.81: lane 0 is -944.36 - (-670.81) = -273.55
   and lane 1 is 25.98 + 346.21 = 372.19. */
static int
test_quarn_mm_addsub_pd(void) {
  const struct {
    quarn__m128d a;
    quarn__m128d b;
    /* Expected values keep the double rounding tail, as in -273.55000000000007; the 0.1 slop
       absorbs it. */
    quarn__m128d r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse3 mm_addsub_pd --seed 1 --rows 8 */
    { test_x86_mm_set_pd(25.98, -944.36),
      test_x86_mm_set_pd(346.21, -670.81),
      test_x86_mm_set_pd(372.19, -273.55000000000007) },
    { test_x86_mm_set_pd(369.07, -369.67),
      test_x86_mm_set_pd(-188.53, -700.3),
      test_x86_mm_set_pd(180.54, 330.62999999999994) },
    { test_x86_mm_set_pd(11.91, -359.59),
      test_x86_mm_set_pd(-141.54, 441.68),
      test_x86_mm_set_pd(-129.63, -801.27) },
    { test_x86_mm_set_pd(622.89, -498.53),
      test_x86_mm_set_pd(504.94, -614.31),
      test_x86_mm_set_pd(1127.83, 115.77999999999997) },
    { test_x86_mm_set_pd(-762.56, 159.98),
      test_x86_mm_set_pd(173.09, 907.39),
      test_x86_mm_set_pd(-589.4699999999999, -747.41) },
    { test_x86_mm_set_pd(700.82, 100.2),
      test_x86_mm_set_pd(-853.82, -706.42),
      test_x86_mm_set_pd(-153.0, 806.62) },
    { test_x86_mm_set_pd(-262.08, -697.84),
      test_x86_mm_set_pd(-808.31, -749.28),
      test_x86_mm_set_pd(-1070.3899999999999, 51.43999999999994) },
    { test_x86_mm_set_pd(81.22, -774.63),
      test_x86_mm_set_pd(906.68, -731.07),
      test_x86_mm_set_pd(987.9, -43.559999999999945) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* Operand order matters in the subtracting lane: b is taken from a, not a from b. */
    quarn__m128d r = quarn_mm_addsub_pd(test_vec[i].a, test_vec[i].b);
    quarn_test_x86_assert_equal_f64x2(r, test_vec[i].r, 0.1);
  }
  return 0;
}

/* Four-lane form: lanes 0 and 2 subtract, lanes 1 and 3 add. Row one, lanes from 0 up: -944.36 -
   (-369.67) = -574.69, 25.98 + 369.07 = 395.05, -670.81 - (-700.3) = 29.49, 346.21 + (-188.53) =
   157.68. */
static int
test_quarn_mm_addsub_ps(void) {
  const struct {
    quarn__m128 a;
    quarn__m128 b;
    /* Expected floats such as 29.48999f carry single-precision rounding, well inside the 0.1f
       slop. */
    quarn__m128 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse3 mm_addsub_ps --seed 1 --rows 8 */
    { test_x86_mm_set_ps(346.21f, -670.81f, 25.98f, -944.36f),
      test_x86_mm_set_ps(-188.53f, -700.3f, 369.07f, -369.67f),
      test_x86_mm_set_ps(157.68f, 29.48999f, 395.05002f, -574.68994f) },
    { test_x86_mm_set_ps(-141.54f, 441.68f, 11.91f, -359.59f),
      test_x86_mm_set_ps(504.94f, -614.31f, 622.89f, -498.53f),
      test_x86_mm_set_ps(363.40002f, 1055.99f, 634.8f, 138.94f) },
    { test_x86_mm_set_ps(173.09f, 907.39f, -762.56f, 159.98f),
      test_x86_mm_set_ps(-853.82f, -706.42f, 700.82f, 100.2f),
      test_x86_mm_set_ps(-680.73f, 1613.81f, -61.73999f, 59.78f) },
    { test_x86_mm_set_ps(-808.31f, -749.28f, -262.08f, -697.84f),
      test_x86_mm_set_ps(906.68f, -731.07f, 81.22f, -774.63f),
      test_x86_mm_set_ps(98.369995f, -18.210022f, -180.85999f, 76.78998f) },
    { test_x86_mm_set_ps(467.14f, 922.64f, -800.87f, -470.31f),
      test_x86_mm_set_ps(-400.59f, 331.6f, 513.92f, -56.21f),
      test_x86_mm_set_ps(66.55002f, 591.04004f, -286.95f, -414.1f) },
    { test_x86_mm_set_ps(66.19f, -482.4f, 355.94f, 58.24f),
      test_x86_mm_set_ps(863.74f, 268.37f, 947.76f, -361.47f),
      test_x86_mm_set_ps(929.93f, -750.77f, 1303.7f, 419.71f) },
    { test_x86_mm_set_ps(-367.76f, 525.47f, -697.4f, -129.17f),
      test_x86_mm_set_ps(578.7f, -180.8f, 627.8f, 861.81f),
      test_x86_mm_set_ps(210.94f, 706.26996f, -69.60004f, -990.98f) },
    { test_x86_mm_set_ps(775.09f, -849.42f, 374.62f, -611.08f),
      test_x86_mm_set_ps(674.83f, 611.44f, 756.7f, 89.69f),
      test_x86_mm_set_ps(1449.92f, -1460.86f, 1131.3201f, -700.77f) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__m128 r = quarn_mm_addsub_ps(test_vec[i].a, test_vec[i].b);
    /* Compared within 0.1f per lane. */
    quarn_test_x86_assert_equal_f32x4(r, test_vec[i].r, 0.1f);
  }
  return 0;
}

/* Lane 0 is the sum of the two lanes of a and lane 1 the sum of the two lanes of b. Row one:
   -944.36 + 25.98 = -918.38 and -670.81 + 346.21 = -324.6. */
static int
test_quarn_mm_hadd_pd(void) {
  const struct {
    quarn__m128d a;
    quarn__m128d b;
    quarn__m128d r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse3 mm_hadd_pd --seed 1 --rows 8 */
    { test_x86_mm_set_pd(25.98, -944.36),
      test_x86_mm_set_pd(346.21, -670.81),
      test_x86_mm_set_pd(-324.59999999999997, -918.38) },
    { test_x86_mm_set_pd(369.07, -369.67),
      test_x86_mm_set_pd(-188.53, -700.3),
      test_x86_mm_set_pd(-888.8299999999999, -0.6000000000000227) },
    { test_x86_mm_set_pd(11.91, -359.59),
      test_x86_mm_set_pd(-141.54, 441.68),
      test_x86_mm_set_pd(300.14, -347.67999999999995) },
    { test_x86_mm_set_pd(622.89, -498.53),
      test_x86_mm_set_pd(504.94, -614.31),
      test_x86_mm_set_pd(-109.36999999999995, 124.36000000000001) },
    { test_x86_mm_set_pd(-762.56, 159.98),
      test_x86_mm_set_pd(173.09, 907.39),
      test_x86_mm_set_pd(1080.48, -602.5799999999999) },
    { test_x86_mm_set_pd(700.82, 100.2),
      test_x86_mm_set_pd(-853.82, -706.42),
      test_x86_mm_set_pd(-1560.24, 801.0200000000001) },
    { test_x86_mm_set_pd(-262.08, -697.84),
      test_x86_mm_set_pd(-808.31, -749.28),
      test_x86_mm_set_pd(-1557.59, -959.9200000000001) },
    { test_x86_mm_set_pd(81.22, -774.63),
      test_x86_mm_set_pd(906.68, -731.07),
      test_x86_mm_set_pd(175.6099999999999, -693.41) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* Swapping a and b would swap the two sums between the lanes. */
    quarn__m128d r = quarn_mm_hadd_pd(test_vec[i].a, test_vec[i].b);
    quarn_test_x86_assert_equal_f64x2(r, test_vec[i].r, 0.1);
  }
  return 0;
}

/* Adds neighbouring lane pairs: result lanes 0 and 1 are a0+a1 and a2+a3, lanes 2 and 3 are b0+b1
   and b2+b3. Row one: -944.36 + 25.98 = -918.38, -670.81 + 346.21 = -324.6, -369.67 + 369.07 =
   -0.6, -700.3 + (-188.53) = -888.83. */
static int
test_quarn_mm_hadd_ps(void) {
  const struct {
    quarn__m128 a;
    quarn__m128 b;
    /* The -0.6000061f in row one is float rounding left after near-cancellation, which the slop
       covers. */
    quarn__m128 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse3 mm_hadd_ps --seed 1 --rows 8 */
    { test_x86_mm_set_ps(346.21f, -670.81f, 25.98f, -944.36f),
      test_x86_mm_set_ps(-188.53f, -700.3f, 369.07f, -369.67f),
      test_x86_mm_set_ps(-888.82996f, -0.6000061f, -324.6f, -918.38f) },
    { test_x86_mm_set_ps(-141.54f, 441.68f, 11.91f, -359.59f),
      test_x86_mm_set_ps(504.94f, -614.31f, 622.89f, -498.53f),
      test_x86_mm_set_ps(-109.369995f, 124.360016f, 300.14f, -347.68f) },
    { test_x86_mm_set_ps(173.09f, 907.39f, -762.56f, 159.98f),
      test_x86_mm_set_ps(-853.82f, -706.42f, 700.82f, 100.2f),
      test_x86_mm_set_ps(-1560.24f, 801.02f, 1080.48f, -602.58f) },
    { test_x86_mm_set_ps(-808.31f, -749.28f, -262.08f, -697.84f),
      test_x86_mm_set_ps(906.68f, -731.07f, 81.22f, -774.63f),
      test_x86_mm_set_ps(175.60999f, -693.41003f, -1557.5901f, -959.92004f) },
    { test_x86_mm_set_ps(467.14f, 922.64f, -800.87f, -470.31f),
      test_x86_mm_set_ps(-400.59f, 331.6f, 513.92f, -56.21f),
      test_x86_mm_set_ps(-68.98999f, 457.71f, 1389.78f, -1271.1799f) },
    { test_x86_mm_set_ps(66.19f, -482.4f, 355.94f, 58.24f),
      test_x86_mm_set_ps(863.74f, 268.37f, 947.76f, -361.47f),
      test_x86_mm_set_ps(1132.11f, 586.29004f, -416.21f, 414.18f) },
    { test_x86_mm_set_ps(-367.76f, 525.47f, -697.4f, -129.17f),
      test_x86_mm_set_ps(578.7f, -180.8f, 627.8f, 861.81f),
      test_x86_mm_set_ps(397.90002f, 1489.61f, 157.70996f, -826.57f) },
    { test_x86_mm_set_ps(775.09f, -849.42f, 374.62f, -611.08f),
      test_x86_mm_set_ps(674.83f, 611.44f, 756.7f, 89.69f),
      test_x86_mm_set_ps(1286.27f, 846.39f, -74.329956f, -236.46002f) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__m128 r = quarn_mm_hadd_ps(test_vec[i].a, test_vec[i].b);
    quarn_test_x86_assert_equal_f32x4(r, test_vec[i].r, 0.1f);
  }
  return 0;
}

/* Subtracts within each source, lower lane minus upper lane: lane 0 is a0 - a1 and lane 1 is b0 -
   b1. Row one: -944.36 - 25.98 = -970.34 and -670.81 - 346.21 = -1017.02. */
static int
test_quarn_mm_hsub_pd(void) {
  const struct {
    quarn__m128d a;
    quarn__m128d b;
    quarn__m128d r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse3 mm_hsub_pd --seed 1 --rows 8 */
    { test_x86_mm_set_pd(25.98, -944.36),
      test_x86_mm_set_pd(346.21, -670.81),
      test_x86_mm_set_pd(-1017.02, -970.34) },
    { test_x86_mm_set_pd(369.07, -369.67),
      test_x86_mm_set_pd(-188.53, -700.3),
      test_x86_mm_set_pd(-511.77, -738.74) },
    { test_x86_mm_set_pd(11.91, -359.59),
      test_x86_mm_set_pd(-141.54, 441.68),
      test_x86_mm_set_pd(583.22, -371.5) },
    { test_x86_mm_set_pd(622.89, -498.53),
      test_x86_mm_set_pd(504.94, -614.31),
      test_x86_mm_set_pd(-1119.25, -1121.42) },
    { test_x86_mm_set_pd(-762.56, 159.98),
      test_x86_mm_set_pd(173.09, 907.39),
      test_x86_mm_set_pd(734.3, 922.54) },
    { test_x86_mm_set_pd(700.82, 100.2),
      test_x86_mm_set_pd(-853.82, -706.42),
      test_x86_mm_set_pd(147.4000000000001, -600.62) },
    { test_x86_mm_set_pd(-262.08, -697.84),
      test_x86_mm_set_pd(-808.31, -749.28),
      test_x86_mm_set_pd(59.02999999999997, -435.76000000000005) },
    { test_x86_mm_set_pd(81.22, -774.63),
      test_x86_mm_set_pd(906.68, -731.07),
      test_x86_mm_set_pd(-1637.75, -855.85) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* These rows fix the order inside each pair; an upper-minus-lower result would flip every sign
       and fail. */
    quarn__m128d r = quarn_mm_hsub_pd(test_vec[i].a, test_vec[i].b);
    quarn_test_x86_assert_equal_f64x2(r, test_vec[i].r, 0.1);
  }
  return 0;
}

/* Pairwise differences, lower lane minus upper: a0-a1, a2-a3, b0-b1, b2-b3. The first row can be
   checked by hand: a lanes 0 to 3 are 5, 3, 10, 4 and b lanes are 1, 1, 0, 2, giving 2, 6, 0, -2,
   which the set helper lists as -2, 0, 6, 2. */
static int
test_quarn_mm_hsub_ps(void) {
  const struct {
    quarn__m128 a;
    quarn__m128 b;
    quarn__m128 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse3 mm_hsub_ps --seed 1 --rows 8 */
    { test_x86_mm_set_ps(4.0f, 10.0f, 3.0f, 5.0f),
      test_x86_mm_set_ps(2.0f, 0.0f, 1.0f, 1.0f),
      test_x86_mm_set_ps(-2.0f, 0.0f, 6.0f, 2.0f) },
    { test_x86_mm_set_ps(346.21f, -670.81f, 25.98f, -944.36f),
      test_x86_mm_set_ps(-188.53f, -700.3f, 369.07f, -369.67f),
      test_x86_mm_set_ps(-511.77f, -738.74f, -1017.02f, -970.33997f) },
    { test_x86_mm_set_ps(-141.54f, 441.68f, 11.91f, -359.59f),
      test_x86_mm_set_ps(504.94f, -614.31f, 622.89f, -498.53f),
      test_x86_mm_set_ps(-1119.25f, -1121.42f, 583.22f, -371.5f) },
    { test_x86_mm_set_ps(173.09f, 907.39f, -762.56f, 159.98f),
      test_x86_mm_set_ps(-853.82f, -706.42f, 700.82f, 100.2f),
      test_x86_mm_set_ps(147.40002f, -600.62f, 734.30005f, 922.54f) },
    { test_x86_mm_set_ps(-808.31f, -749.28f, -262.08f, -697.84f),
      test_x86_mm_set_ps(906.68f, -731.07f, 81.22f, -774.63f),
      test_x86_mm_set_ps(-1637.75f, -855.85f, 59.02997f, -435.76004f) },
    { test_x86_mm_set_ps(467.14f, 922.64f, -800.87f, -470.31f),
      test_x86_mm_set_ps(-400.59f, 331.6f, 513.92f, -56.21f),
      test_x86_mm_set_ps(732.19f, -570.13f, 455.5f, 330.56f) },
    { test_x86_mm_set_ps(66.19f, -482.4f, 355.94f, 58.24f),
      test_x86_mm_set_ps(863.74f, 268.37f, 947.76f, -361.47f),
      test_x86_mm_set_ps(-595.37f, -1309.23f, -548.58997f, -297.7f) },
    { test_x86_mm_set_ps(-367.76f, 525.47f, -697.4f, -129.17f),
      test_x86_mm_set_ps(578.7f, -180.8f, 627.8f, 861.81f),
      test_x86_mm_set_ps(-759.5f, 234.01001f, 893.23f, 568.23004f) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* Rows two onward reuse the a and b of the hadd_ps test, so each difference can be set against
       the matching sum. */
    quarn__m128 r = quarn_mm_hsub_ps(test_vec[i].a, test_vec[i].b);
    quarn_test_x86_assert_equal_f32x4(r, test_vec[i].r, 0.1f);
  }
  return 0;
}

/* Each expected row is byte for byte the input row, so the test checks that the 128-bit load
   returns the sixteen bytes at the address unchanged, INT8_MIN and INT8_MAX included. */
static int
test_quarn_mm_lddqu_si128(void) {
  const struct {
    quarn__m128i a;
    quarn__m128i r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse3 mm_lddqu_si128 --seed 1 --rows 8 */
    { test_x86_mm_set_epi8(126, -118, -85, -9, -84, -100, 8, -15, -2, -1, -2, 1, 117, INT8_MIN, 11, 103),
      test_x86_mm_set_epi8(126, -118, -85, -9, -84, -100, 8, -15, -2, -1, -2, 1, 117, INT8_MIN, 11, 103) },
    { test_x86_mm_set_epi8(-2, 126, 82, -52, -81, -64, 2, 122, -106, 56, -78, 7, -64, -63, 12, 28),
      test_x86_mm_set_epi8(-2, 126, 82, -52, -81, -64, 2, 122, -106, 56, -78, 7, -64, -63, 12, 28) },
    { test_x86_mm_set_epi8(-8, 75, -2, 64, 110, -79, -14, -31, -99, -66, 67, 115, -121, -69, 107, -84),
      test_x86_mm_set_epi8(-8, 75, -2, 64, 110, -79, -14, -31, -99, -66, 67, 115, -121, -69, 107, -84) },
    { test_x86_mm_set_epi8(68, -2, 112, -34, -69, -60, 18, -94, 38, 126, -42, 11, -110, 83, 81, -112),
      test_x86_mm_set_epi8(68, -2, 112, -34, -69, -60, 18, -94, 38, 126, -42, 11, -110, 83, 81, -112) },
    { test_x86_mm_set_epi8(126, -87, -127, -20, -79, 1, INT8_MAX, -28, 21, -77, 2, 19, -42, 126, -106, -8),
      test_x86_mm_set_epi8(126, -87, -127, -20, -79, 1, INT8_MAX, -28, 21, -77, 2, 19, -42, 126, -106, -8) },
    { test_x86_mm_set_epi8(112, 64, -41, -30, 86, 109, -4, 99, -37, 79, -100, -75, -13, -89, -49, 2),
      test_x86_mm_set_epi8(112, 64, -41, -30, 86, 109, -4, 99, -37, 79, -100, -75, -13, -89, -49, 2) },
    { test_x86_mm_set_epi8(107, -111, 17, -115, 36, -40, -31, -2, -27, INT8_MAX, 29, -32, 93, -123, -127, -126),
      test_x86_mm_set_epi8(107, -111, 17, -115, 36, -40, -31, -2, -27, INT8_MAX, 29, -32, 93, -123, -127, -126) },
    { test_x86_mm_set_epi8(42, -59, -95, -84, 1, -77, -31, -1, -34, 24, -64, -2, -86, 81, 121, -75),
      test_x86_mm_set_epi8(42, -59, -95, -84, 1, -77, -31, -1, -34, 24, -64, -2, -86, 81, 121, -75) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* Passes the address of the row's a member rather than a vector value; the load reads 16 bytes
       from there. */
    quarn__m128i r = quarn_mm_lddqu_si128(&test_vec[i].a);
    /* Compared as sixteen int8 lanes, so byte order within the vector is checked too. */
    quarn_test_x86_assert_equal_i8x16(r, test_vec[i].r);
  }
  return 0;
}

/* Loads one double through a pointer and expects it in both lanes; row one reads -944.36 and
   expects -944.36 twice. */
static int
test_quarn_mm_loaddup_pd(void) {
  const struct {
    /* Plain double source; its address is what the load receives. */
    quarn_float64 a;
    quarn__m128d r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse3 mm_loaddup_pd --seed 1 --rows 8 */
    { -944.36,
      test_x86_mm_set_pd(-944.36, -944.36) },
    { 25.98,
      test_x86_mm_set_pd(25.98, 25.98) },
    { -670.81,
      test_x86_mm_set_pd(-670.81, -670.81) },
    { 346.21,
      test_x86_mm_set_pd(346.21, 346.21) },
    { -369.67,
      test_x86_mm_set_pd(-369.67, -369.67) },
    { 369.07,
      test_x86_mm_set_pd(369.07, 369.07) },
    { -700.3,
      test_x86_mm_set_pd(-700.3, -700.3) },
    { -188.53,
      test_x86_mm_set_pd(-188.53, -188.53) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__m128d r = quarn_mm_loaddup_pd(&test_vec[i].a);
    /* Both lanes are compared within 0.1. */
    quarn_test_x86_assert_equal_f64x2(r, test_vec[i].r, 0.1);
  }
  return 0;
}

/* Copies lane 0 into both lanes and drops lane 1. Row one: set_pd(25.98, -944.36) has lane 0 =
   -944.36, so r is -944.36 twice and 25.98 does not appear. */
static int
test_quarn_mm_movedup_pd(void) {
  const struct {
    quarn__m128d a;
    quarn__m128d r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse3 mm_movedup_pd --seed 1 --rows 8 */
    { test_x86_mm_set_pd(25.98, -944.36),
      test_x86_mm_set_pd(-944.36, -944.36) },
    { test_x86_mm_set_pd(346.21, -670.81),
      test_x86_mm_set_pd(-670.81, -670.81) },
    { test_x86_mm_set_pd(369.07, -369.67),
      test_x86_mm_set_pd(-369.67, -369.67) },
    { test_x86_mm_set_pd(-188.53, -700.3),
      test_x86_mm_set_pd(-700.3, -700.3) },
    { test_x86_mm_set_pd(11.91, -359.59),
      test_x86_mm_set_pd(-359.59, -359.59) },
    { test_x86_mm_set_pd(-141.54, 441.68),
      test_x86_mm_set_pd(441.68, 441.68) },
    { test_x86_mm_set_pd(622.89, -498.53),
      test_x86_mm_set_pd(-498.53, -498.53) },
    { test_x86_mm_set_pd(504.94, -614.31),
      test_x86_mm_set_pd(-614.31, -614.31) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__m128d r = quarn_mm_movedup_pd(test_vec[i].a);
    quarn_test_x86_assert_equal_f64x2(r, test_vec[i].r, 0.1);
  }
  return 0;
}

/* Copies each odd lane down over the even lane below it: result lanes 0 and 1 are a1, lanes 2 and
   3 are a3. Row one: a1 = 25.98 and a3 = 346.21 give 346.21, 346.21, 25.98, 25.98 in set order. */
static int
test_quarn_mm_movehdup_ps(void) {
  const struct {
    quarn__m128 a;
    quarn__m128 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse3 mm_movehdup_ps --seed 1 --rows 8 */
    { test_x86_mm_set_ps(346.21f, -670.81f, 25.98f, -944.36f),
      test_x86_mm_set_ps(346.21f, 346.21f, 25.98f, 25.98f) },
    { test_x86_mm_set_ps(-188.53f, -700.3f, 369.07f, -369.67f),
      test_x86_mm_set_ps(-188.53f, -188.53f, 369.07f, 369.07f) },
    { test_x86_mm_set_ps(-141.54f, 441.68f, 11.91f, -359.59f),
      test_x86_mm_set_ps(-141.54f, -141.54f, 11.91f, 11.91f) },
    { test_x86_mm_set_ps(504.94f, -614.31f, 622.89f, -498.53f),
      test_x86_mm_set_ps(504.94f, 504.94f, 622.89f, 622.89f) },
    { test_x86_mm_set_ps(173.09f, 907.39f, -762.56f, 159.98f),
      test_x86_mm_set_ps(173.09f, 173.09f, -762.56f, -762.56f) },
    { test_x86_mm_set_ps(-853.82f, -706.42f, 700.82f, 100.2f),
      test_x86_mm_set_ps(-853.82f, -853.82f, 700.82f, 700.82f) },
    { test_x86_mm_set_ps(-808.31f, -749.28f, -262.08f, -697.84f),
      test_x86_mm_set_ps(-808.31f, -808.31f, -262.08f, -262.08f) },
    { test_x86_mm_set_ps(906.68f, -731.07f, 81.22f, -774.63f),
      test_x86_mm_set_ps(906.68f, 906.68f, 81.22f, 81.22f) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__m128 r = quarn_mm_movehdup_ps(test_vec[i].a);
    quarn_test_x86_assert_equal_f32x4(r, test_vec[i].r, 0.1f);
  }
  return 0;
}

/* Copies each even lane up over the odd lane above it: lanes 0 and 1 become a0, lanes 2 and 3
   become a2. Row one: a0 = -944.36 and a2 = -670.81 give -670.81, -670.81, -944.36, -944.36 in set
   order. */
static int
test_quarn_mm_moveldup_ps(void) {
  const struct {
    quarn__m128 a;
    quarn__m128 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse3 mm_moveldup_ps --seed 1 --rows 8 */
    { test_x86_mm_set_ps(346.21f, -670.81f, 25.98f, -944.36f),
      test_x86_mm_set_ps(-670.81f, -670.81f, -944.36f, -944.36f) },
    { test_x86_mm_set_ps(-188.53f, -700.3f, 369.07f, -369.67f),
      test_x86_mm_set_ps(-700.3f, -700.3f, -369.67f, -369.67f) },
    { test_x86_mm_set_ps(-141.54f, 441.68f, 11.91f, -359.59f),
      test_x86_mm_set_ps(441.68f, 441.68f, -359.59f, -359.59f) },
    { test_x86_mm_set_ps(504.94f, -614.31f, 622.89f, -498.53f),
      test_x86_mm_set_ps(-614.31f, -614.31f, -498.53f, -498.53f) },
    { test_x86_mm_set_ps(173.09f, 907.39f, -762.56f, 159.98f),
      test_x86_mm_set_ps(907.39f, 907.39f, 159.98f, 159.98f) },
    { test_x86_mm_set_ps(-853.82f, -706.42f, 700.82f, 100.2f),
      test_x86_mm_set_ps(-706.42f, -706.42f, 100.2f, 100.2f) },
    { test_x86_mm_set_ps(-808.31f, -749.28f, -262.08f, -697.84f),
      test_x86_mm_set_ps(-749.28f, -749.28f, -697.84f, -697.84f) },
    { test_x86_mm_set_ps(906.68f, -731.07f, 81.22f, -774.63f),
      test_x86_mm_set_ps(-731.07f, -731.07f, -774.63f, -774.63f) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* Inputs are shared with the movehdup test, so the two results together cover all four lanes
       of each a. */
    quarn__m128 r = quarn_mm_moveldup_ps(test_vec[i].a);
    quarn_test_x86_assert_equal_f32x4(r, test_vec[i].r, 0.1f);
  }
  return 0;
}

/* Nineteen entries, one per test above, each with a name string matching the function under test;
   this file ends with the x86 footer rather than the AVX-512 one the 512-bit tests use. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_x_mm_deinterleaveeven_epi16, "x_mm_deinterleaveeven_epi16" },
  { test_quarn_x_mm_deinterleaveodd_epi16, "x_mm_deinterleaveodd_epi16" },
  { test_quarn_x_mm_deinterleaveeven_epi32, "x_mm_deinterleaveeven_epi32" },
  { test_quarn_x_mm_deinterleaveodd_epi32, "x_mm_deinterleaveodd_epi32" },
  { test_quarn_x_mm_deinterleaveeven_ps, "x_mm_deinterleaveeven_ps" },
  { test_quarn_x_mm_deinterleaveodd_ps, "x_mm_deinterleaveodd_ps" },
  { test_quarn_x_mm_deinterleaveeven_pd, "x_mm_deinterleaveeven_pd" },
  { test_quarn_x_mm_deinterleaveodd_pd, "x_mm_deinterleaveodd_pd" },
  { test_quarn_mm_addsub_pd, "mm_addsub_pd" },
  { test_quarn_mm_addsub_ps, "mm_addsub_ps" },
  { test_quarn_mm_hadd_pd, "mm_hadd_pd" },
  { test_quarn_mm_hadd_ps, "mm_hadd_ps" },
  { test_quarn_mm_hsub_pd, "mm_hsub_pd" },
  { test_quarn_mm_hsub_ps, "mm_hsub_ps" },
  { test_quarn_mm_lddqu_si128, "mm_lddqu_si128" },
  { test_quarn_mm_loaddup_pd, "mm_loaddup_pd" },
  { test_quarn_mm_movedup_pd, "mm_movedup_pd" },
  { test_quarn_mm_movehdup_ps, "mm_movehdup_ps" },
  { test_quarn_mm_moveldup_ps, "mm_moveldup_ps" },
};

#include "test/x86/test-x86-footer.h"
