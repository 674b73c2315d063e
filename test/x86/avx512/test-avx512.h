/* Typed checks of 512-bit vectors; the 128- and 256-bit checks come along,
 * so an AVX-512 test has every width at hand. */
#if !defined(QUARN_TEST_X86_AVX512_TEST_AVX512_H)
#define QUARN_TEST_X86_AVX512_TEST_AVX512_H

#include "test/x86/test-avx.h"
#include "quarn/x86/avx512/storeu.h"

/* Each line generates one 512-bit checker from a vector type, a lane type, a lane count, the
   unaligned store that spills the vector into lanes, and the per-lane array comparison. Lane size
   times lane count is 512 bits on every line, so a new entry must keep that product. The two SLOP
   variants also take a float tolerance. All integer views share quarn_mm512_storeu_si512 and
   differ only in lane width and signedness. The macros below wrap each checker and pass along the
   #a and #b text of both arguments. */
QUARN_TEST_X86_DEFINE_CHECK_SLOP_(quarn_test_x86_assert_equal_f32x16_, quarn__m512, quarn_float32, 16, quarn_mm512_storeu_ps, quarn_assert_equal_vf32_)
QUARN_TEST_X86_DEFINE_CHECK_SLOP_(quarn_test_x86_assert_equal_f64x8_, quarn__m512d, quarn_float64, 8, quarn_mm512_storeu_pd, quarn_assert_equal_vf64_)
QUARN_TEST_X86_DEFINE_CHECK_(quarn_test_x86_assert_equal_i8x64_, quarn__m512i, int8_t, 64, quarn_mm512_storeu_si512, quarn_assert_equal_vi8_)
QUARN_TEST_X86_DEFINE_CHECK_(quarn_test_x86_assert_equal_i16x32_, quarn__m512i, int16_t, 32, quarn_mm512_storeu_si512, quarn_assert_equal_vi16_)
QUARN_TEST_X86_DEFINE_CHECK_(quarn_test_x86_assert_equal_i32x16_, quarn__m512i, int32_t, 16, quarn_mm512_storeu_si512, quarn_assert_equal_vi32_)
QUARN_TEST_X86_DEFINE_CHECK_(quarn_test_x86_assert_equal_i64x8_, quarn__m512i, int64_t, 8, quarn_mm512_storeu_si512, quarn_assert_equal_vi64_)
QUARN_TEST_X86_DEFINE_CHECK_(quarn_test_x86_assert_equal_u8x64_, quarn__m512i, uint8_t, 64, quarn_mm512_storeu_si512, quarn_assert_equal_vu8_)
QUARN_TEST_X86_DEFINE_CHECK_(quarn_test_x86_assert_equal_u16x32_, quarn__m512i, uint16_t, 32, quarn_mm512_storeu_si512, quarn_assert_equal_vu16_)
QUARN_TEST_X86_DEFINE_CHECK_(quarn_test_x86_assert_equal_u64x8_, quarn__m512i, uint64_t, 8, quarn_mm512_storeu_si512, quarn_assert_equal_vu64_)

#define quarn_test_x86_assert_equal_f32x16(a, b, slop) \
  QUARN_TEST_CHECK_SLOP_(quarn_test_x86_assert_equal_f32x16_, a, b, slop, #a, #b)
#define quarn_test_x86_assert_equal_f64x8(a, b, slop) \
  QUARN_TEST_CHECK_SLOP_(quarn_test_x86_assert_equal_f64x8_, a, b, slop, #a, #b)
#define quarn_test_x86_assert_equal_i8x64(a, b) \
  QUARN_TEST_CHECK_(quarn_test_x86_assert_equal_i8x64_, a, b, #a, #b)
#define quarn_test_x86_assert_equal_i16x32(a, b) \
  QUARN_TEST_CHECK_(quarn_test_x86_assert_equal_i16x32_, a, b, #a, #b)
#define quarn_test_x86_assert_equal_i32x16(a, b) \
  QUARN_TEST_CHECK_(quarn_test_x86_assert_equal_i32x16_, a, b, #a, #b)
#define quarn_test_x86_assert_equal_i64x8(a, b) \
  QUARN_TEST_CHECK_(quarn_test_x86_assert_equal_i64x8_, a, b, #a, #b)
#define quarn_test_x86_assert_equal_u8x64(a, b) \
  QUARN_TEST_CHECK_(quarn_test_x86_assert_equal_u8x64_, a, b, #a, #b)
#define quarn_test_x86_assert_equal_u16x32(a, b) \
  QUARN_TEST_CHECK_(quarn_test_x86_assert_equal_u16x32_, a, b, #a, #b)
#define quarn_test_x86_assert_equal_u64x8(a, b) \
  QUARN_TEST_CHECK_(quarn_test_x86_assert_equal_u64x8_, a, b, #a, #b)

#endif /* !defined(QUARN_TEST_X86_AVX512_TEST_AVX512_H) */
