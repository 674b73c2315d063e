/*
 * Checks the mask-to-vector conversions for 8-, 16-, 32- and 64-bit lanes at 128, 256 and 512
 * bits. Each test walks its own table of mask and expected-vector rows, passes the mask to the
 * conversion and compares the result lane by lane at the lane width under test. Bit i of the mask
 * decides lane i, which must read -1 (every bit set) when the bit is 1 and 0 when it is clear. The
 * set helpers that build expected vectors take lanes from highest to lowest, so each argument list
 * reads like the mask written in binary from its top bit down.
 */
#include "quarn/x86/avx512/movm.h"
#include "quarn/x86/avx512/set.h"
#include "test/x86/avx512/test-avx512.h"

/* Sixteen byte lanes use all sixteen bits of the mask. Worked row: 0xf5d6 is 1111 0101 1101 0110
   in binary, and reading those bits from bit 15 down gives the expected arguments
   -1,-1,-1,-1,0,-1,0,-1,-1,-1,0,-1,0,-1,-1,0. */
static int
test_quarn_mm_movm_epi8(void) {
  /* A plain local const table, not static, so its set-helper expressions are evaluated each time
     the test runs. */
  const struct {
    /* Input mask; its sixteen bits match the sixteen lanes, so no bit goes unused in this test. */
    quarn__mmask16 k;
    /* Expected vector, each lane either -1 or 0. */
    quarn__m128i r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 movm mm_movm_epi8 --seed 1 --rows 8 */
    { UINT16_C(0xf5d6),
      test_x86_mm_set_epi8(-1, -1, -1, -1, 0, -1, 0, -1, -1, -1, 0, -1, 0, -1, -1, 0) },
    { UINT16_C(0x0000),
      test_x86_mm_set_epi8(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) },
    { UINT16_C(0xffff),
      test_x86_mm_set_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1) },
    { UINT16_C(0x0100),
      test_x86_mm_set_epi8(0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0) },
    { UINT16_C(0xec67),
      test_x86_mm_set_epi8(-1, -1, -1, 0, -1, -1, 0, 0, 0, -1, -1, 0, 0, -1, -1, -1) },
    { UINT16_C(0xc90b),
      test_x86_mm_set_epi8(-1, -1, 0, 0, -1, 0, 0, -1, 0, 0, 0, 0, -1, 0, -1, -1) },
    { UINT16_C(0x0280),
      test_x86_mm_set_epi8(0, 0, 0, 0, 0, 0, -1, 0, -1, 0, 0, 0, 0, 0, 0, 0) },
    { UINT16_C(0x8575),
      test_x86_mm_set_epi8(-1, 0, 0, 0, 0, -1, 0, -1, 0, -1, -1, -1, 0, -1, 0, -1) },
  };

  /* The loop bound is taken from test_vec itself, so rows can be added or removed without touching
     the loop. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* Only the mask goes in: there is no source vector to blend with, and the expected rows show
       every lane decided by its own mask bit alone. */
    quarn__m128i r = quarn_mm_movm_epi8(test_vec[i].k);
    /* Compared as sixteen int8 lanes, so a single wrong byte is caught even when the rest of its
       wider word matches. */
    quarn_test_x86_assert_equal_i8x16(r, test_vec[i].r);
  }
  /* Reached once the loop has gone through every row of the table. */
  return 0;
}

/* Thirty-two byte lanes, one per bit of the 32-bit mask. The single-bit rows pin down the ends and
   the middle: 0x80000000 sets only the first argument, lane 31, and 0x00010000 sets bit 16, which
   is the sixteenth argument counting from the left because arguments run from lane 31 down to lane
   0. */
static int
test_quarn_mm256_movm_epi8(void) {
  const struct {
    /* 32-bit mask type, one bit for each of the 32 byte lanes. */
    quarn__mmask32 k;
    quarn__m256i r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 movm mm256_movm_epi8 --seed 1 --rows 8 */
    { UINT32_C(0x00000000),
      test_x86_mm256_set_epi8(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) },
    { UINT32_C(0xffffffff),
      test_x86_mm256_set_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1) },
    { UINT32_C(0x80000000),
      test_x86_mm256_set_epi8(-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) },
    { UINT32_C(0x00010000),
      test_x86_mm256_set_epi8(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) },
    { UINT32_C(0x658eec67),
      test_x86_mm256_set_epi8(0, -1, -1, 0, 0, -1, 0, -1, -1, 0, 0, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, 0, 0, 0, -1, -1, 0, 0, -1, -1, -1) },
    { UINT32_C(0xee42c90b),
      test_x86_mm256_set_epi8(-1, -1, -1, 0, -1, -1, -1, 0, 0, -1, 0, 0, 0, 0, -1, 0, -1, -1, 0, 0, -1, 0, 0, -1, 0, 0, 0, 0, -1, 0, -1, -1) },
    { UINT32_C(0x90150280),
      test_x86_mm256_set_epi8(-1, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, -1, 0, -1, 0, -1, 0, 0, 0, 0, 0, 0, -1, 0, -1, 0, 0, 0, 0, 0, 0, 0) },
    { UINT32_C(0x12278575),
      test_x86_mm256_set_epi8(0, 0, 0, -1, 0, 0, -1, 0, 0, 0, -1, 0, 0, -1, -1, -1, -1, 0, 0, 0, 0, -1, 0, -1, 0, -1, -1, -1, 0, -1, 0, -1) },
  };

  /* Same row-driven loop as the 128-bit test, now over 256-bit results. */
  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* Rows such as 0x658eec67, whose upper and lower 16 bits differ, show up any mix-up between
       the two 128-bit halves of the result. */
    quarn__m256i r = quarn_mm256_movm_epi8(test_vec[i].k);
    /* Compared as 32 int8 lanes. */
    quarn_test_x86_assert_equal_i8x32(r, test_vec[i].r);
  }
  return 0;
}

/* Sixty-four byte lanes take the full 64-bit mask. Row 0x0000000100000000 sets only bit 32, so in
   the argument list, which runs from lane 63 to lane 0, the single -1 sits in position 32 counting
   from one, exactly where the upper 256-bit half begins. */
static int
test_quarn_mm512_movm_epi8(void) {
  const struct {
    /* 64-bit mask type, needed because 64 lanes use every bit. */
    quarn__mmask64 k;
    quarn__m512i r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 movm mm512_movm_epi8 --seed 1 --rows 8 */
    { UINT64_C(0x0000000000000000),
      quarn_mm512_set_epi8(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) },
    { UINT64_C(0xffffffffffffffff),
      quarn_mm512_set_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1) },
    { UINT64_C(0x8000000000000000),
      quarn_mm512_set_epi8(-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) },
    { UINT64_C(0x0000000100000000),
      quarn_mm512_set_epi8(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) },
    { UINT64_C(0xbeeb8da1658eec67),
      quarn_mm512_set_epi8(-1, 0, -1, -1, -1, -1, -1, 0, -1, -1, -1, 0, -1, 0, -1, -1, -1, 0, 0, 0, -1, -1, 0, -1, -1, 0, -1, 0, 0, 0, 0, -1, 0, -1, -1, 0, 0, -1, 0, -1, -1, 0, 0, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, 0, 0, 0, -1, -1, 0, 0, -1, -1, -1) },
    { UINT64_C(0x71c18690ee42c90b),
      quarn_mm512_set_epi8(0, -1, -1, -1, 0, 0, 0, -1, -1, -1, 0, 0, 0, 0, 0, -1, -1, 0, 0, 0, 0, -1, -1, 0, -1, 0, 0, -1, 0, 0, 0, 0, -1, -1, -1, 0, -1, -1, -1, 0, 0, -1, 0, 0, 0, 0, -1, 0, -1, -1, 0, 0, -1, 0, 0, -1, 0, 0, 0, 0, -1, 0, -1, -1) },
    { UINT64_C(0xc34d0bff90150280),
      quarn_mm512_set_epi8(-1, -1, 0, 0, 0, 0, -1, -1, 0, -1, 0, 0, -1, -1, 0, -1, 0, 0, 0, 0, -1, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, -1, 0, -1, 0, -1, 0, 0, 0, 0, 0, 0, -1, 0, -1, 0, 0, 0, 0, 0, 0, 0) },
    { UINT64_C(0x85e7bb0f12278575),
      quarn_mm512_set_epi8(-1, 0, 0, 0, 0, -1, 0, -1, -1, -1, -1, 0, 0, -1, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, 0, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, -1, 0, 0, -1, 0, 0, 0, -1, 0, 0, -1, -1, -1, -1, 0, 0, 0, 0, -1, 0, -1, 0, -1, -1, -1, 0, -1, 0, -1) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    /* Expected rows are built with quarn_mm512_set_epi8, which lists lanes from 63 down to 0 just
       as the narrower helpers do; the 0x8000000000000000 row, with -1 only in its first argument,
       shows that order. */
    quarn__m512i r = quarn_mm512_movm_epi8(test_vec[i].k);
    /* Compared as 64 int8 lanes. */
    quarn_test_x86_assert_equal_i8x64(r, test_vec[i].r);
  }
  return 0;
}

/* Eight 16-bit lanes use all eight bits of the mask. Row 0x67 is 0110 0111, giving
   0,-1,-1,0,0,-1,-1,-1 from lane 7 down; row 0x10 sets only lane 4, the fourth argument. */
static int
test_quarn_mm_movm_epi16(void) {
  const struct {
    /* 8-bit mask, one bit per 16-bit lane. */
    quarn__mmask8 k;
    quarn__m128i r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 movm mm_movm_epi16 --seed 1 --rows 8 */
    { UINT8_C(0x00),
      test_x86_mm_set_epi16(0, 0, 0, 0, 0, 0, 0, 0) },
    { UINT8_C(0xff),
      test_x86_mm_set_epi16(-1, -1, -1, -1, -1, -1, -1, -1) },
    { UINT8_C(0x80),
      test_x86_mm_set_epi16(-1, 0, 0, 0, 0, 0, 0, 0) },
    { UINT8_C(0x10),
      test_x86_mm_set_epi16(0, 0, 0, -1, 0, 0, 0, 0) },
    { UINT8_C(0x67),
      test_x86_mm_set_epi16(0, -1, -1, 0, 0, -1, -1, -1) },
    { UINT8_C(0x0b),
      test_x86_mm_set_epi16(0, 0, 0, 0, -1, 0, -1, -1) },
    { UINT8_C(0x80),
      test_x86_mm_set_epi16(-1, 0, 0, 0, 0, 0, 0, 0) },
    { UINT8_C(0x75),
      test_x86_mm_set_epi16(0, -1, -1, -1, 0, -1, 0, -1) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__m128i r = quarn_mm_movm_epi16(test_vec[i].k);
    /* Compared as int16 lanes, so each expected -1 must fill both bytes of its lane. */
    quarn_test_x86_assert_equal_i16x8(r, test_vec[i].r);
  }
  return 0;
}

/* Sixteen 16-bit lanes from a 16-bit mask. Row 0x8001 sets both end lanes at once, so the first
   and last arguments are -1 and the fourteen between them are 0. */
static int
test_quarn_mm256_movm_epi16(void) {
  const struct {
    /* 16-bit mask type, matching the sixteen 16-bit lanes of a 256-bit vector. */
    quarn__mmask16 k;
    quarn__m256i r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 movm mm256_movm_epi16 --seed 1 --rows 8 */
    { UINT16_C(0x0000),
      test_x86_mm256_set_epi16(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) },
    { UINT16_C(0xffff),
      test_x86_mm256_set_epi16(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1) },
    { UINT16_C(0x8000),
      test_x86_mm256_set_epi16(-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) },
    { UINT16_C(0x8001),
      test_x86_mm256_set_epi16(-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1) },
    { UINT16_C(0xec67),
      test_x86_mm256_set_epi16(-1, -1, -1, 0, -1, -1, 0, 0, 0, -1, -1, 0, 0, -1, -1, -1) },
    { UINT16_C(0xc90b),
      test_x86_mm256_set_epi16(-1, -1, 0, 0, -1, 0, 0, -1, 0, 0, 0, 0, -1, 0, -1, -1) },
    { UINT16_C(0x0280),
      test_x86_mm256_set_epi16(0, 0, 0, 0, 0, 0, -1, 0, -1, 0, 0, 0, 0, 0, 0, 0) },
    { UINT16_C(0x8575),
      test_x86_mm256_set_epi16(-1, 0, 0, 0, 0, -1, 0, -1, 0, -1, -1, -1, 0, -1, 0, -1) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__m256i r = quarn_mm256_movm_epi16(test_vec[i].k);
    /* Compared as sixteen int16 lanes. */
    quarn_test_x86_assert_equal_i16x16(r, test_vec[i].r);
  }
  return 0;
}

/* Thirty-two 16-bit lanes from a 32-bit mask. The mask rows are those of the 256-bit byte test and
   the expected argument lists match them lane for lane; only the lane width changes. */
static int
test_quarn_mm512_movm_epi16(void) {
  const struct {
    /* 32-bit mask type, one bit per 16-bit lane of the 512-bit result. */
    quarn__mmask32 k;
    quarn__m512i r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 movm mm512_movm_epi16 --seed 1 --rows 8 */
    { UINT32_C(0x00000000),
      quarn_mm512_set_epi16(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) },
    { UINT32_C(0xffffffff),
      quarn_mm512_set_epi16(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1) },
    { UINT32_C(0x80000000),
      quarn_mm512_set_epi16(-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) },
    { UINT32_C(0x00010000),
      quarn_mm512_set_epi16(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) },
    { UINT32_C(0x658eec67),
      quarn_mm512_set_epi16(0, -1, -1, 0, 0, -1, 0, -1, -1, 0, 0, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, 0, 0, 0, -1, -1, 0, 0, -1, -1, -1) },
    { UINT32_C(0xee42c90b),
      quarn_mm512_set_epi16(-1, -1, -1, 0, -1, -1, -1, 0, 0, -1, 0, 0, 0, 0, -1, 0, -1, -1, 0, 0, -1, 0, 0, -1, 0, 0, 0, 0, -1, 0, -1, -1) },
    { UINT32_C(0x90150280),
      quarn_mm512_set_epi16(-1, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, -1, 0, -1, 0, -1, 0, 0, 0, 0, 0, 0, -1, 0, -1, 0, 0, 0, 0, 0, 0, 0) },
    { UINT32_C(0x12278575),
      quarn_mm512_set_epi16(0, 0, 0, -1, 0, 0, -1, 0, 0, 0, -1, 0, 0, -1, -1, -1, -1, 0, 0, 0, 0, -1, 0, -1, 0, -1, -1, -1, 0, -1, 0, -1) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__m512i r = quarn_mm512_movm_epi16(test_vec[i].k);
    /* Compared as 32 int16 lanes. */
    quarn_test_x86_assert_equal_i16x32(r, test_vec[i].r);
  }
  return 0;
}

/* Only four 32-bit lanes exist, so only bits 0 to 3 of the 8-bit mask count. Rows 0xf0 and 0x80
   have those bits clear and expect all zeros, and row 0x67 keeps only its low nibble 0111, giving
   0,-1,-1,-1. */
static int
test_quarn_mm_movm_epi32(void) {
  const struct {
    /* 8-bit mask type even though only its low four bits reach a lane. */
    quarn__mmask8 k;
    quarn__m128i r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 movm mm_movm_epi32 --seed 1 --rows 8 */
    { UINT8_C(0x00),
      test_x86_mm_set_epi32(0, 0, 0, 0) },
    { UINT8_C(0xff),
      test_x86_mm_set_epi32(-1, -1, -1, -1) },
    { UINT8_C(0x08),
      test_x86_mm_set_epi32(-1, 0, 0, 0) },
    { UINT8_C(0xf0),
      test_x86_mm_set_epi32(0, 0, 0, 0) },
    { UINT8_C(0x01),
      test_x86_mm_set_epi32(0, 0, 0, -1) },
    { UINT8_C(0x67),
      test_x86_mm_set_epi32(0, -1, -1, -1) },
    { UINT8_C(0x0b),
      test_x86_mm_set_epi32(-1, 0, -1, -1) },
    { UINT8_C(0x80),
      test_x86_mm_set_epi32(0, 0, 0, 0) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__m128i r = quarn_mm_movm_epi32(test_vec[i].k);
    /* Compared as four int32 lanes. */
    quarn_test_x86_assert_equal_i32x4(r, test_vec[i].r);
  }
  return 0;
}

/* Eight 32-bit lanes match the eight mask bits exactly. Row 0x75 is 0111 0101, giving
   0,-1,-1,-1,0,-1,0,-1 from lane 7 down. */
static int
test_quarn_mm256_movm_epi32(void) {
  const struct {
    quarn__mmask8 k;
    quarn__m256i r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 movm mm256_movm_epi32 --seed 1 --rows 8 */
    { UINT8_C(0x00),
      test_x86_mm256_set_epi32(0, 0, 0, 0, 0, 0, 0, 0) },
    { UINT8_C(0xff),
      test_x86_mm256_set_epi32(-1, -1, -1, -1, -1, -1, -1, -1) },
    { UINT8_C(0x80),
      test_x86_mm256_set_epi32(-1, 0, 0, 0, 0, 0, 0, 0) },
    { UINT8_C(0x10),
      test_x86_mm256_set_epi32(0, 0, 0, -1, 0, 0, 0, 0) },
    { UINT8_C(0x67),
      test_x86_mm256_set_epi32(0, -1, -1, 0, 0, -1, -1, -1) },
    { UINT8_C(0x0b),
      test_x86_mm256_set_epi32(0, 0, 0, 0, -1, 0, -1, -1) },
    { UINT8_C(0x80),
      test_x86_mm256_set_epi32(-1, 0, 0, 0, 0, 0, 0, 0) },
    { UINT8_C(0x75),
      test_x86_mm256_set_epi32(0, -1, -1, -1, 0, -1, 0, -1) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__m256i r = quarn_mm256_movm_epi32(test_vec[i].k);
    /* Compared as eight int32 lanes. */
    quarn_test_x86_assert_equal_i32x8(r, test_vec[i].r);
  }
  return 0;
}

/* Sixteen 32-bit lanes from a 16-bit mask. Row 0x0100 sets only bit 8, lane 8, which is the eighth
   argument because lanes are listed from 15 down to 0. */
static int
test_quarn_mm512_movm_epi32(void) {
  const struct {
    quarn__mmask16 k;
    quarn__m512i r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 movm mm512_movm_epi32 --seed 1 --rows 8 */
    { UINT16_C(0x0000),
      quarn_mm512_set_epi32(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) },
    { UINT16_C(0xffff),
      quarn_mm512_set_epi32(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1) },
    { UINT16_C(0x8000),
      quarn_mm512_set_epi32(-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) },
    { UINT16_C(0x0100),
      quarn_mm512_set_epi32(0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0) },
    { UINT16_C(0xec67),
      quarn_mm512_set_epi32(-1, -1, -1, 0, -1, -1, 0, 0, 0, -1, -1, 0, 0, -1, -1, -1) },
    { UINT16_C(0xc90b),
      quarn_mm512_set_epi32(-1, -1, 0, 0, -1, 0, 0, -1, 0, 0, 0, 0, -1, 0, -1, -1) },
    { UINT16_C(0x0280),
      quarn_mm512_set_epi32(0, 0, 0, 0, 0, 0, -1, 0, -1, 0, 0, 0, 0, 0, 0, 0) },
    { UINT16_C(0x8575),
      quarn_mm512_set_epi32(-1, 0, 0, 0, 0, -1, 0, -1, 0, -1, -1, -1, 0, -1, 0, -1) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__m512i r = quarn_mm512_movm_epi32(test_vec[i].k);
    /* Compared as sixteen int32 lanes. */
    quarn_test_x86_assert_equal_i32x16(r, test_vec[i].r);
  }
  return 0;
}

/* Two 64-bit lanes, so only bits 0 and 1 of the mask count. Row 0x0b ends in binary 11 and expects
   both lanes set; 0x75 ends in 01 and expects lane 0 only, shown as the second argument; 0xfc ends
   in 00 and expects zero in both. */
static int
test_quarn_mm_movm_epi64(void) {
  const struct {
    quarn__mmask8 k;
    /* Expected lanes are written with INT64_C(-1), so each set lane has all 64 bits on. */
    quarn__m128i r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 movm mm_movm_epi64 --seed 1 --rows 8 */
    { UINT8_C(0x00),
      test_x86_mm_set_epi64(INT64_C(0), INT64_C(0)) },
    { UINT8_C(0xff),
      test_x86_mm_set_epi64(INT64_C(-1), INT64_C(-1)) },
    { UINT8_C(0x02),
      test_x86_mm_set_epi64(INT64_C(-1), INT64_C(0)) },
    { UINT8_C(0xfc),
      test_x86_mm_set_epi64(INT64_C(0), INT64_C(0)) },
    { UINT8_C(0x67),
      test_x86_mm_set_epi64(INT64_C(-1), INT64_C(-1)) },
    { UINT8_C(0x0b),
      test_x86_mm_set_epi64(INT64_C(-1), INT64_C(-1)) },
    { UINT8_C(0x80),
      test_x86_mm_set_epi64(INT64_C(0), INT64_C(0)) },
    { UINT8_C(0x75),
      test_x86_mm_set_epi64(INT64_C(0), INT64_C(-1)) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__m128i r = quarn_mm_movm_epi64(test_vec[i].k);
    /* Compared as two int64 lanes. */
    quarn_test_x86_assert_equal_i64x2(r, test_vec[i].r);
  }
  return 0;
}

/* Four 64-bit lanes read bits 0 to 3. Row 0x08 sets lane 3, the first argument; 0x04 sets lane 2,
   the second; 0x80 has no low-nibble bit and expects all zeros. */
static int
test_quarn_mm256_movm_epi64(void) {
  const struct {
    quarn__mmask8 k;
    quarn__m256i r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 movm mm256_movm_epi64 --seed 1 --rows 8 */
    { UINT8_C(0x00),
      test_x86_mm256_set_epi64(INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0)) },
    { UINT8_C(0xff),
      test_x86_mm256_set_epi64(INT64_C(-1), INT64_C(-1), INT64_C(-1), INT64_C(-1)) },
    { UINT8_C(0x08),
      test_x86_mm256_set_epi64(INT64_C(-1), INT64_C(0), INT64_C(0), INT64_C(0)) },
    { UINT8_C(0x04),
      test_x86_mm256_set_epi64(INT64_C(0), INT64_C(-1), INT64_C(0), INT64_C(0)) },
    { UINT8_C(0x67),
      test_x86_mm256_set_epi64(INT64_C(0), INT64_C(-1), INT64_C(-1), INT64_C(-1)) },
    { UINT8_C(0x0b),
      test_x86_mm256_set_epi64(INT64_C(-1), INT64_C(0), INT64_C(-1), INT64_C(-1)) },
    { UINT8_C(0x80),
      test_x86_mm256_set_epi64(INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0)) },
    { UINT8_C(0x75),
      test_x86_mm256_set_epi64(INT64_C(0), INT64_C(-1), INT64_C(0), INT64_C(-1)) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__m256i r = quarn_mm256_movm_epi64(test_vec[i].k);
    /* Compared as four int64 lanes. */
    quarn_test_x86_assert_equal_i64x4(r, test_vec[i].r);
  }
  return 0;
}

/* Eight 64-bit lanes use the whole 8-bit mask. The rows mirror the 256-bit epi32 test, with the
   same -1 and 0 pattern lane for lane at twice the lane width. */
static int
test_quarn_mm512_movm_epi64(void) {
  const struct {
    quarn__mmask8 k;
    quarn__m512i r;
  } test_vec[] = {
  /* tools/gen/gen.sh x86 movm mm512_movm_epi64 --seed 1 --rows 8 */
    { UINT8_C(0x00),
      quarn_mm512_set_epi64(INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0)) },
    { UINT8_C(0xff),
      quarn_mm512_set_epi64(INT64_C(-1), INT64_C(-1), INT64_C(-1), INT64_C(-1), INT64_C(-1), INT64_C(-1), INT64_C(-1), INT64_C(-1)) },
    { UINT8_C(0x80),
      quarn_mm512_set_epi64(INT64_C(-1), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0)) },
    { UINT8_C(0x10),
      quarn_mm512_set_epi64(INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(-1), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0)) },
    { UINT8_C(0x67),
      quarn_mm512_set_epi64(INT64_C(0), INT64_C(-1), INT64_C(-1), INT64_C(0), INT64_C(0), INT64_C(-1), INT64_C(-1), INT64_C(-1)) },
    { UINT8_C(0x0b),
      quarn_mm512_set_epi64(INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(-1), INT64_C(0), INT64_C(-1), INT64_C(-1)) },
    { UINT8_C(0x80),
      quarn_mm512_set_epi64(INT64_C(-1), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0), INT64_C(0)) },
    { UINT8_C(0x75),
      quarn_mm512_set_epi64(INT64_C(0), INT64_C(-1), INT64_C(-1), INT64_C(-1), INT64_C(0), INT64_C(-1), INT64_C(0), INT64_C(-1)) },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(test_vec); i++) {
    quarn__m512i r = quarn_mm512_movm_epi64(test_vec[i].k);
    /* Compared as eight int64 lanes. */
    quarn_test_x86_assert_equal_i64x8(r, test_vec[i].r);
  }
  return 0;
}

/* Each of the twelve tests above appears here once, paired with a name string that matches the
   conversion it checks; a new test has to be added here to be in the table. */
static const test_suite_entry test_suite_tests[] = {
  { test_quarn_mm_movm_epi8, "mm_movm_epi8" },
  { test_quarn_mm256_movm_epi8, "mm256_movm_epi8" },
  { test_quarn_mm512_movm_epi8, "mm512_movm_epi8" },
  { test_quarn_mm_movm_epi16, "mm_movm_epi16" },
  { test_quarn_mm256_movm_epi16, "mm256_movm_epi16" },
  { test_quarn_mm512_movm_epi16, "mm512_movm_epi16" },
  { test_quarn_mm_movm_epi32, "mm_movm_epi32" },
  { test_quarn_mm256_movm_epi32, "mm256_movm_epi32" },
  { test_quarn_mm512_movm_epi32, "mm512_movm_epi32" },
  { test_quarn_mm_movm_epi64, "mm_movm_epi64" },
  { test_quarn_mm256_movm_epi64, "mm256_movm_epi64" },
  { test_quarn_mm512_movm_epi64, "mm512_movm_epi64" },
};

#include "test/x86/avx512/test-avx512-footer.h"
