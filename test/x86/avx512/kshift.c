/*
 * Checks the mask-register shift wrappers, left and right, at widths 8, 16, 32 and 64, against
 * fixed rows of input mask, shift count and expected result. Each test walks its row table and
 * turns the runtime count into a compile-time constant through a switch built from the two macros
 * below. It then compares the shifted mask with the expected value. A count at or past the mask
 * width never reaches the wrapper: the switch's default supplies 0, which every such row expects.
 * The entry table at the end pairs each test with its name.
 */
#include "quarn/x86/avx512/kshift.h"
#include "test/x86/avx512/test-avx512.h"

/* The count is an immediate: one call per constant count below the mask's
 * width; a count of the width or more gives 0 without a call. */
#define KSHIFT_CASE_(fn, c) case (c): r = fn(test_vec[i].a, (c)); break;
/* Expands to eight case labels, c through c+7, and the caller stacks one group per eight bits of
   width, so bases 0 and 8 cover counts 0 to 15 for a 16-bit mask. The c argument arrives as a
   plain sum such as 8 + 3, which KSHIFT_CASE_ wraps in parentheses, so the label and the count
   passed to fn stay equal. */
#define KSHIFT_CASES8_(fn, c)                                                   \
  KSHIFT_CASE_(fn, c) KSHIFT_CASE_(fn, c + 1) KSHIFT_CASE_(fn, c + 2)           \
  KSHIFT_CASE_(fn, c + 3) KSHIFT_CASE_(fn, c + 4) KSHIFT_CASE_(fn, c + 5)       \
  KSHIFT_CASE_(fn, c + 6) KSHIFT_CASE_(fn, c + 7)

/* Left shifts on 16-bit masks drop bits pushed past bit 15 and fill with zeros from the bottom.
   Worked row: 0x8d88 shifted by 11 keeps only its low five bits, 0b01000, which land at bit 14 and
   give 0x4000. */
static int
test_quarn_kshiftli_mask16(void) {
  /* Rows with count 0 check that the mask comes back unchanged, and rows at 16 or more check the
     zero result taken from the default label. */
  static const struct {
    quarn__mmask16 a;
    unsigned int count;
    quarn__mmask16 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 kshift kshiftli_mask16 --seed 1 --rows 8 */
    { UINT16_C(0x80e6),
      98,
      UINT16_C(0x0000) },
    { UINT16_C(0x2d73),
      226,
      UINT16_C(0x0000) },
    { UINT16_C(0xbb01),
      0,
      UINT16_C(0xbb01) },
    { UINT16_C(0x8d88),
      11,
      UINT16_C(0x4000) },
    { UINT16_C(0x7bc1),
      10,
      UINT16_C(0x0400) },
    { UINT16_C(0x5cc1),
      16,
      UINT16_C(0x0000) },
    { UINT16_C(0xec67),
      15,
      UINT16_C(0x8000) },
    { UINT16_C(0x555e),
      0,
      UINT16_C(0x555e) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__mmask16 r;
    /* r is assigned on every path, the default included, so the comparison below never reads it
       uninitialized. */
    switch (test_vec[i].count) {
      KSHIFT_CASES8_(quarn_kshiftli_mask16, 0)
      KSHIFT_CASES8_(quarn_kshiftli_mask16, 8)
      default: r = 0; break;
    }
    quarn_assert_equal_u16(r, test_vec[i].r);
  }
  return 0;
}

/* 32-bit left shifts. Worked row: 0xa5794a3b by 17 keeps its low 15 bits, 0x4a3b, which move up to
   bits 17 through 31 and give 0x94760000. */
static int
test_quarn_kshiftli_mask32(void) {
  static const struct {
    quarn__mmask32 a;
    unsigned int count;
    quarn__mmask32 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 kshift kshiftli_mask32 --seed 1 --rows 8 */
    { UINT32_C(0x89025cc1),
      32,
      UINT32_C(0x00000000) },
    { UINT32_C(0x658eec67),
      31,
      UINT32_C(0x80000000) },
    { UINT32_C(0xfb32555e),
      0,
      UINT32_C(0xfb32555e) },
    { UINT32_C(0xee42c90b),
      0,
      UINT32_C(0xee42c90b) },
    { UINT32_C(0xd7363ca5),
      8,
      UINT32_C(0x363ca500) },
    { UINT32_C(0x74616796),
      30,
      UINT32_C(0x80000000) },
    { UINT32_C(0x4baa5dc0),
      168,
      UINT32_C(0x00000000) },
    { UINT32_C(0xa5794a3b),
      17,
      UINT32_C(0x94760000) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__mmask32 r;
    switch (test_vec[i].count) {
      /* Four groups of eight labels cover counts 0 to 31; count 32, the width itself, already goes
         to the default. */
      KSHIFT_CASES8_(quarn_kshiftli_mask32, 0)
      KSHIFT_CASES8_(quarn_kshiftli_mask32, 8)
      KSHIFT_CASES8_(quarn_kshiftli_mask32, 16)
      KSHIFT_CASES8_(quarn_kshiftli_mask32, 24)
      default: r = 0; break;
    }
    quarn_assert_equal_u32(r, test_vec[i].r);
  }
  return 0;
}

/* 64-bit left shifts need eight label groups, 0 to 63. Count 63 keeps only bit 0 of
   0xbeeb8da1658eec67, which is set, so the result is the top bit alone; count 62 on
   0xcb435c8e74616796 keeps bits 0 and 1 (0b10), which gives the same top bit. */
static int
test_quarn_kshiftli_mask64(void) {
  static const struct {
    quarn__mmask64 a;
    unsigned int count;
    quarn__mmask64 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 kshift kshiftli_mask64 --seed 1 --rows 8 */
    { UINT64_C(0xf3e28b7b40b4a9e1),
      121,
      UINT64_C(0x0000000000000000) },
    { UINT64_C(0x910a2dec89025cc1),
      64,
      UINT64_C(0x0000000000000000) },
    { UINT64_C(0xbeeb8da1658eec67),
      63,
      UINT64_C(0x8000000000000000) },
    { UINT64_C(0xf893a2eefb32555e),
      0,
      UINT64_C(0xf893a2eefb32555e) },
    { UINT64_C(0x71c18690ee42c90b),
      0,
      UINT64_C(0x71c18690ee42c90b) },
    { UINT64_C(0xe099ec6cd7363ca5),
      40,
      UINT64_C(0x363ca50000000000) },
    { UINT64_C(0xcb435c8e74616796),
      62,
      UINT64_C(0x8000000000000000) },
    { UINT64_C(0x7476cf8a4baa5dc0),
      168,
      UINT64_C(0x0000000000000000) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__mmask64 r;
    switch (test_vec[i].count) {
      KSHIFT_CASES8_(quarn_kshiftli_mask64, 0)
      KSHIFT_CASES8_(quarn_kshiftli_mask64, 8)
      KSHIFT_CASES8_(quarn_kshiftli_mask64, 16)
      KSHIFT_CASES8_(quarn_kshiftli_mask64, 24)
      KSHIFT_CASES8_(quarn_kshiftli_mask64, 32)
      KSHIFT_CASES8_(quarn_kshiftli_mask64, 40)
      KSHIFT_CASES8_(quarn_kshiftli_mask64, 48)
      KSHIFT_CASES8_(quarn_kshiftli_mask64, 56)
      default: r = 0; break;
    }
    quarn_assert_equal_u64(r, test_vec[i].r);
  }
  return 0;
}

/* 8-bit left shifts need a single label group. Row 0x60 by 5 shows every set bit leaving the byte:
   0x60 << 5 is 0xc00, whose low eight bits are 0. */
static int
test_quarn_kshiftli_mask8(void) {
  static const struct {
    quarn__mmask8 a;
    unsigned int count;
    quarn__mmask8 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 kshift kshiftli_mask8 --seed 1 --rows 8 */
    { UINT8_C(0x77),
      39,
      UINT8_C(0x00) },
    { UINT8_C(0x60),
      5,
      UINT8_C(0x00) },
    { UINT8_C(0xc1),
      8,
      UINT8_C(0x00) },
    { UINT8_C(0x67),
      7,
      UINT8_C(0x80) },
    { UINT8_C(0x5e),
      0,
      UINT8_C(0x5e) },
    { UINT8_C(0x0b),
      0,
      UINT8_C(0x0b) },
    { UINT8_C(0xa5),
      0,
      UINT8_C(0xa5) },
    { UINT8_C(0x96),
      6,
      UINT8_C(0x80) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__mmask8 r;
    switch (test_vec[i].count) {
      KSHIFT_CASES8_(quarn_kshiftli_mask8, 0)
      default: r = 0; break;
    }
    quarn_assert_equal_u8(r, test_vec[i].r);
  }
  return 0;
}

/* Right shifts on 16-bit masks fill with zeros from the top. Row 0x4a3b by 1 halves it to 0x251d
   and drops the low bit; 0x6796 by 14 keeps its top two bits, 0b01, which gives 1. */
static int
test_quarn_kshiftri_mask16(void) {
  static const struct {
    quarn__mmask16 a;
    unsigned int count;
    quarn__mmask16 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 kshift kshiftri_mask16 --seed 1 --rows 8 */
    { UINT16_C(0x5cc1),
      16,
      UINT16_C(0x0000) },
    { UINT16_C(0xec67),
      15,
      UINT16_C(0x0001) },
    { UINT16_C(0x555e),
      0,
      UINT16_C(0x555e) },
    { UINT16_C(0xc90b),
      0,
      UINT16_C(0xc90b) },
    { UINT16_C(0x3ca5),
      8,
      UINT16_C(0x003c) },
    { UINT16_C(0x6796),
      14,
      UINT16_C(0x0001) },
    { UINT16_C(0x5dc0),
      168,
      UINT16_C(0x0000) },
    { UINT16_C(0x4a3b),
      1,
      UINT16_C(0x251d) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__mmask16 r;
    switch (test_vec[i].count) {
      KSHIFT_CASES8_(quarn_kshiftri_mask16, 0)
      KSHIFT_CASES8_(quarn_kshiftri_mask16, 8)
      default: r = 0; break;
    }
    quarn_assert_equal_u16(r, test_vec[i].r);
  }
  return 0;
}

/* 32-bit right shifts. The same input as the left-shift test, 0x658eec67 by 31, reads the opposite
   end: bit 31 is clear, so the result here is 0, while the left shift gives 0x80000000. */
static int
test_quarn_kshiftri_mask32(void) {
  static const struct {
    quarn__mmask32 a;
    unsigned int count;
    quarn__mmask32 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 kshift kshiftri_mask32 --seed 1 --rows 8 */
    { UINT32_C(0x763eba86),
      30,
      UINT32_C(0x00000001) },
    { UINT32_C(0x89025cc1),
      32,
      UINT32_C(0x00000000) },
    { UINT32_C(0x658eec67),
      31,
      UINT32_C(0x00000000) },
    { UINT32_C(0xfb32555e),
      0,
      UINT32_C(0xfb32555e) },
    { UINT32_C(0xee42c90b),
      0,
      UINT32_C(0xee42c90b) },
    { UINT32_C(0xd7363ca5),
      8,
      UINT32_C(0x00d7363c) },
    { UINT32_C(0x74616796),
      30,
      UINT32_C(0x00000001) },
    { UINT32_C(0x4baa5dc0),
      168,
      UINT32_C(0x00000000) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__mmask32 r;
    switch (test_vec[i].count) {
      KSHIFT_CASES8_(quarn_kshiftri_mask32, 0)
      KSHIFT_CASES8_(quarn_kshiftri_mask32, 8)
      KSHIFT_CASES8_(quarn_kshiftri_mask32, 16)
      KSHIFT_CASES8_(quarn_kshiftri_mask32, 24)
      default: r = 0; break;
    }
    quarn_assert_equal_u32(r, test_vec[i].r);
  }
  return 0;
}

/* 64-bit right shifts copy in no sign bit: 0xcb435c8e74616796 by 62 leaves its top two bits, 3,
   not an all-ones value. */
static int
test_quarn_kshiftri_mask64(void) {
  static const struct {
    quarn__mmask64 a;
    unsigned int count;
    quarn__mmask64 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 kshift kshiftri_mask64 --seed 1 --rows 8 */
    { UINT64_C(0x2fc218042e11c832),
      56,
      UINT64_C(0x000000000000002f) },
    { UINT64_C(0x910a2dec89025cc1),
      64,
      UINT64_C(0x0000000000000000) },
    { UINT64_C(0xbeeb8da1658eec67),
      63,
      UINT64_C(0x0000000000000001) },
    { UINT64_C(0xf893a2eefb32555e),
      0,
      UINT64_C(0xf893a2eefb32555e) },
    { UINT64_C(0x71c18690ee42c90b),
      0,
      UINT64_C(0x71c18690ee42c90b) },
    { UINT64_C(0xe099ec6cd7363ca5),
      40,
      UINT64_C(0x0000000000e099ec) },
    { UINT64_C(0xcb435c8e74616796),
      62,
      UINT64_C(0x0000000000000003) },
    { UINT64_C(0x7476cf8a4baa5dc0),
      168,
      UINT64_C(0x0000000000000000) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__mmask64 r;
    switch (test_vec[i].count) {
      KSHIFT_CASES8_(quarn_kshiftri_mask64, 0)
      KSHIFT_CASES8_(quarn_kshiftri_mask64, 8)
      KSHIFT_CASES8_(quarn_kshiftri_mask64, 16)
      KSHIFT_CASES8_(quarn_kshiftri_mask64, 24)
      KSHIFT_CASES8_(quarn_kshiftri_mask64, 32)
      KSHIFT_CASES8_(quarn_kshiftri_mask64, 40)
      KSHIFT_CASES8_(quarn_kshiftri_mask64, 48)
      KSHIFT_CASES8_(quarn_kshiftri_mask64, 56)
      default: r = 0; break;
    }
    quarn_assert_equal_u64(r, test_vec[i].r);
  }
  return 0;
}

/* 8-bit right shifts. Row 0x96 by 6 leaves the top two bits, 0b10, so r is 0x02; count 200 goes to
   the default and gives 0. */
static int
test_quarn_kshiftri_mask8(void) {
  static const struct {
    quarn__mmask8 a;
    unsigned int count;
    quarn__mmask8 r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 kshift kshiftri_mask8 --seed 1 --rows 8 */
    { UINT8_C(0x59),
      200,
      UINT8_C(0x00) },
    { UINT8_C(0x33),
      0,
      UINT8_C(0x33) },
    { UINT8_C(0xc1),
      8,
      UINT8_C(0x00) },
    { UINT8_C(0x67),
      7,
      UINT8_C(0x00) },
    { UINT8_C(0x5e),
      0,
      UINT8_C(0x5e) },
    { UINT8_C(0x0b),
      0,
      UINT8_C(0x0b) },
    { UINT8_C(0xa5),
      0,
      UINT8_C(0xa5) },
    { UINT8_C(0x96),
      6,
      UINT8_C(0x02) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__mmask8 r;
    switch (test_vec[i].count) {
      KSHIFT_CASES8_(quarn_kshiftri_mask8, 0)
      default: r = 0; break;
    }
    quarn_assert_equal_u8(r, test_vec[i].r);
  }
  return 0;
}

#undef KSHIFT_CASES8_
#undef KSHIFT_CASE_

/* Each entry pairs a test with the name it is listed under; the tests share no state, since each
   reads only its own static table. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_kshiftli_mask16, "kshiftli_mask16" },
  { test_quarn_kshiftli_mask32, "kshiftli_mask32" },
  { test_quarn_kshiftli_mask64, "kshiftli_mask64" },
  { test_quarn_kshiftli_mask8, "kshiftli_mask8" },
  { test_quarn_kshiftri_mask16, "kshiftri_mask16" },
  { test_quarn_kshiftri_mask32, "kshiftri_mask32" },
  { test_quarn_kshiftri_mask64, "kshiftri_mask64" },
  { test_quarn_kshiftri_mask8, "kshiftri_mask8" },
};

#include "test/x86/avx512/test-avx512-footer.h"
