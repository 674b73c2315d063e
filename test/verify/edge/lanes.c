/* The forms that take a lane number (vget_lane, vst1_lane, vdot_lane) with
 * numbers outside the vector, and lane stores to addresses with no
 * alignment at all.  A lane number is taken modulo the lane (or group)
 * count: -1 and INT_MAX name the last one, N and INT_MIN the first.  A lane
 * store copies bytes, like vst1, so a pointer one or three bytes into a
 * buffer is fine (the sanitizer build stops at a typed store through it).
 *
 * Byte j of every input vector is 0xa0 + j, so lane L of a vector of
 * s-byte lanes is the bytes 0xa0 + L * s ...; the bytes around a stored
 * lane must keep their guard value. */
#include <limits.h>

#include "quarn/arm/neon/dot_lane.h"
#include "quarn/arm/neon/dup_n.h"
#include "quarn/arm/neon/get_lane.h"
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/st1_lane.h"
#include "test/arm/neon/test-neon.h"

/* This is the value of every byte the code under test must leave alone. It lies outside
   0xa0..0xaf, the range of every byte fill_lane_bytes writes, so a stray copy of any input byte is
   caught. */
#define GUARD_ 0x5a

/* Lane number i for a vector of n lanes, and the lane it names; read
 * through a volatile object so that the call really receives it. */
#define N_LANE_NUMBERS_ 6
/* Returns numbers[i] and sets *named to names[i]. i must be below N_LANE_NUMBERS_, which every
   caller's loop keeps. For the dot forms n is the group count, not the lane count, so for the
   laneq forms (4 groups) INT_MIN names group 0 and every result lane is expected to be 4. */
static int
lane_number(size_t i, int n, int *named) {
  static volatile int box;
  /* The table is built on each call because its entries depend on n. n - 1 is the last lane, n is
     one past it, -1 is below the first, and INT_MAX and INT_MIN are the int extremes. */
  const int numbers[N_LANE_NUMBERS_] = { 0, n - 1, -1, n, INT_MAX, INT_MIN };
  /* Each name is the number reduced modulo n, which holds for the powers of two used here (1, 2,
     4, 8, 16). With a 32-bit int, INT_MAX is 2^31 - 1 and leaves n - 1, and INT_MIN is -2^31 and
     leaves 0. With n = 1 every name is 0. A count that is not a power of two would need other
     names; for example, INT_MAX modulo 3 is 1. */
  const int names[N_LANE_NUMBERS_] = { 0, n - 1, n - 1, 0, n - 1, 0 };
  *named = names[i];
  box = numbers[i];
  return box;
}

/* The bytes at buf + off, and only those, must be lane `named` of the
 * input. */
static int
check_lane_bytes(const unsigned char *buf, size_t off, size_t size, int named,
                 const char *fn, int number) {
  /* Every byte of the 48-byte buffer is checked, not just the lane, so a write that is too wide or
     at the wrong offset also fails. Callers pass offset 5 for lane reads and 1, 3 and 7 for
     stores. With lanes of at most 8 bytes, the lane ends by byte 15, well inside the buffer. */
  for (size_t j = 0; j < 48; j++) {
    const int inside = j >= off && j < off + size;
    /* Inside the lane, byte j must equal input byte named * size + (j - off). For example,
       vst1q_lane_u16 with INT_MAX (lane 7) at offset 3 must put 0xae and 0xaf at bytes 3 and 4 and
       0x5a everywhere else. Only memory order is compared, so the check does not depend on the
       host's byte order. */
    const unsigned want = inside ? 0xa0u + QUARN_STATIC_CAST(unsigned, named) * size + (j - off) : GUARD_;
    /* buf[j] is promoted from unsigned char and want is unsigned, so both sides are plain values
       from 0 to 255. */
    if (buf[j] != want) {
      /* The number printed is the one passed in, so INT_MIN and INT_MAX appear as themselves
         rather than as the lane they name. The found and wanted bytes are both printed in hex. */
      quarn_test_debug_printf_("%s: lane number %d at offset %zu: byte %zu is 0x%02x, not 0x%02x\n",
                               fn, number, off, j, buf[j], want);
      /* Only the first wrong byte is reported, and the calling test returns 1 at once, skipping
         its remaining lane numbers and offsets. */
      return 1;
    }
  }
  return 0;
}

/* Byte j of the lanes at dst is 0xa0 + j. */
static void
fill_lane_bytes(void *dst, size_t size) {
  /* Sixteen bytes is the largest vector here, the size of every q form, so size must not exceed
     16. */
  unsigned char bytes[16];
  /* With j below 16, the cast yields bytes from 0xa0 to 0xaf. */
  for (size_t j = 0; j < size; j++)
    bytes[j] = QUARN_STATIC_CAST(unsigned char, 0xa0 + j);
  /* Copying bytes into dst puts the pattern into an array of any element type, floating-point ones
     included, without storing through a pointer of the wrong type. */
  memcpy(dst, bytes, size);
}

/* Every form: every lane number; the lane read is put at offset 5 of a
 * guarded buffer and checked like a store. */
#define TEST_VGET_LANE_(fn, E, T, N, load)                                         \
  static int                                                                       \
  test_##fn(void) {                                                                \
    E in[N];                                                                       \
    fill_lane_bytes(in, sizeof(in));                                               \
    const quarn_##T##_t v = load(in);                                              \
    for (size_t i = 0; i < N_LANE_NUMBERS_; i++) {                                 \
      unsigned char buf[48];                                                       \
      int named;                                                                   \
      const int number = lane_number(i, N, &named);                                \
      const E lane = fn(v, number);                                                \
      memset(buf, GUARD_, sizeof(buf));                                            \
      memcpy(buf + 5, &lane, sizeof(lane));                                        \
      if (check_lane_bytes(buf, 5, sizeof(E), named, #fn, number))                 \
        return 1;                                                                  \
    }                                                                              \
    return 0;                                                                      \
  }
/* Each line defines test_<fn>, the name the table uses. N must be the lane count of the vector
   type, and load must read N elements of E so that the input fills the whole vector. For
   vget_lane_s32, for instance, number 2 names lane 0, so bytes 5 to 8 of the buffer must be 0xa0
   to 0xa3. */
TEST_VGET_LANE_(quarn_vget_lane_s8, int8_t, int8x8, 8, quarn_vld1_s8)
TEST_VGET_LANE_(quarn_vget_lane_s16, int16_t, int16x4, 4, quarn_vld1_s16)
TEST_VGET_LANE_(quarn_vget_lane_s32, int32_t, int32x2, 2, quarn_vld1_s32)
TEST_VGET_LANE_(quarn_vget_lane_s64, int64_t, int64x1, 1, quarn_vld1_s64)
TEST_VGET_LANE_(quarn_vget_lane_u8, uint8_t, uint8x8, 8, quarn_vld1_u8)
TEST_VGET_LANE_(quarn_vget_lane_u16, uint16_t, uint16x4, 4, quarn_vld1_u16)
TEST_VGET_LANE_(quarn_vget_lane_u32, uint32_t, uint32x2, 2, quarn_vld1_u32)
TEST_VGET_LANE_(quarn_vget_lane_u64, uint64_t, uint64x1, 1, quarn_vld1_u64)
TEST_VGET_LANE_(quarn_vget_lane_f32, quarn_float32_t, float32x2, 2, quarn_vld1_f32)
TEST_VGET_LANE_(quarn_vget_lane_f64, quarn_float64_t, float64x1, 1, quarn_vld1_f64)
TEST_VGET_LANE_(quarn_vgetq_lane_s8, int8_t, int8x16, 16, quarn_vld1q_s8)
TEST_VGET_LANE_(quarn_vgetq_lane_s16, int16_t, int16x8, 8, quarn_vld1q_s16)
TEST_VGET_LANE_(quarn_vgetq_lane_s32, int32_t, int32x4, 4, quarn_vld1q_s32)
TEST_VGET_LANE_(quarn_vgetq_lane_s64, int64_t, int64x2, 2, quarn_vld1q_s64)
TEST_VGET_LANE_(quarn_vgetq_lane_u8, uint8_t, uint8x16, 16, quarn_vld1q_u8)
TEST_VGET_LANE_(quarn_vgetq_lane_u16, uint16_t, uint16x8, 8, quarn_vld1q_u16)
TEST_VGET_LANE_(quarn_vgetq_lane_u32, uint32_t, uint32x4, 4, quarn_vld1q_u32)
TEST_VGET_LANE_(quarn_vgetq_lane_u64, uint64_t, uint64x2, 2, quarn_vld1q_u64)
TEST_VGET_LANE_(quarn_vgetq_lane_f32, quarn_float32_t, float32x4, 4, quarn_vld1q_f32)
TEST_VGET_LANE_(quarn_vgetq_lane_f64, quarn_float64_t, float64x2, 2, quarn_vld1q_f64)
#undef TEST_VGET_LANE_

/* One form: every lane number, stored at offsets 1, 3 and 7 of a guarded
 * buffer. */
#define TEST_VST1_LANE_(fn, E, T, N, load)                                         \
  static int                                                                       \
  test_##fn(void) {                                                                \
    E in[N];                                                                       \
    static const size_t offsets[] = { 1, 3, 7 };                                   \
    fill_lane_bytes(in, sizeof(in));                                               \
    const quarn_##T##_t v = load(in);                                              \
    for (size_t i = 0; i < N_LANE_NUMBERS_; i++) {                                 \
      for (size_t o = 0; o < QUARN_TEST_ARRAY_LEN(offsets); o++) {                 \
        unsigned char buf[48];                                                     \
        int named;                                                                 \
        const int number = lane_number(i, N, &named);                              \
        memset(buf, GUARD_, sizeof(buf));                                          \
        fn(QUARN_REINTERPRET_CAST(E *, buf + offsets[o]), v, number);              \
        if (check_lane_bytes(buf, offsets[o], sizeof(E), named, #fn, number))           \
          return 1;                                                                \
      }                                                                            \
    }                                                                              \
    return 0;                                                                      \
  }
TEST_VST1_LANE_(quarn_vst1_lane_s8, int8_t, int8x8, 8, quarn_vld1_s8)
TEST_VST1_LANE_(quarn_vst1_lane_s16, int16_t, int16x4, 4, quarn_vld1_s16)
TEST_VST1_LANE_(quarn_vst1_lane_s32, int32_t, int32x2, 2, quarn_vld1_s32)
TEST_VST1_LANE_(quarn_vst1_lane_s64, int64_t, int64x1, 1, quarn_vld1_s64)
TEST_VST1_LANE_(quarn_vst1_lane_u8, uint8_t, uint8x8, 8, quarn_vld1_u8)
TEST_VST1_LANE_(quarn_vst1_lane_u16, uint16_t, uint16x4, 4, quarn_vld1_u16)
TEST_VST1_LANE_(quarn_vst1_lane_u32, uint32_t, uint32x2, 2, quarn_vld1_u32)
TEST_VST1_LANE_(quarn_vst1_lane_u64, uint64_t, uint64x1, 1, quarn_vld1_u64)
TEST_VST1_LANE_(quarn_vst1_lane_f32, quarn_float32_t, float32x2, 2, quarn_vld1_f32)
TEST_VST1_LANE_(quarn_vst1_lane_f64, quarn_float64_t, float64x1, 1, quarn_vld1_f64)
TEST_VST1_LANE_(quarn_vst1q_lane_s8, int8_t, int8x16, 16, quarn_vld1q_s8)
TEST_VST1_LANE_(quarn_vst1q_lane_s16, int16_t, int16x8, 8, quarn_vld1q_s16)
TEST_VST1_LANE_(quarn_vst1q_lane_s32, int32_t, int32x4, 4, quarn_vld1q_s32)
TEST_VST1_LANE_(quarn_vst1q_lane_s64, int64_t, int64x2, 2, quarn_vld1q_s64)
TEST_VST1_LANE_(quarn_vst1q_lane_u8, uint8_t, uint8x16, 16, quarn_vld1q_u8)
TEST_VST1_LANE_(quarn_vst1q_lane_u16, uint16_t, uint16x8, 8, quarn_vld1q_u16)
TEST_VST1_LANE_(quarn_vst1q_lane_u32, uint32_t, uint32x4, 4, quarn_vld1q_u32)
TEST_VST1_LANE_(quarn_vst1q_lane_u64, uint64_t, uint64x2, 2, quarn_vld1q_u64)
TEST_VST1_LANE_(quarn_vst1q_lane_f32, quarn_float32_t, float32x4, 4, quarn_vld1q_f32)
TEST_VST1_LANE_(quarn_vst1q_lane_f64, quarn_float64_t, float64x2, 2, quarn_vld1q_f64)
#undef TEST_VST1_LANE_

/* Group g of b (bytes 4g .. 4g + 3) holds g + 1 in every byte and a is all
 * ones, so every lane of the result is 4 * (g + 1) for the group named. */
#define TEST_VDOT_LANE_(fn, R, E, N, groups, dup_r, dup_a, load, store, assert_lanes) \
  static int                                                                       \
  test_##fn(void) {                                                                \
    E b[4 * (groups)];                                                             \
    for (size_t j = 0; j < 4 * (groups); j++)                                      \
      b[j] = QUARN_STATIC_CAST(E, j / 4 + 1);                                      \
    for (size_t i = 0; i < N_LANE_NUMBERS_; i++) {                                 \
      int named;                                                                   \
      const int number = lane_number(i, groups, &named);                           \
      R r[N], want[N];                                                             \
      store(r, fn(dup_r(0), dup_a(1), load(b), number));                           \
      for (size_t k = 0; k < N; k++)                                               \
        want[k] = QUARN_STATIC_CAST(R, 4 * (named + 1));                           \
      assert_lanes(N, r, want);                                                    \
    }                                                                              \
    return 0;                                                                      \
  }
TEST_VDOT_LANE_(quarn_vdot_lane_s32, int32_t, int8_t, 2, 2, quarn_vdup_n_s32, quarn_vdup_n_s8,
                quarn_vld1_s8, quarn_vst1_s32, quarn_assert_equal_vi32)
TEST_VDOT_LANE_(quarn_vdot_lane_u32, uint32_t, uint8_t, 2, 2, quarn_vdup_n_u32, quarn_vdup_n_u8,
                quarn_vld1_u8, quarn_vst1_u32, quarn_assert_equal_vu32)
TEST_VDOT_LANE_(quarn_vdot_laneq_s32, int32_t, int8_t, 4, 4, quarn_vdupq_n_s32, quarn_vdupq_n_s8,
                quarn_vld1q_s8, quarn_vst1q_s32, quarn_assert_equal_vi32)
TEST_VDOT_LANE_(quarn_vdot_laneq_u32, uint32_t, uint8_t, 4, 4, quarn_vdupq_n_u32, quarn_vdupq_n_u8,
                quarn_vld1q_u8, quarn_vst1q_u32, quarn_assert_equal_vu32)
#undef TEST_VDOT_LANE_

static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vget_lane_s8, "vget_lane_s8" },
  { test_quarn_vget_lane_s16, "vget_lane_s16" },
  { test_quarn_vget_lane_s32, "vget_lane_s32" },
  { test_quarn_vget_lane_s64, "vget_lane_s64" },
  { test_quarn_vget_lane_u8, "vget_lane_u8" },
  { test_quarn_vget_lane_u16, "vget_lane_u16" },
  { test_quarn_vget_lane_u32, "vget_lane_u32" },
  { test_quarn_vget_lane_u64, "vget_lane_u64" },
  { test_quarn_vget_lane_f32, "vget_lane_f32" },
  { test_quarn_vget_lane_f64, "vget_lane_f64" },
  { test_quarn_vgetq_lane_s8, "vgetq_lane_s8" },
  { test_quarn_vgetq_lane_s16, "vgetq_lane_s16" },
  { test_quarn_vgetq_lane_s32, "vgetq_lane_s32" },
  { test_quarn_vgetq_lane_s64, "vgetq_lane_s64" },
  { test_quarn_vgetq_lane_u8, "vgetq_lane_u8" },
  { test_quarn_vgetq_lane_u16, "vgetq_lane_u16" },
  { test_quarn_vgetq_lane_u32, "vgetq_lane_u32" },
  { test_quarn_vgetq_lane_u64, "vgetq_lane_u64" },
  { test_quarn_vgetq_lane_f32, "vgetq_lane_f32" },
  { test_quarn_vgetq_lane_f64, "vgetq_lane_f64" },
  { test_quarn_vst1_lane_s8, "vst1_lane_s8" },
  { test_quarn_vst1_lane_s16, "vst1_lane_s16" },
  { test_quarn_vst1_lane_s32, "vst1_lane_s32" },
  { test_quarn_vst1_lane_s64, "vst1_lane_s64" },
  { test_quarn_vst1_lane_u8, "vst1_lane_u8" },
  { test_quarn_vst1_lane_u16, "vst1_lane_u16" },
  { test_quarn_vst1_lane_u32, "vst1_lane_u32" },
  { test_quarn_vst1_lane_u64, "vst1_lane_u64" },
  { test_quarn_vst1_lane_f32, "vst1_lane_f32" },
  { test_quarn_vst1_lane_f64, "vst1_lane_f64" },
  { test_quarn_vst1q_lane_s8, "vst1q_lane_s8" },
  { test_quarn_vst1q_lane_s16, "vst1q_lane_s16" },
  { test_quarn_vst1q_lane_s32, "vst1q_lane_s32" },
  { test_quarn_vst1q_lane_s64, "vst1q_lane_s64" },
  { test_quarn_vst1q_lane_u8, "vst1q_lane_u8" },
  { test_quarn_vst1q_lane_u16, "vst1q_lane_u16" },
  { test_quarn_vst1q_lane_u32, "vst1q_lane_u32" },
  { test_quarn_vst1q_lane_u64, "vst1q_lane_u64" },
  { test_quarn_vst1q_lane_f32, "vst1q_lane_f32" },
  { test_quarn_vst1q_lane_f64, "vst1q_lane_f64" },
  { test_quarn_vdot_lane_s32, "vdot_lane_s32" },
  { test_quarn_vdot_lane_u32, "vdot_lane_u32" },
  { test_quarn_vdot_laneq_s32, "vdot_laneq_s32" },
  { test_quarn_vdot_laneq_u32, "vdot_laneq_u32" },
};

#include "test/arm/neon/test-neon-footer.h"
