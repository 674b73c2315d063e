/*
 * Table-driven tests for the SSE4.2 string-compare flag readers, the signed 64-bit lane compare
 * and the CRC32 step functions, each checked against rows of inputs and expected results. Every
 * test function builds an array of rows, walks it with QUARN_TEST_ARRAY_LEN, calls one quarn_
 * function per row and asserts the result with an equality helper of the matching width. The
 * string-compare functions are each run twice, once with TEST_IMM8_BYTES and once with
 * TEST_IMM8_WORDS, so the same flag is checked with 16 byte elements and with 8 word elements. The
 * test_suite_tests array near the end pairs each test function with a name and sits just before
 * the footer include.
 */
#include "quarn/x86/sse4.2.h"
#include "test/x86/test-sse2.h"

/* Flag tests pass an equal-ordered compare; bit 0 of imm8 picks bytes (0x0C)
 * or 16-bit elements (0x0D), and the flags read nothing else of it. */
#define TEST_IMM8_BYTES 0x0C
/* The _8 tests pass TEST_IMM8_BYTES and the _16 tests pass TEST_IMM8_WORDS, so a row's lengths and
   null checks are measured against 16 or 8 elements respectively. */
#define TEST_IMM8_WORDS 0x0D

/* Checks the sign flag of the explicit-length compare in byte mode: for the non-negative lengths
   used here, r is 1 when la is below 16 and 0 when it is 16, so each expected value follows from
   la alone. First row: la 16 gives 0; second row: la 15 gives 1; third row: la 0 gives 1. Neither
   the vector contents nor lb enter the result. */
static int
test_quarn_mm_cmpestrs_8(void) {
  /* One row per case: the two operands, their explicit lengths and the expected flag, 0 or 1. */
  const struct {
    quarn__m128i a;
    /* Explicit length of a in elements; rows use values from 0 to 16, and 16, the full register,
       is the only one that leaves the sign flag clear. */
    int la;
    quarn__m128i b;
    /* Explicit length of b; the sign flag does not depend on it, so rows with lb 12 and lb 13 can
       expect opposite results set by la. */
    int lb;
    int r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse4.2 mm_cmpestrs_8 --seed 1 --rows 8 */
    { test_x86_mm_set_epi8(INT8_MIN, -118, 0, -9, -84, -100, 8, -15, 0, 0, -2, 2, 0, INT8_MIN, 0, 103),
      16,
      test_x86_mm_set_epi8(0, -66, 67, 115, -121, 0, 0, 0, 16, INT8_MIN, 82, -52, -81, 64, 15, 122),
      12,
      0 },
    { test_x86_mm_set_epi8(-127, -99, 16, -97, 34, INT8_MIN, 0, 23, 94, 90, 108, 0, 0, 91, 1, 0),
      15,
      test_x86_mm_set_epi8(91, 0, INT8_MIN, 0, 69, 37, 90, 16, INT8_MIN, -12, 77, 2, -58, 0, 4, INT8_MAX),
      5,
      1 },
    { test_x86_mm_set_epi8(0, 0, -111, 17, 0, 36, -40, 0, 0, 0, INT8_MAX, 29, -32, 93, -123, INT8_MAX),
      0,
      test_x86_mm_set_epi8(0, -59, 69, 0, 0, -2, 8, 0, -7, 42, -59, 0, -84, 2, -77, -31),
      6,
      1 },
    { test_x86_mm_set_epi8(0, 111, -29, -1, -16, 63, 123, 79, INT8_MAX, 0, 116, -88, 31, INT8_MAX, 0, -2),
      5,
      test_x86_mm_set_epi8(110, 1, 59, 0, 13, -57, 101, 73, 2, INT8_MAX, 59, 0, 103, 0, -106, -24),
      10,
      1 },
    { test_x86_mm_set_epi8(0, -3, -112, -76, 56, -91, 64, 92, 0, -84, -6, 0, 0, 64, -89, -42),
      9,
      test_x86_mm_set_epi8(115, -23, -24, -111, 104, 0, INT8_MAX, -77, 33, 0, -74, 64, -16, 0, 75, 64),
      3,
      1 },
    { test_x86_mm_set_epi8(-80, 59, 104, -77, 2, 14, -3, 32, 39, 0, -28, -1, 0, 0, -1, 0),
      4,
      test_x86_mm_set_epi8(-40, 27, 16, 4, -105, -121, -7, 93, -41, -20, -126, 26, 119, 4, -64, 0),
      1,
      1 },
    { test_x86_mm_set_epi8(99, -103, 0, 0, -2, -36, 16, 0, -90, 0, 37, INT8_MAX, 71, -4, 42, 0),
      11,
      test_x86_mm_set_epi8(INT8_MAX, -82, 45, 0, 61, 44, -78, 0, 87, INT8_MAX, 3, 114, -72, -49, 0, -74),
      8,
      1 },
    { test_x86_mm_set_epi8(-127, 63, 41, INT8_MAX, 0, -37, -10, 119, 102, 0, 28, 64, -36, 119, -35, -52),
      12,
      test_x86_mm_set_epi8(-103, 1, INT8_MIN, 113, 102, 19, 2, 0, 64, -65, -111, 16, 103, -91, 0, 0),
      13,
      1 },
  };

  /* Each row uses TEST_IMM8_BYTES, so la is measured against 16 elements; the cmpestrz_8 table
     swaps la and lb in its first three rows, using the same lengths to test the other flag. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    int r = quarn_mm_cmpestrs(test_vec[i].a, test_vec[i].la, test_vec[i].b, test_vec[i].lb, TEST_IMM8_BYTES);
    quarn_assert_equal_i(r, test_vec[i].r);
  }
  return 0;
}

/* Same sign-flag check in 16-bit mode, where a register holds 8 elements: la below 8 gives 1, la
   of 8 or more gives 0. Row 5 shows the bound moving: la 9 gives 0 here, while the byte test's row
   5 with la 9 gives 1 because 9 is below 16; la 11 and 12 likewise give 0 here. */
static int
test_quarn_mm_cmpestrs_16(void) {
  const struct {
    quarn__m128i a;
    int la;
    quarn__m128i b;
    int lb;
    int r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse4.2 mm_cmpestrs_16 --seed 1 --rows 8 */
    { test_x86_mm_set_epi16(-32630, 247, -21348, 2289, 0, -510, 128, 103),
      8,
      test_x86_mm_set_epi16(190, 17267, -30976, 0, 4224, 21196, -20672, 3962),
      12,
      0 },
    { test_x86_mm_set_epi16(-32355, 4255, 8832, 23, 24154, 27648, 91, 256),
      7,
      test_x86_mm_set_epi16(23296, INT16_MIN, 17701, 23056, -32524, 19714, -14848, 1151),
      5,
      1 },
    { test_x86_mm_set_epi16(0, -28399, 36, -10240, 0, 32541, -8099, -31361),
      0,
      test_x86_mm_set_epi16(197, 17664, 254, 2048, -1750, -15104, -21502, -19487),
      6,
      1 },
    { test_x86_mm_set_epi16(111, -7169, -4033, 31567, 32512, 29864, 8063, 254),
      5,
      test_x86_mm_set_epi16(28161, 15104, 3527, 25929, 639, 15104, 26368, -26904),
      10,
      1 },
    { test_x86_mm_set_epi16(253, -28492, 14501, 16476, 172, -1536, 64, -22570),
      9,
      test_x86_mm_set_epi16(29673, -5999, 26624, 32691, 8448, -18880, -4096, 19264),
      3,
      0 },
    { test_x86_mm_set_epi16(-20421, 26803, 526, -736, 9984, -6913, 0, -256),
      4,
      test_x86_mm_set_epi16(-10213, 4100, -26745, -1699, -10260, -32230, 30468, -16384),
      1,
      1 },
    { test_x86_mm_set_epi16(25497, 0, -292, 4096, -23040, 9599, 18428, 10752),
      11,
      test_x86_mm_set_epi16(32686, 11520, 15660, -19968, 22399, 882, -18225, 182),
      8,
      0 },
    { test_x86_mm_set_epi16(-32449, 10623, 219, -2441, 26112, 7232, -9097, -8756),
      12,
      test_x86_mm_set_epi16(-26367, -32655, 26131, 512, 16575, -28400, 26533, 0),
      13,
      0 },
  };

  /* TEST_IMM8_WORDS differs from the byte constant only in bit 0, and that bit is what moves the
     element count from 16 to 8 for each row. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    int r = quarn_mm_cmpestrs(test_vec[i].a, test_vec[i].la, test_vec[i].b, test_vec[i].lb, TEST_IMM8_WORDS);
    quarn_assert_equal_i(r, test_vec[i].r);
  }
  return 0;
}

/* Checks the zero flag of the explicit-length compare in byte mode; it reads lb the way the sign
   flag reads la, so r is 1 when lb is below 16. First row: lb 16 gives 0 even though la is only
   12; third row: lb 0 gives 1 with la 6. */
static int
test_quarn_mm_cmpestrz_8(void) {
  const struct {
    quarn__m128i a;
    int la;
    /* Explicit length of b, the only field the zero flag depends on; la and the vector contents
       are passed but do not change the expected value. */
    quarn__m128i b;
    int lb;
    int r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse4.2 mm_cmpestrz_8 --seed 1 --rows 8 */
    { test_x86_mm_set_epi8(INT8_MIN, -118, 0, -9, -84, -100, 8, -15, 0, 0, -2, 2, 0, INT8_MIN, 0, 103),
      12,
      test_x86_mm_set_epi8(0, -66, 67, 115, -121, 0, 0, 0, 16, INT8_MIN, 82, -52, -81, 64, 15, 122),
      16,
      0 },
    { test_x86_mm_set_epi8(-127, -99, 16, -97, 34, INT8_MIN, 0, 23, 94, 90, 108, 0, 0, 91, 1, 0),
      5,
      test_x86_mm_set_epi8(91, 0, INT8_MIN, 0, 69, 37, 90, 16, INT8_MIN, -12, 77, 2, -58, 0, 4, INT8_MAX),
      15,
      1 },
    { test_x86_mm_set_epi8(0, 0, -111, 17, 0, 36, -40, 0, 0, 0, INT8_MAX, 29, -32, 93, -123, INT8_MAX),
      6,
      test_x86_mm_set_epi8(0, -59, 69, 0, 0, -2, 8, 0, -7, 42, -59, 0, -84, 2, -77, -31),
      0,
      1 },
    { test_x86_mm_set_epi8(0, 111, -29, -1, -16, 63, 123, 79, INT8_MAX, 0, 116, -88, 31, INT8_MAX, 0, -2),
      5,
      test_x86_mm_set_epi8(110, 1, 59, 0, 13, -57, 101, 73, 2, INT8_MAX, 59, 0, 103, 0, -106, -24),
      10,
      1 },
    { test_x86_mm_set_epi8(0, -3, -112, -76, 56, -91, 64, 92, 0, -84, -6, 0, 0, 64, -89, -42),
      9,
      test_x86_mm_set_epi8(115, -23, -24, -111, 104, 0, INT8_MAX, -77, 33, 0, -74, 64, -16, 0, 75, 64),
      3,
      1 },
    { test_x86_mm_set_epi8(-80, 59, 104, -77, 2, 14, -3, 32, 39, 0, -28, -1, 0, 0, -1, 0),
      4,
      test_x86_mm_set_epi8(-40, 27, 16, 4, -105, -121, -7, 93, -41, -20, -126, 26, 119, 4, -64, 0),
      1,
      1 },
    { test_x86_mm_set_epi8(99, -103, 0, 0, -2, -36, 16, 0, -90, 0, 37, INT8_MAX, 71, -4, 42, 0),
      11,
      test_x86_mm_set_epi8(INT8_MAX, -82, 45, 0, 61, 44, -78, 0, 87, INT8_MAX, 3, 114, -72, -49, 0, -74),
      8,
      1 },
    { test_x86_mm_set_epi8(-127, 63, 41, INT8_MAX, 0, -37, -10, 119, 102, 0, 28, 64, -36, 119, -35, -52),
      12,
      test_x86_mm_set_epi8(-103, 1, INT8_MIN, 113, 102, 19, 2, 0, 64, -65, -111, 16, 103, -91, 0, 0),
      13,
      1 },
  };

  /* The imm8 matches the cmpestrs_8 loop, so the two byte tests differ only in which flag is read
     and which length feeds it. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    int r = quarn_mm_cmpestrz(test_vec[i].a, test_vec[i].la, test_vec[i].b, test_vec[i].lb, TEST_IMM8_BYTES);
    quarn_assert_equal_i(r, test_vec[i].r);
  }
  return 0;
}

/* Zero flag in 16-bit mode: lb below 8 gives 1, lb of 8 or more gives 0. Row 4 has lb 10 and
   expects 0, while the byte test's row 4 with the same lengths expects 1; row 7's lb 8 sits
   exactly on the 8-element bound and gives 0. */
static int
test_quarn_mm_cmpestrz_16(void) {
  const struct {
    quarn__m128i a;
    int la;
    quarn__m128i b;
    int lb;
    int r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse4.2 mm_cmpestrz_16 --seed 1 --rows 8 */
    { test_x86_mm_set_epi16(-32630, 247, -21348, 2289, 0, -510, 128, 103),
      12,
      test_x86_mm_set_epi16(190, 17267, -30976, 0, 4224, 21196, -20672, 3962),
      8,
      0 },
    { test_x86_mm_set_epi16(-32355, 4255, 8832, 23, 24154, 27648, 91, 256),
      5,
      test_x86_mm_set_epi16(23296, INT16_MIN, 17701, 23056, -32524, 19714, -14848, 1151),
      7,
      1 },
    { test_x86_mm_set_epi16(0, -28399, 36, -10240, 0, 32541, -8099, -31361),
      6,
      test_x86_mm_set_epi16(197, 17664, 254, 2048, -1750, -15104, -21502, -19487),
      0,
      1 },
    { test_x86_mm_set_epi16(111, -7169, -4033, 31567, 32512, 29864, 8063, 254),
      5,
      test_x86_mm_set_epi16(28161, 15104, 3527, 25929, 639, 15104, 26368, -26904),
      10,
      0 },
    { test_x86_mm_set_epi16(253, -28492, 14501, 16476, 172, -1536, 64, -22570),
      9,
      test_x86_mm_set_epi16(29673, -5999, 26624, 32691, 8448, -18880, -4096, 19264),
      3,
      1 },
    { test_x86_mm_set_epi16(-20421, 26803, 526, -736, 9984, -6913, 0, -256),
      4,
      test_x86_mm_set_epi16(-10213, 4100, -26745, -1699, -10260, -32230, 30468, -16384),
      1,
      1 },
    { test_x86_mm_set_epi16(25497, 0, -292, 4096, -23040, 9599, 18428, 10752),
      11,
      test_x86_mm_set_epi16(32686, 11520, 15660, -19968, 22399, 882, -18225, 182),
      8,
      0 },
    { test_x86_mm_set_epi16(-32449, 10623, 219, -2441, 26112, 7232, -9097, -8756),
      12,
      test_x86_mm_set_epi16(-26367, -32655, 26131, 512, 16575, -28400, 26533, 0),
      13,
      0 },
  };

  /* Same loop as the byte test with only the imm8 changed, so a row that fails here but passes
     there differs only in element size. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    int r = quarn_mm_cmpestrz(test_vec[i].a, test_vec[i].la, test_vec[i].b, test_vec[i].lb, TEST_IMM8_WORDS);
    quarn_assert_equal_i(r, test_vec[i].r);
  }
  return 0;
}

/* Checks the signed 64-bit lane compare: each result lane is all ones (-1) when a's lane is
   greater than b's, and 0 otherwise, equal lanes included. Rows probe the sign boundary, the
   32-bit boundary and equal values. */
static int
test_quarn_mm_cmpgt_epi64(void) {
  /* Lanes are listed in the argument order of test_x86_mm_set_epi64 for a, b and r alike. Row 3
     compares -1 with 0 and expects 0, where an unsigned compare would give all ones; row 2's equal
     lanes of 5 expect 0 because the test is strict. */
  const struct {
    quarn__m128i a;
    quarn__m128i b;
    /* Expected mask lanes, each 0 or -1. Row 6 pairs INT64_MAX with 9223372032559808512, which
       differ by 4294967295 and so only in the low 32 bits; it expects -1, so the low halves must
       decide when the high halves tie. */
    quarn__m128i r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse4.2 mm_cmpgt_epi64 --seed 1 --rows 8 */
    { test_x86_mm_set_epi64(INT64_C(2147483647), INT64_C(2147483648)),
      test_x86_mm_set_epi64(INT64_C(2147483648), INT64_C(2147483647)),
      test_x86_mm_set_epi64(INT64_C(0), INT64_C(-1)) },
    { test_x86_mm_set_epi64(INT64_MIN, INT64_C(5)),
      test_x86_mm_set_epi64(INT64_MAX, INT64_C(5)),
      test_x86_mm_set_epi64(INT64_C(0), INT64_C(0)) },
    { test_x86_mm_set_epi64(INT64_C(-1), INT64_MAX),
      test_x86_mm_set_epi64(INT64_C(0), INT64_MIN),
      test_x86_mm_set_epi64(INT64_C(0), INT64_C(-1)) },
    { test_x86_mm_set_epi64(INT64_C(4294967296), INT64_C(-2147483648)),
      test_x86_mm_set_epi64(INT64_C(4294967295), INT64_C(-2147483647)),
      test_x86_mm_set_epi64(INT64_C(-1), INT64_C(0)) },
    { test_x86_mm_set_epi64(INT64_C(8196980753821780235), INT64_C(-4689498862643123097)),
      test_x86_mm_set_epi64(INT64_C(8196980753821780235), INT64_C(-4373826470845021568)),
      test_x86_mm_set_epi64(INT64_C(0), INT64_C(0)) },
    { test_x86_mm_set_epi64(INT64_C(-7278709470210847746), INT64_MAX),
      test_x86_mm_set_epi64(INT64_C(4294967295), INT64_C(9223372032559808512)),
      test_x86_mm_set_epi64(INT64_C(0), INT64_C(-1)) },
    { test_x86_mm_set_epi64(INT64_C(-2133835171996146424), INT64_C(-3406180531968431375)),
      test_x86_mm_set_epi64(INT64_C(2270958130545493676), INT64_C(1501835286251455644)),
      test_x86_mm_set_epi64(INT64_C(0), INT64_C(0)) },
    { test_x86_mm_set_epi64(INT64_C(-5279996746373662805), INT64_C(883620860755687159)),
      test_x86_mm_set_epi64(INT64_C(-2147483649), INT64_C(-41544050003052662)),
      test_x86_mm_set_epi64(INT64_C(0), INT64_C(-1)) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* Row 4's first lane, 4294967296 against 4294967295, expects -1: the high 32-bit halves are 1
       and 0 while the low halves are 0 and 4294967295, so a result from the low halves alone would
       be 0. */
    quarn__m128i r = quarn_mm_cmpgt_epi64(test_vec[i].a, test_vec[i].b);
    /* The comparison is lane by lane on signed 64-bit values, so both lanes of each row must
       match. */
    quarn_test_x86_assert_equal_i64x2(r, test_vec[i].r);
  }
  return 0;
}

/* Checks the sign flag of the implicit-length compare in byte mode: a's length ends at its first
   zero byte, so r is 1 when any of a's 16 bytes is zero and 0 when none is. Only the first row's a
   has no zero byte and expects 0; that row's b holds several zeros, which do not affect this flag. */
static int
test_quarn_mm_cmpistrs_8(void) {
  const struct {
    /* String whose zero bytes set the flag; a zero counts whether it is the last argument to
       test_x86_mm_set_epi8, as in the second row, or the first, as in the last row. */
    quarn__m128i a;
    quarn__m128i b;
    int r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse4.2 mm_cmpistrs_8 --seed 1 --rows 17 */
    { test_x86_mm_set_epi8(120, -29, -23, 90, 41, 58, -50, -15, 109, -60, 69, -99, 81, 1, 35, 96),
      test_x86_mm_set_epi8(-106, 0, -78, 0, 64, -63, 0, 28, INT8_MIN, -118, 0, 0, -84, 0, 8, -15),
      0 },
    { test_x86_mm_set_epi8(-82, 29, 113, 18, 86, 54, -60, -125, 7, -127, 18, -50, 24, -84, -83, 0),
      test_x86_mm_set_epi8(0, INT8_MIN, -42, 0, 0, 83, 81, -112, -8, 75, 0, -127, 110, -79, -14, -31),
      1 },
    { test_x86_mm_set_epi8(53, 88, -74, -101, 25, -36, -102, -78, -17, 43, 48, 83, 15, -125, 0, 71),
      test_x86_mm_set_epi8(0, 79, 0, -75, -13, -89, -49, 15, INT8_MIN, -87, INT8_MAX, -20, 0, 2, INT8_MAX, -28),
      1 },
    { test_x86_mm_set_epi8(-36, -85, -77, -25, 48, 30, 47, 77, -18, 82, -77, -74, 126, 0, -80, -110),
      test_x86_mm_set_epi8(-34, 24, 64, 16, -86, 81, 0, -75, 107, 0, 17, -115, 36, -40, 0, 0),
      1 },
    { test_x86_mm_set_epi8(-127, 124, 75, 86, -24, 66, -68, 111, 51, 44, -60, 64, 0, -91, 31, 71),
      test_x86_mm_set_epi8(INT8_MAX, -127, -87, 0, 0, 0, -68, -52, 0, 120, 64, -110, 0, -127, 0, -80),
      1 },
    { test_x86_mm_set_epi8(-47, -94, 11, 21, -94, -71, -49, 37, -41, -99, 5, 0, 67, 94, -60, -38),
      test_x86_mm_set_epi8(0, 15, 28, -74, 102, -18, 101, -92, 0, -58, 0, 15, -65, INT8_MAX, 2, 25),
      1 },
    { test_x86_mm_set_epi8(-53, -41, -49, -118, -81, 28, 39, -94, 126, 102, 0, -75, 74, 126, -50, 34),
      test_x86_mm_set_epi8(107, 0, 0, 0, 30, -13, 0, 1, 1, INT8_MAX, 0, 0, 1, 16, INT8_MAX, 107),
      1 },
    { test_x86_mm_set_epi8(-117, 82, -103, -60, -29, 52, 16, -65, 126, 0, -68, -16, 114, 45, -107, -117),
      test_x86_mm_set_epi8(-96, 0, 0, 61, -1, 102, 71, 0, -20, -111, 108, 0, 0, 0, 98, 1),
      1 },
    { test_x86_mm_set_epi8(-99, 13, -38, -93, -66, INT8_MAX, 103, 13, 0, -11, 48, -6, -19, 50, -57, -19),
      test_x86_mm_set_epi8(-115, 111, 41, -10, 54, -127, -19, 87, 0, 0, 0, -14, -95, 9, 0, 0),
      1 },
    { test_x86_mm_set_epi8(-113, 72, -109, -126, 48, -1, 113, 0, -64, -116, 100, 72, 43, -20, -19, 65),
      test_x86_mm_set_epi8(-84, 34, 45, 120, -110, -127, 123, 103, 64, 42, 0, 98, 37, 2, 0, INT8_MIN),
      1 },
    { test_x86_mm_set_epi8(-110, -123, 121, -29, -87, 68, 0, -12, 118, 84, 79, -68, 84, 107, -109, -125),
      test_x86_mm_set_epi8(27, 2, -62, -87, 6, 0, -114, -120, -23, 0, -1, 0, 116, 0, 1, -84),
      1 },
    { test_x86_mm_set_epi8(-77, -103, 117, -3, 23, 0, -62, 118, -16, 121, -107, 49, -4, -5, -67, -47),
      test_x86_mm_set_epi8(-121, -88, 68, 0, 0, 2, -120, -46, 0, -53, 0, 13, INT8_MAX, -5, -50, -84),
      1 },
    { test_x86_mm_set_epi8(124, -33, 117, -106, 0, 107, 35, -106, 68, 65, -90, 98, 77, 49, -93, -118),
      test_x86_mm_set_epi8(-110, 28, -121, -112, INT8_MAX, 0, -64, -24, 0, 0, 49, -107, 16, 68, -1, 0),
      1 },
    { test_x86_mm_set_epi8(31, -41, -31, 0, 66, 90, -51, -76, 24, 77, 49, -110, 87, -25, 50, -26),
      test_x86_mm_set_epi8(23, 0, 0, -77, -8, 81, 0, 0, 27, 0, 116, -14, -38, 0, -71, 16),
      1 },
    { test_x86_mm_set_epi8(41, -57, 0, -58, 16, -35, 26, 25, 12, -101, 14, -54, -55, -113, -117, 54),
      test_x86_mm_set_epi8(-108, -110, 15, -1, -127, 73, 4, -1, 0, INT8_MAX, 34, 0, -92, 87, 72, 23),
      1 },
    { test_x86_mm_set_epi8(20, 0, -69, INT8_MIN, -56, 12, 5, -122, 91, 8, -18, -122, 32, 41, 125, 80),
      test_x86_mm_set_epi8(22, 118, -50, -98, -73, -127, -25, 1, -93, INT8_MAX, 19, 0, 16, 1, 0, 0),
      1 },
    { test_x86_mm_set_epi8(0, -91, -87, 78, 70, -94, 65, 58, 116, -103, -92, -118, 31, 46, 27, 69),
      test_x86_mm_set_epi8(0, -86, 100, 0, 0, -123, 121, 29, 0, -120, 1, -77, 2, -91, 0, -113),
      1 },
  };

  /* No lengths are passed; zero elements inside a and b mark where each string ends. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    int r = quarn_mm_cmpistrs(test_vec[i].a, test_vec[i].b, TEST_IMM8_BYTES);
    quarn_assert_equal_i(r, test_vec[i].r);
  }
  return 0;
}

/* Sign flag in 16-bit mode, where only a zero 16-bit element ends a. The first row's a holds 8960,
   which is 35 * 256, and -12800, which is -50 * 256, so both have a zero low byte; r is still 0
   because no whole element is zero. Each other row's a has a 0 element and expects 1. */
static int
test_quarn_mm_cmpistrs_16(void) {
  const struct {
    quarn__m128i a;
    quarn__m128i b;
    int r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse4.2 mm_cmpistrs_16 --seed 1 --rows 9 */
    { test_x86_mm_set_epi16(227, -5798, 10554, -12800, 27904, 157, 1, 8960),
      test_x86_mm_set_epi16(4224, 21196, -20672, 3962, -27080, -19961, 16577, 28),
      0 },
    { test_x86_mm_set_epi16(-28616, -3072, -19200, 130, -27348, 6912, 26880, 0),
      test_x86_mm_set_epi16(0, 3859, -10752, 248, 17424, 28672, -17468, 162),
      1 },
    { test_x86_mm_set_epi16(-19022, 100, 24408, 102, 193, 11260, 0, 240),
      test_x86_mm_set_epi16(27537, 141, 9216, 0, -6785, 7648, 23941, 32642),
      1 },
    { test_x86_mm_set_epi16(-32512, -15697, 10, 25794, -10528, 0, 101, 201),
      test_x86_mm_set_epi16(16511, -32343, 16640, 0, -13312, 30784, -28160, -32427),
      1 },
    { test_x86_mm_set_epi16(-12800, -11870, 84, -24064, 0, 157, 1505, 10752),
      test_x86_mm_set_epi16(32512, 0, 8590, 1528, 223, 13672, 28, -18842),
      1 },
    { test_x86_mm_set_epi16(45, 25287, 17408, 0, 939, 231, 164, 8192),
      test_x86_mm_set_epi16(2048, 25089, 24335, 29414, 229, 8838, 254, -18156),
      1 },
    { test_x86_mm_set_epi16(9339, 29952, 0, 30, 127, 13, 29080, 117),
      test_x86_mm_set_epi16(10742, 13953, 0, -5505, 242, 0, 6051, 17068),
      1 },
    { test_x86_mm_set_epi16(12543, 0, -16244, 25672, 11244, -4799, 28608, 30208),
      test_x86_mm_set_epi16(-4864, 28276, 14208, 34, 11640, -28160, 31591, 16426),
      1 },
    { test_x86_mm_set_epi16(0, 30231, -25513, 22004, 179, 111, -28160, 227),
      test_x86_mm_set_epi16(22911, 134, 30016, 24320, 18430, -20865, 128, 23323),
      1 },
  };

  /* Bit 0 of the imm8 is set, so the zero scan steps over 8 whole elements rather than 16 bytes. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    int r = quarn_mm_cmpistrs(test_vec[i].a, test_vec[i].b, TEST_IMM8_WORDS);
    quarn_assert_equal_i(r, test_vec[i].r);
  }
  return 0;
}

/* Zero flag of the implicit-length compare in byte mode: r is 1 when any byte of b is zero. The
   rows are the cmpistrs_8 rows with a and b swapped, so the first row, whose b has no zero byte,
   again expects 0, and the zeros in its a do not change that. */
static int
test_quarn_mm_cmpistrz_8(void) {
  const struct {
    quarn__m128i a;
    quarn__m128i b;
    int r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse4.2 mm_cmpistrz_8 --seed 1 --rows 17 */
    { test_x86_mm_set_epi8(-106, 0, -78, 0, 64, -63, 0, 28, INT8_MIN, -118, 0, 0, -84, 0, 8, -15),
      test_x86_mm_set_epi8(120, -29, -23, 90, 41, 58, -50, -15, 109, -60, 69, -99, 81, 1, 35, 96),
      0 },
    { test_x86_mm_set_epi8(0, INT8_MIN, -42, 0, 0, 83, 81, -112, -8, 75, 0, -127, 110, -79, -14, -31),
      test_x86_mm_set_epi8(-82, 29, 113, 18, 86, 54, -60, -125, 7, -127, 18, -50, 24, -84, -83, 0),
      1 },
    { test_x86_mm_set_epi8(0, 79, 0, -75, -13, -89, -49, 15, INT8_MIN, -87, INT8_MAX, -20, 0, 2, INT8_MAX, -28),
      test_x86_mm_set_epi8(53, 88, -74, -101, 25, -36, -102, -78, -17, 43, 48, 83, 15, -125, 0, 71),
      1 },
    { test_x86_mm_set_epi8(-34, 24, 64, 16, -86, 81, 0, -75, 107, 0, 17, -115, 36, -40, 0, 0),
      test_x86_mm_set_epi8(-36, -85, -77, -25, 48, 30, 47, 77, -18, 82, -77, -74, 126, 0, -80, -110),
      1 },
    { test_x86_mm_set_epi8(INT8_MAX, -127, -87, 0, 0, 0, -68, -52, 0, 120, 64, -110, 0, -127, 0, -80),
      test_x86_mm_set_epi8(-127, 124, 75, 86, -24, 66, -68, 111, 51, 44, -60, 64, 0, -91, 31, 71),
      1 },
    { test_x86_mm_set_epi8(0, 15, 28, -74, 102, -18, 101, -92, 0, -58, 0, 15, -65, INT8_MAX, 2, 25),
      test_x86_mm_set_epi8(-47, -94, 11, 21, -94, -71, -49, 37, -41, -99, 5, 0, 67, 94, -60, -38),
      1 },
    { test_x86_mm_set_epi8(107, 0, 0, 0, 30, -13, 0, 1, 1, INT8_MAX, 0, 0, 1, 16, INT8_MAX, 107),
      test_x86_mm_set_epi8(-53, -41, -49, -118, -81, 28, 39, -94, 126, 102, 0, -75, 74, 126, -50, 34),
      1 },
    { test_x86_mm_set_epi8(-96, 0, 0, 61, -1, 102, 71, 0, -20, -111, 108, 0, 0, 0, 98, 1),
      test_x86_mm_set_epi8(-117, 82, -103, -60, -29, 52, 16, -65, 126, 0, -68, -16, 114, 45, -107, -117),
      1 },
    { test_x86_mm_set_epi8(-115, 111, 41, -10, 54, -127, -19, 87, 0, 0, 0, -14, -95, 9, 0, 0),
      test_x86_mm_set_epi8(-99, 13, -38, -93, -66, INT8_MAX, 103, 13, 0, -11, 48, -6, -19, 50, -57, -19),
      1 },
    { test_x86_mm_set_epi8(-84, 34, 45, 120, -110, -127, 123, 103, 64, 42, 0, 98, 37, 2, 0, INT8_MIN),
      test_x86_mm_set_epi8(-113, 72, -109, -126, 48, -1, 113, 0, -64, -116, 100, 72, 43, -20, -19, 65),
      1 },
    { test_x86_mm_set_epi8(27, 2, -62, -87, 6, 0, -114, -120, -23, 0, -1, 0, 116, 0, 1, -84),
      test_x86_mm_set_epi8(-110, -123, 121, -29, -87, 68, 0, -12, 118, 84, 79, -68, 84, 107, -109, -125),
      1 },
    { test_x86_mm_set_epi8(-121, -88, 68, 0, 0, 2, -120, -46, 0, -53, 0, 13, INT8_MAX, -5, -50, -84),
      test_x86_mm_set_epi8(-77, -103, 117, -3, 23, 0, -62, 118, -16, 121, -107, 49, -4, -5, -67, -47),
      1 },
    { test_x86_mm_set_epi8(-110, 28, -121, -112, INT8_MAX, 0, -64, -24, 0, 0, 49, -107, 16, 68, -1, 0),
      test_x86_mm_set_epi8(124, -33, 117, -106, 0, 107, 35, -106, 68, 65, -90, 98, 77, 49, -93, -118),
      1 },
    { test_x86_mm_set_epi8(23, 0, 0, -77, -8, 81, 0, 0, 27, 0, 116, -14, -38, 0, -71, 16),
      test_x86_mm_set_epi8(31, -41, -31, 0, 66, 90, -51, -76, 24, 77, 49, -110, 87, -25, 50, -26),
      1 },
    { test_x86_mm_set_epi8(-108, -110, 15, -1, -127, 73, 4, -1, 0, INT8_MAX, 34, 0, -92, 87, 72, 23),
      test_x86_mm_set_epi8(41, -57, 0, -58, 16, -35, 26, 25, 12, -101, 14, -54, -55, -113, -117, 54),
      1 },
    { test_x86_mm_set_epi8(22, 118, -50, -98, -73, -127, -25, 1, -93, INT8_MAX, 19, 0, 16, 1, 0, 0),
      test_x86_mm_set_epi8(20, 0, -69, INT8_MIN, -56, 12, 5, -122, 91, 8, -18, -122, 32, 41, 125, 80),
      1 },
    { test_x86_mm_set_epi8(0, -86, 100, 0, 0, -123, 121, 29, 0, -120, 1, -77, 2, -91, 0, -113),
      test_x86_mm_set_epi8(0, -91, -87, 78, 70, -94, 65, 58, 116, -103, -92, -118, 31, 46, 27, 69),
      1 },
  };

  /* The expected values match the sign-flag test row for row after the swap, so the zero flag must
     read b exactly as the sign flag reads a. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    int r = quarn_mm_cmpistrz(test_vec[i].a, test_vec[i].b, TEST_IMM8_BYTES);
    quarn_assert_equal_i(r, test_vec[i].r);
  }
  return 0;
}

/* Zero flag in 16-bit mode: r is 1 when any 16-bit element of b is zero. Rows again swap the
   cmpistrs_16 operands, so the first row's b carries 8960 and -12800, whose zero low bytes must
   not count, and expects 0. */
static int
test_quarn_mm_cmpistrz_16(void) {
  const struct {
    quarn__m128i a;
    quarn__m128i b;
    int r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse4.2 mm_cmpistrz_16 --seed 1 --rows 9 */
    { test_x86_mm_set_epi16(4224, 21196, -20672, 3962, -27080, -19961, 16577, 28),
      test_x86_mm_set_epi16(227, -5798, 10554, -12800, 27904, 157, 1, 8960),
      0 },
    { test_x86_mm_set_epi16(0, 3859, -10752, 248, 17424, 28672, -17468, 162),
      test_x86_mm_set_epi16(-28616, -3072, -19200, 130, -27348, 6912, 26880, 0),
      1 },
    { test_x86_mm_set_epi16(27537, 141, 9216, 0, -6785, 7648, 23941, 32642),
      test_x86_mm_set_epi16(-19022, 100, 24408, 102, 193, 11260, 0, 240),
      1 },
    { test_x86_mm_set_epi16(16511, -32343, 16640, 0, -13312, 30784, -28160, -32427),
      test_x86_mm_set_epi16(-32512, -15697, 10, 25794, -10528, 0, 101, 201),
      1 },
    { test_x86_mm_set_epi16(32512, 0, 8590, 1528, 223, 13672, 28, -18842),
      test_x86_mm_set_epi16(-12800, -11870, 84, -24064, 0, 157, 1505, 10752),
      1 },
    { test_x86_mm_set_epi16(2048, 25089, 24335, 29414, 229, 8838, 254, -18156),
      test_x86_mm_set_epi16(45, 25287, 17408, 0, 939, 231, 164, 8192),
      1 },
    { test_x86_mm_set_epi16(10742, 13953, 0, -5505, 242, 0, 6051, 17068),
      test_x86_mm_set_epi16(9339, 29952, 0, 30, 127, 13, 29080, 117),
      1 },
    { test_x86_mm_set_epi16(-4864, 28276, 14208, 34, 11640, -28160, 31591, 16426),
      test_x86_mm_set_epi16(12543, 0, -16244, 25672, 11244, -4799, 28608, 30208),
      1 },
    { test_x86_mm_set_epi16(22911, 134, 30016, 24320, 18430, -20865, 128, 23323),
      test_x86_mm_set_epi16(0, 30231, -25513, 22004, 179, 111, -28160, 227),
      1 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    int r = quarn_mm_cmpistrz(test_vec[i].a, test_vec[i].b, TEST_IMM8_WORDS);
    quarn_assert_equal_i(r, test_vec[i].r);
  }
  return 0;
}

/* Checks one CRC32 step over a byte: crc is the running value and r the value after folding in v,
   using the CRC-32C polynomial of the SSE4.2 crc32 instruction with no inversion inside the call.
   Rows 2 to 4 chain, each taking the previous row's r as its crc, so they also check that results
   can be fed back in. */
static int
test_quarn_mm_crc32_u8(void) {
  /* Row 6 shows the byte step: UINT32_MAX xor 255 has a zero low byte, a zero byte contributes
     nothing, and r is just the crc shifted right by 8, 4294967295 >> 8 = 16777215. Row 5 gives 0
     from crc 0 and v 0, which also shows that no initial or final inversion is applied. */
  static const struct {
    uint32_t crc;
    uint8_t v;
    uint32_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse4.2 mm_crc32_u8 --seed 1 --rows 8 */
    { 3488119326U,
      233,
      661382116 },
    { 0,
      97,
      2477592673U },
    { 2477592673U,
      98,
      331570916 },
    { 331570916,
      99,
      1445960909 },
    { 0,
      0,
      0 },
    { UINT32_MAX,
      UINT8_MAX,
      16777215 },
    { 0,
      128,
      2197175160U },
    { UINT32_MAX,
      117,
      3924552895U },
  };

  /* Rows are checked independently; the chained rows carry their inputs in the table instead of
     reusing r inside the loop. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    uint32_t r = quarn_mm_crc32_u8(test_vec[i].crc, test_vec[i].v);
    quarn_assert_equal_u32(r, test_vec[i].r);
  }
  return 0;
}

/* Same step over a 16-bit value, equal to two byte steps taken low byte first. Row 3 repeats the
   all-ones case: UINT32_MAX xor 65535 leaves the low 16 bits zero, so r is 4294967295 >> 16 =
   65535. */
static int
test_quarn_mm_crc32_u16(void) {
  static const struct {
    uint32_t crc;
    uint16_t v;
    uint32_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse4.2 mm_crc32_u16 --seed 1 --rows 8 */
    { 728173782,
      58051,
      765801584 },
    { 0,
      0,
      0 },
    { UINT32_MAX,
      UINT16_MAX,
      65535 },
    { 0,
      640,
      452495886 },
    { UINT32_MAX,
      34165,
      1541966437 },
    { 897465768,
      26518,
      2387756956U },
    { 22433633,
      35838,
      661172488 },
    { 1269456320,
      41610,
      3896192425U },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    uint32_t r = quarn_mm_crc32_u16(test_vec[i].crc, test_vec[i].v);
    quarn_assert_equal_u32(r, test_vec[i].r);
  }
  return 0;
}

/* Same step over 32 bits. Row 3 has crc and v both UINT32_MAX: their xor is 0 in all 32 bits, the
   whole crc shifts out, and r is 0, whereas in the narrower tests part of the crc survives as
   16777215 or 65535. */
static int
test_quarn_mm_crc32_u32(void) {
  static const struct {
    uint32_t crc;
    uint32_t v;
    uint32_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse4.2 mm_crc32_u32 --seed 1 --rows 8 */
    { 2436525653U,
      2335302948U,
      3283443050U },
    { 0,
      0,
      0 },
    { UINT32_MAX,
      UINT32_MAX,
      0 },
    { 0,
      2417296000U,
      3985272591U },
    { UINT32_MAX,
      304579957,
      3223521754U },
    { 897465768,
      1952540566,
      2803179642U },
    { 22433633,
      349146110,
      3909317482U },
    { 1269456320,
      2430050954U,
      1186959404 },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    uint32_t r = quarn_mm_crc32_u32(test_vec[i].crc, test_vec[i].v);
    quarn_assert_equal_u32(r, test_vec[i].r);
  }
  return 0;
}

/* Same step over 64 bits, with crc and r held as uint64_t; each expected r is below 2^32, so the
   upper half of the result is zero. Row 3 passes UINT64_MAX twice: the low 32 bits of v cancel the
   crc, but the next 32 one bits of v are then folded into a zero crc, so r is nonzero, unlike the
   32-bit all-ones row. */
static int
test_quarn_mm_crc32_u64(void) {
  static const struct {
    uint64_t crc;
    uint64_t v;
    uint64_t r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 sse4.2 mm_crc32_u64 --seed 1 --rows 8 */
    { UINT64_C(10964460371209988374),
      UINT64_C(14849487482734297659),
      UINT64_C(2530609228) },
    { UINT64_C(0),
      UINT64_C(0),
      UINT64_C(0) },
    { UINT64_MAX,
      UINT64_MAX,
      UINT64_C(3080238136) },
    { UINT64_C(0),
      UINT64_C(14072917602864530048),
      UINT64_C(2378443000) },
    { UINT64_C(4294967295),
      UINT64_C(9648886400068060533),
      UINT64_C(3716107263) },
    { UINT64_C(5266705631892356520),
      UINT64_C(14646652180046636950),
      UINT64_C(3388056576) },
    { UINT64_C(7455107161863376737),
      UINT64_C(11168034603498703870),
      UINT64_C(295552773) },
    { UINT64_C(8392123148533390784),
      UINT64_C(9778231605760336522),
      UINT64_C(4122832068) },
  };

  /* Compared with the 64-bit assert, so any nonzero upper bits in r fail the row, given that each
     expected value fits in 32 bits. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    uint64_t r = quarn_mm_crc32_u64(test_vec[i].crc, test_vec[i].v);
    quarn_assert_equal_u64(r, test_vec[i].r);
  }
  return 0;
}

/* Each entry pairs a test function with its name, which is the function name without the
   test_quarn_ prefix; a new test needs both its function and a row here. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_mm_cmpestrs_8, "mm_cmpestrs_8" },
  { test_quarn_mm_cmpestrs_16, "mm_cmpestrs_16" },
  { test_quarn_mm_cmpestrz_8, "mm_cmpestrz_8" },
  { test_quarn_mm_cmpestrz_16, "mm_cmpestrz_16" },
  { test_quarn_mm_cmpgt_epi64, "mm_cmpgt_epi64" },
  { test_quarn_mm_cmpistrs_8, "mm_cmpistrs_8" },
  { test_quarn_mm_cmpistrs_16, "mm_cmpistrs_16" },
  { test_quarn_mm_cmpistrz_8, "mm_cmpistrz_8" },
  { test_quarn_mm_cmpistrz_16, "mm_cmpistrz_16" },
  { test_quarn_mm_crc32_u8, "mm_crc32_u8" },
  { test_quarn_mm_crc32_u16, "mm_crc32_u16" },
  { test_quarn_mm_crc32_u32, "mm_crc32_u32" },
  { test_quarn_mm_crc32_u64, "mm_crc32_u64" },
};

#include "test/x86/test-x86-footer.h"
