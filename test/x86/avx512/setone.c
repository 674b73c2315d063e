/*
 * Checks that the all-ones 512-bit constant equals sixteen 32-bit lanes of ~0, that is -1 with
 * every bit set.
 */
#include "quarn/x86/avx512/setone.h"
#include "quarn/x86/avx512/set1.h"
#include "test/x86/avx512/test-avx512.h"

static int
test_quarn_x_mm512_setone_si512(void) {
  quarn_test_x86_assert_equal_i32x16(quarn_x_mm512_setone_si512(), quarn_mm512_set1_epi32(~(0)));
  return 0;
}

static const test_suite_entry test_suite_tests[] = {
  { test_quarn_x_mm512_setone_si512, "x_mm512_setone_si512" },
};

#include "test/x86/avx512/test-avx512-footer.h"
