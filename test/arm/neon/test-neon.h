/* Checks on NEON vectors: both vectors are written out with quarn's own
 * stores (which the checks thereby exercise too) and the two lane arrays
 * compared by the test.h helper for that lane type.  As in test.h, the
 * macro spelt without the trailing `_` adds file, line and operand texts
 * and returns 1 from the calling test on a mismatch; float macros take the
 * tolerance third. */
#if !defined(QUARN_TEST_ARM_NEON_TEST_NEON_H)
#define QUARN_TEST_ARM_NEON_TEST_NEON_H

#include "test/test.h"
#include "quarn/arm/neon/st1.h"

/* On 32-bit x86 an out-of-line check receives its 64-bit vectors (host
 * __m64 in native builds) in MMX registers.  Once both are stored the MMX
 * state is emptied, so the x87 unit works again for the helpers and libm
 * (which returns floats in x87 registers).  Every check does it, whatever
 * its width, so that all share one shape; emms costs next to nothing. */
#if defined(QUARN_NATIVE_SSE2) && defined(QUARN_NATIVE_MMX)
#  define QUARN_TEST_ARM_NEON_EMPTY_MMX() _mm_empty()
#else
/* Without both native SSE2 and native MMX there is no MMX state for a check to clear, so the macro
   expands to a void expression that does nothing. It still forms a valid statement with the
   semicolon that the check bodies put after it, so the two generator macros stay the same in every
   build. */
#  define QUARN_TEST_ARM_NEON_EMPTY_MMX() ((void) 0)
#endif

/* One check: name, vector type stem, lane type, lane count, the store and
 * the lane-array helper. */
#define QUARN_TEST_ARM_NEON_DEFINE_CHECK_(name, T, E, N, store, helper)               \
  QUARN_TEST_FUNC int                                                                 \
  name(quarn_##T##_t a, quarn_##T##_t b, const char *filename, int line,              \
       const char *astr, const char *bstr) {                                          \
    E a_[N], b_[N];                                                                   \
    store(a_, a);                                                                     \
    store(b_, b);                                                                     \
    QUARN_TEST_ARM_NEON_EMPTY_MMX();                                                  \
    return helper(N, a_, b_, filename, line, astr, bstr);                             \
  }
/* This is the same check as the one above, but it takes a tolerance of lane type E between b and
   filename and hands it to the helper after the two lane arrays; the helper decides what counts as
   within tolerance. In both forms N must be the lane count of quarn_##T##_t, and store must write
   exactly N lanes of type E. a_ and b_ are plain local arrays of N elements, so a wider store
   would run past them and a narrower one would leave lanes unset before the helper reads them. */
#define QUARN_TEST_ARM_NEON_DEFINE_CHECK_SLOP_(name, T, E, N, store, helper)          \
  QUARN_TEST_FUNC int                                                                 \
  name(quarn_##T##_t a, quarn_##T##_t b, E slop, const char *filename, int line,      \
       const char *astr, const char *bstr) {                                          \
    E a_[N], b_[N];                                                                   \
    store(a_, a);                                                                     \
    store(b_, b);                                                                     \
    QUARN_TEST_ARM_NEON_EMPTY_MMX();                                                  \
    return helper(N, a_, b_, slop, filename, line, astr, bstr);                       \
  }

/* There are twenty checks in two blocks of ten: 64-bit vectors stored with vst1, then 128-bit ones
   stored with vst1q. In each row N is the vector width over the lane width, e.g. int16x4 is 64 /
   16 = 4 lanes and uint8x16 is 128 / 8 = 16. Signed and unsigned lanes of one width use different
   helpers, and only the float32 and float64 rows use the tolerance form. Both generator macros are
   undefined right after the list. Each check generated here has a wrapper macro below with the
   same name minus the trailing underscore. */
QUARN_TEST_ARM_NEON_DEFINE_CHECK_(quarn_test_arm_neon_assert_equal_i8x8_, int8x8, int8_t, 8, quarn_vst1_s8, quarn_assert_equal_vi8_)
QUARN_TEST_ARM_NEON_DEFINE_CHECK_(quarn_test_arm_neon_assert_equal_i16x4_, int16x4, int16_t, 4, quarn_vst1_s16, quarn_assert_equal_vi16_)
QUARN_TEST_ARM_NEON_DEFINE_CHECK_(quarn_test_arm_neon_assert_equal_i32x2_, int32x2, int32_t, 2, quarn_vst1_s32, quarn_assert_equal_vi32_)
QUARN_TEST_ARM_NEON_DEFINE_CHECK_(quarn_test_arm_neon_assert_equal_i64x1_, int64x1, int64_t, 1, quarn_vst1_s64, quarn_assert_equal_vi64_)
QUARN_TEST_ARM_NEON_DEFINE_CHECK_(quarn_test_arm_neon_assert_equal_u8x8_, uint8x8, uint8_t, 8, quarn_vst1_u8, quarn_assert_equal_vu8_)
QUARN_TEST_ARM_NEON_DEFINE_CHECK_(quarn_test_arm_neon_assert_equal_u16x4_, uint16x4, uint16_t, 4, quarn_vst1_u16, quarn_assert_equal_vu16_)
QUARN_TEST_ARM_NEON_DEFINE_CHECK_(quarn_test_arm_neon_assert_equal_u32x2_, uint32x2, uint32_t, 2, quarn_vst1_u32, quarn_assert_equal_vu32_)
QUARN_TEST_ARM_NEON_DEFINE_CHECK_(quarn_test_arm_neon_assert_equal_u64x1_, uint64x1, uint64_t, 1, quarn_vst1_u64, quarn_assert_equal_vu64_)
QUARN_TEST_ARM_NEON_DEFINE_CHECK_SLOP_(quarn_test_arm_neon_assert_equal_f32x2_, float32x2, quarn_float32_t, 2, quarn_vst1_f32, quarn_assert_equal_vf32_)
QUARN_TEST_ARM_NEON_DEFINE_CHECK_SLOP_(quarn_test_arm_neon_assert_equal_f64x1_, float64x1, quarn_float64_t, 1, quarn_vst1_f64, quarn_assert_equal_vf64_)
QUARN_TEST_ARM_NEON_DEFINE_CHECK_(quarn_test_arm_neon_assert_equal_i8x16_, int8x16, int8_t, 16, quarn_vst1q_s8, quarn_assert_equal_vi8_)
QUARN_TEST_ARM_NEON_DEFINE_CHECK_(quarn_test_arm_neon_assert_equal_i16x8_, int16x8, int16_t, 8, quarn_vst1q_s16, quarn_assert_equal_vi16_)
QUARN_TEST_ARM_NEON_DEFINE_CHECK_(quarn_test_arm_neon_assert_equal_i32x4_, int32x4, int32_t, 4, quarn_vst1q_s32, quarn_assert_equal_vi32_)
QUARN_TEST_ARM_NEON_DEFINE_CHECK_(quarn_test_arm_neon_assert_equal_i64x2_, int64x2, int64_t, 2, quarn_vst1q_s64, quarn_assert_equal_vi64_)
QUARN_TEST_ARM_NEON_DEFINE_CHECK_(quarn_test_arm_neon_assert_equal_u8x16_, uint8x16, uint8_t, 16, quarn_vst1q_u8, quarn_assert_equal_vu8_)
QUARN_TEST_ARM_NEON_DEFINE_CHECK_(quarn_test_arm_neon_assert_equal_u16x8_, uint16x8, uint16_t, 8, quarn_vst1q_u16, quarn_assert_equal_vu16_)
QUARN_TEST_ARM_NEON_DEFINE_CHECK_(quarn_test_arm_neon_assert_equal_u32x4_, uint32x4, uint32_t, 4, quarn_vst1q_u32, quarn_assert_equal_vu32_)
QUARN_TEST_ARM_NEON_DEFINE_CHECK_(quarn_test_arm_neon_assert_equal_u64x2_, uint64x2, uint64_t, 2, quarn_vst1q_u64, quarn_assert_equal_vu64_)
QUARN_TEST_ARM_NEON_DEFINE_CHECK_SLOP_(quarn_test_arm_neon_assert_equal_f32x4_, float32x4, quarn_float32_t, 4, quarn_vst1q_f32, quarn_assert_equal_vf32_)
QUARN_TEST_ARM_NEON_DEFINE_CHECK_SLOP_(quarn_test_arm_neon_assert_equal_f64x2_, float64x2, quarn_float64_t, 2, quarn_vst1q_f64, quarn_assert_equal_vf64_)
#undef QUARN_TEST_ARM_NEON_DEFINE_CHECK_
#undef QUARN_TEST_ARM_NEON_DEFINE_CHECK_SLOP_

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
