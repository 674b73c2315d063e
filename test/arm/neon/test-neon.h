/* Typed NEON vector checks: each stores the actual and the expected
 * vector into lane arrays with the library's own store (so the stores are
 * exercised too) and compares them with the lane-array helper of the lane
 * type.  The checking macro of the same name without the trailing
 * underscore adds the source position and both operand texts and ends the
 * calling test with 1 on a difference; floating-point macros take the
 * tolerance as their third operand. */
#if !defined(QUARN_TEST_ARM_NEON_TEST_NEON_H)
#define QUARN_TEST_ARM_NEON_TEST_NEON_H

#include "test/test.h"
#include "quarn/arm/neon/st1.h"

/* On 32-bit x86 an out-of-line check receives its 64-bit vectors (host
 * __m64 in native builds) in MMX registers; once they are stored, the MMX
 * state is emptied so that the x87 unit works again for the float helpers
 * and libm (which returns floats in x87 registers). */
#if defined(QUARN_NATIVE_SSE2) && defined(QUARN_NATIVE_MMX)
#  define QUARN_TEST_ARM_NEON_EMPTY_MMX_() _mm_empty()
#else
#  define QUARN_TEST_ARM_NEON_EMPTY_MMX_() ((void) 0)
#endif

QUARN_TEST_FUNC int
quarn_test_arm_neon_assert_equal_i8x8_(quarn_int8x8_t a, quarn_int8x8_t b,
    const char *filename, int line, const char *astr, const char *bstr) {
  int8_t a_[8], b_[8];
  quarn_vst1_s8(a_, a);
  quarn_vst1_s8(b_, b);
  QUARN_TEST_ARM_NEON_EMPTY_MMX_();
  return quarn_assert_equal_vi8_(8, a_, b_, filename, line, astr, bstr);
}

QUARN_TEST_FUNC int
quarn_test_arm_neon_assert_equal_i16x4_(quarn_int16x4_t a, quarn_int16x4_t b,
    const char *filename, int line, const char *astr, const char *bstr) {
  int16_t a_[4], b_[4];
  quarn_vst1_s16(a_, a);
  quarn_vst1_s16(b_, b);
  QUARN_TEST_ARM_NEON_EMPTY_MMX_();
  return quarn_assert_equal_vi16_(4, a_, b_, filename, line, astr, bstr);
}

QUARN_TEST_FUNC int
quarn_test_arm_neon_assert_equal_i32x2_(quarn_int32x2_t a, quarn_int32x2_t b,
    const char *filename, int line, const char *astr, const char *bstr) {
  int32_t a_[2], b_[2];
  quarn_vst1_s32(a_, a);
  quarn_vst1_s32(b_, b);
  QUARN_TEST_ARM_NEON_EMPTY_MMX_();
  return quarn_assert_equal_vi32_(2, a_, b_, filename, line, astr, bstr);
}

QUARN_TEST_FUNC int
quarn_test_arm_neon_assert_equal_i64x1_(quarn_int64x1_t a, quarn_int64x1_t b,
    const char *filename, int line, const char *astr, const char *bstr) {
  int64_t a_[1], b_[1];
  quarn_vst1_s64(a_, a);
  quarn_vst1_s64(b_, b);
  QUARN_TEST_ARM_NEON_EMPTY_MMX_();
  return quarn_assert_equal_vi64_(1, a_, b_, filename, line, astr, bstr);
}

QUARN_TEST_FUNC int
quarn_test_arm_neon_assert_equal_u8x8_(quarn_uint8x8_t a, quarn_uint8x8_t b,
    const char *filename, int line, const char *astr, const char *bstr) {
  uint8_t a_[8], b_[8];
  quarn_vst1_u8(a_, a);
  quarn_vst1_u8(b_, b);
  QUARN_TEST_ARM_NEON_EMPTY_MMX_();
  return quarn_assert_equal_vu8_(8, a_, b_, filename, line, astr, bstr);
}

QUARN_TEST_FUNC int
quarn_test_arm_neon_assert_equal_u16x4_(quarn_uint16x4_t a, quarn_uint16x4_t b,
    const char *filename, int line, const char *astr, const char *bstr) {
  uint16_t a_[4], b_[4];
  quarn_vst1_u16(a_, a);
  quarn_vst1_u16(b_, b);
  QUARN_TEST_ARM_NEON_EMPTY_MMX_();
  return quarn_assert_equal_vu16_(4, a_, b_, filename, line, astr, bstr);
}

QUARN_TEST_FUNC int
quarn_test_arm_neon_assert_equal_u32x2_(quarn_uint32x2_t a, quarn_uint32x2_t b,
    const char *filename, int line, const char *astr, const char *bstr) {
  uint32_t a_[2], b_[2];
  quarn_vst1_u32(a_, a);
  quarn_vst1_u32(b_, b);
  QUARN_TEST_ARM_NEON_EMPTY_MMX_();
  return quarn_assert_equal_vu32_(2, a_, b_, filename, line, astr, bstr);
}

QUARN_TEST_FUNC int
quarn_test_arm_neon_assert_equal_u64x1_(quarn_uint64x1_t a, quarn_uint64x1_t b,
    const char *filename, int line, const char *astr, const char *bstr) {
  uint64_t a_[1], b_[1];
  quarn_vst1_u64(a_, a);
  quarn_vst1_u64(b_, b);
  QUARN_TEST_ARM_NEON_EMPTY_MMX_();
  return quarn_assert_equal_vu64_(1, a_, b_, filename, line, astr, bstr);
}

QUARN_TEST_FUNC int
quarn_test_arm_neon_assert_equal_f32x2_(quarn_float32x2_t a, quarn_float32x2_t b, quarn_float32_t slop,
    const char *filename, int line, const char *astr, const char *bstr) {
  quarn_float32 a_[2], b_[2];
  quarn_vst1_f32(a_, a);
  quarn_vst1_f32(b_, b);
  QUARN_TEST_ARM_NEON_EMPTY_MMX_();
  return quarn_assert_equal_vf32_(2, a_, b_, slop, filename, line, astr, bstr);
}

QUARN_TEST_FUNC int
quarn_test_arm_neon_assert_equal_f64x1_(quarn_float64x1_t a, quarn_float64x1_t b, quarn_float64_t slop,
    const char *filename, int line, const char *astr, const char *bstr) {
  quarn_float64 a_[1], b_[1];
  quarn_vst1_f64(a_, a);
  quarn_vst1_f64(b_, b);
  QUARN_TEST_ARM_NEON_EMPTY_MMX_();
  return quarn_assert_equal_vf64_(1, a_, b_, slop, filename, line, astr, bstr);
}

QUARN_TEST_FUNC int
quarn_test_arm_neon_assert_equal_i8x16_(quarn_int8x16_t a, quarn_int8x16_t b,
    const char *filename, int line, const char *astr, const char *bstr) {
  int8_t a_[16], b_[16];
  quarn_vst1q_s8(a_, a);
  quarn_vst1q_s8(b_, b);
  return quarn_assert_equal_vi8_(16, a_, b_, filename, line, astr, bstr);
}

QUARN_TEST_FUNC int
quarn_test_arm_neon_assert_equal_i16x8_(quarn_int16x8_t a, quarn_int16x8_t b,
    const char *filename, int line, const char *astr, const char *bstr) {
  int16_t a_[8], b_[8];
  quarn_vst1q_s16(a_, a);
  quarn_vst1q_s16(b_, b);
  return quarn_assert_equal_vi16_(8, a_, b_, filename, line, astr, bstr);
}

QUARN_TEST_FUNC int
quarn_test_arm_neon_assert_equal_i32x4_(quarn_int32x4_t a, quarn_int32x4_t b,
    const char *filename, int line, const char *astr, const char *bstr) {
  int32_t a_[4], b_[4];
  quarn_vst1q_s32(a_, a);
  quarn_vst1q_s32(b_, b);
  return quarn_assert_equal_vi32_(4, a_, b_, filename, line, astr, bstr);
}

QUARN_TEST_FUNC int
quarn_test_arm_neon_assert_equal_i64x2_(quarn_int64x2_t a, quarn_int64x2_t b,
    const char *filename, int line, const char *astr, const char *bstr) {
  int64_t a_[2], b_[2];
  quarn_vst1q_s64(a_, a);
  quarn_vst1q_s64(b_, b);
  return quarn_assert_equal_vi64_(2, a_, b_, filename, line, astr, bstr);
}

QUARN_TEST_FUNC int
quarn_test_arm_neon_assert_equal_u8x16_(quarn_uint8x16_t a, quarn_uint8x16_t b,
    const char *filename, int line, const char *astr, const char *bstr) {
  uint8_t a_[16], b_[16];
  quarn_vst1q_u8(a_, a);
  quarn_vst1q_u8(b_, b);
  return quarn_assert_equal_vu8_(16, a_, b_, filename, line, astr, bstr);
}

QUARN_TEST_FUNC int
quarn_test_arm_neon_assert_equal_u16x8_(quarn_uint16x8_t a, quarn_uint16x8_t b,
    const char *filename, int line, const char *astr, const char *bstr) {
  uint16_t a_[8], b_[8];
  quarn_vst1q_u16(a_, a);
  quarn_vst1q_u16(b_, b);
  return quarn_assert_equal_vu16_(8, a_, b_, filename, line, astr, bstr);
}

QUARN_TEST_FUNC int
quarn_test_arm_neon_assert_equal_u32x4_(quarn_uint32x4_t a, quarn_uint32x4_t b,
    const char *filename, int line, const char *astr, const char *bstr) {
  uint32_t a_[4], b_[4];
  quarn_vst1q_u32(a_, a);
  quarn_vst1q_u32(b_, b);
  return quarn_assert_equal_vu32_(4, a_, b_, filename, line, astr, bstr);
}

QUARN_TEST_FUNC int
quarn_test_arm_neon_assert_equal_u64x2_(quarn_uint64x2_t a, quarn_uint64x2_t b,
    const char *filename, int line, const char *astr, const char *bstr) {
  uint64_t a_[2], b_[2];
  quarn_vst1q_u64(a_, a);
  quarn_vst1q_u64(b_, b);
  return quarn_assert_equal_vu64_(2, a_, b_, filename, line, astr, bstr);
}

QUARN_TEST_FUNC int
quarn_test_arm_neon_assert_equal_f32x4_(quarn_float32x4_t a, quarn_float32x4_t b, quarn_float32_t slop,
    const char *filename, int line, const char *astr, const char *bstr) {
  quarn_float32 a_[4], b_[4];
  quarn_vst1q_f32(a_, a);
  quarn_vst1q_f32(b_, b);
  return quarn_assert_equal_vf32_(4, a_, b_, slop, filename, line, astr, bstr);
}

QUARN_TEST_FUNC int
quarn_test_arm_neon_assert_equal_f64x2_(quarn_float64x2_t a, quarn_float64x2_t b, quarn_float64_t slop,
    const char *filename, int line, const char *astr, const char *bstr) {
  quarn_float64 a_[2], b_[2];
  quarn_vst1q_f64(a_, a);
  quarn_vst1q_f64(b_, b);
  return quarn_assert_equal_vf64_(2, a_, b_, slop, filename, line, astr, bstr);
}

#define quarn_test_arm_neon_assert_equal_i8x8(a, b) \
  QUARN_TEST_CHECK_(quarn_test_arm_neon_assert_equal_i8x8_, a, b, #a, #b)
#define quarn_test_arm_neon_assert_equal_i16x4(a, b) \
  QUARN_TEST_CHECK_(quarn_test_arm_neon_assert_equal_i16x4_, a, b, #a, #b)
#define quarn_test_arm_neon_assert_equal_i32x2(a, b) \
  QUARN_TEST_CHECK_(quarn_test_arm_neon_assert_equal_i32x2_, a, b, #a, #b)
#define quarn_test_arm_neon_assert_equal_i64x1(a, b) \
  QUARN_TEST_CHECK_(quarn_test_arm_neon_assert_equal_i64x1_, a, b, #a, #b)
#define quarn_test_arm_neon_assert_equal_u8x8(a, b) \
  QUARN_TEST_CHECK_(quarn_test_arm_neon_assert_equal_u8x8_, a, b, #a, #b)
#define quarn_test_arm_neon_assert_equal_u16x4(a, b) \
  QUARN_TEST_CHECK_(quarn_test_arm_neon_assert_equal_u16x4_, a, b, #a, #b)
#define quarn_test_arm_neon_assert_equal_u32x2(a, b) \
  QUARN_TEST_CHECK_(quarn_test_arm_neon_assert_equal_u32x2_, a, b, #a, #b)
#define quarn_test_arm_neon_assert_equal_u64x1(a, b) \
  QUARN_TEST_CHECK_(quarn_test_arm_neon_assert_equal_u64x1_, a, b, #a, #b)
#define quarn_test_arm_neon_assert_equal_f32x2(a, b, slop) \
  QUARN_TEST_CHECK_SLOP_(quarn_test_arm_neon_assert_equal_f32x2_, a, b, slop, #a, #b)
#define quarn_test_arm_neon_assert_equal_f64x1(a, b, slop) \
  QUARN_TEST_CHECK_SLOP_(quarn_test_arm_neon_assert_equal_f64x1_, a, b, slop, #a, #b)
#define quarn_test_arm_neon_assert_equal_i8x16(a, b) \
  QUARN_TEST_CHECK_(quarn_test_arm_neon_assert_equal_i8x16_, a, b, #a, #b)
#define quarn_test_arm_neon_assert_equal_i16x8(a, b) \
  QUARN_TEST_CHECK_(quarn_test_arm_neon_assert_equal_i16x8_, a, b, #a, #b)
#define quarn_test_arm_neon_assert_equal_i32x4(a, b) \
  QUARN_TEST_CHECK_(quarn_test_arm_neon_assert_equal_i32x4_, a, b, #a, #b)
#define quarn_test_arm_neon_assert_equal_i64x2(a, b) \
  QUARN_TEST_CHECK_(quarn_test_arm_neon_assert_equal_i64x2_, a, b, #a, #b)
#define quarn_test_arm_neon_assert_equal_u8x16(a, b) \
  QUARN_TEST_CHECK_(quarn_test_arm_neon_assert_equal_u8x16_, a, b, #a, #b)
#define quarn_test_arm_neon_assert_equal_u16x8(a, b) \
  QUARN_TEST_CHECK_(quarn_test_arm_neon_assert_equal_u16x8_, a, b, #a, #b)
#define quarn_test_arm_neon_assert_equal_u32x4(a, b) \
  QUARN_TEST_CHECK_(quarn_test_arm_neon_assert_equal_u32x4_, a, b, #a, #b)
#define quarn_test_arm_neon_assert_equal_u64x2(a, b) \
  QUARN_TEST_CHECK_(quarn_test_arm_neon_assert_equal_u64x2_, a, b, #a, #b)
#define quarn_test_arm_neon_assert_equal_f32x4(a, b, slop) \
  QUARN_TEST_CHECK_SLOP_(quarn_test_arm_neon_assert_equal_f32x4_, a, b, slop, #a, #b)
#define quarn_test_arm_neon_assert_equal_f64x2(a, b, slop) \
  QUARN_TEST_CHECK_SLOP_(quarn_test_arm_neon_assert_equal_f64x2_, a, b, slop, #a, #b)

#endif /* !defined(QUARN_TEST_ARM_NEON_TEST_NEON_H) */
