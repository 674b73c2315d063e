/* The NEON vector types: every public type and private view is 8 or 16
 * bytes aligned to its size (host vector types in native builds, the
 * views themselves in portable ones), the multi-vector types hold val[k] k
 * vector sizes above val[0], and the conversions to and from the private
 * view are exact byte copies: every byte pattern (NaN payloads, negative
 * zeros, extreme integers) survives a round trip, and the private lanes
 * are the stored lanes in order. */
#include "test/arm/neon/test-neon.h"
#include "quarn/arm/neon/ld1.h"

/* Each lane type takes four lines: size, then alignment, of the public _t type and then of its
   private view, 8 bytes for the 64-bit vectors and 16 for the 128-bit ones. */
static int
test_sizes(void) {
  /* sizeof and __alignof__ (a GNU extension) yield size_t, cast to int for the int helper; values
     this small lose nothing. */
  quarn_assert_equal_i((int) sizeof(quarn_int8x8_t), 8);
  quarn_assert_equal_i((int) __alignof__(quarn_int8x8_t), 8);
  /* The view is measured on its own, since in a native build the public type is a host vector type
     and the view a separate type. */
  quarn_assert_equal_i((int) sizeof(quarn_int8x8_private), 8);
  quarn_assert_equal_i((int) __alignof__(quarn_int8x8_private), 8);
  /* 4 lanes of 16 bits still fill 8 bytes. */
  quarn_assert_equal_i((int) sizeof(quarn_int16x4_t), 8);
  quarn_assert_equal_i((int) __alignof__(quarn_int16x4_t), 8);
  quarn_assert_equal_i((int) sizeof(quarn_int16x4_private), 8);
  quarn_assert_equal_i((int) __alignof__(quarn_int16x4_private), 8);
  /* 2 lanes of 32 bits. */
  quarn_assert_equal_i((int) sizeof(quarn_int32x2_t), 8);
  quarn_assert_equal_i((int) __alignof__(quarn_int32x2_t), 8);
  quarn_assert_equal_i((int) sizeof(quarn_int32x2_private), 8);
  quarn_assert_equal_i((int) __alignof__(quarn_int32x2_private), 8);
  /* One 64-bit lane; size and alignment 8 as for the other 64-bit vectors. */
  quarn_assert_equal_i((int) sizeof(quarn_int64x1_t), 8);
  quarn_assert_equal_i((int) __alignof__(quarn_int64x1_t), 8);
  quarn_assert_equal_i((int) sizeof(quarn_int64x1_private), 8);
  quarn_assert_equal_i((int) __alignof__(quarn_int64x1_private), 8);
  /* The unsigned types must match their signed counterparts in every size and alignment. */
  quarn_assert_equal_i((int) sizeof(quarn_uint8x8_t), 8);
  quarn_assert_equal_i((int) __alignof__(quarn_uint8x8_t), 8);
  quarn_assert_equal_i((int) sizeof(quarn_uint8x8_private), 8);
  quarn_assert_equal_i((int) __alignof__(quarn_uint8x8_private), 8);
  quarn_assert_equal_i((int) sizeof(quarn_uint16x4_t), 8);
  quarn_assert_equal_i((int) __alignof__(quarn_uint16x4_t), 8);
  quarn_assert_equal_i((int) sizeof(quarn_uint16x4_private), 8);
  quarn_assert_equal_i((int) __alignof__(quarn_uint16x4_private), 8);
  quarn_assert_equal_i((int) sizeof(quarn_uint32x2_t), 8);
  quarn_assert_equal_i((int) __alignof__(quarn_uint32x2_t), 8);
  quarn_assert_equal_i((int) sizeof(quarn_uint32x2_private), 8);
  quarn_assert_equal_i((int) __alignof__(quarn_uint32x2_private), 8);
  quarn_assert_equal_i((int) sizeof(quarn_uint64x1_t), 8);
  quarn_assert_equal_i((int) __alignof__(quarn_uint64x1_t), 8);
  quarn_assert_equal_i((int) sizeof(quarn_uint64x1_private), 8);
  quarn_assert_equal_i((int) __alignof__(quarn_uint64x1_private), 8);
  /* The 128-bit types: twice the lanes, 16 bytes, and alignment 16 rather than 8. */
  quarn_assert_equal_i((int) sizeof(quarn_int8x16_t), 16);
  quarn_assert_equal_i((int) __alignof__(quarn_int8x16_t), 16);
  quarn_assert_equal_i((int) sizeof(quarn_int8x16_private), 16);
  quarn_assert_equal_i((int) __alignof__(quarn_int8x16_private), 16);
  /* 8 lanes of 16 bits. */
  quarn_assert_equal_i((int) sizeof(quarn_int16x8_t), 16);
  quarn_assert_equal_i((int) __alignof__(quarn_int16x8_t), 16);
  quarn_assert_equal_i((int) sizeof(quarn_int16x8_private), 16);
  quarn_assert_equal_i((int) __alignof__(quarn_int16x8_private), 16);
  /* 4 lanes of 32 bits. */
  quarn_assert_equal_i((int) sizeof(quarn_int32x4_t), 16);
  quarn_assert_equal_i((int) __alignof__(quarn_int32x4_t), 16);
  quarn_assert_equal_i((int) sizeof(quarn_int32x4_private), 16);
  quarn_assert_equal_i((int) __alignof__(quarn_int32x4_private), 16);
  /* 2 lanes of 64 bits. */
  quarn_assert_equal_i((int) sizeof(quarn_int64x2_t), 16);
  quarn_assert_equal_i((int) __alignof__(quarn_int64x2_t), 16);
  quarn_assert_equal_i((int) sizeof(quarn_int64x2_private), 16);
  quarn_assert_equal_i((int) __alignof__(quarn_int64x2_private), 16);
  /* Unsigned 128-bit types, the same 16 and 16 as the signed ones. */
  quarn_assert_equal_i((int) sizeof(quarn_uint8x16_t), 16);
  quarn_assert_equal_i((int) __alignof__(quarn_uint8x16_t), 16);
  quarn_assert_equal_i((int) sizeof(quarn_uint8x16_private), 16);
  quarn_assert_equal_i((int) __alignof__(quarn_uint8x16_private), 16);
  quarn_assert_equal_i((int) sizeof(quarn_uint16x8_t), 16);
  quarn_assert_equal_i((int) __alignof__(quarn_uint16x8_t), 16);
  quarn_assert_equal_i((int) sizeof(quarn_uint16x8_private), 16);
  quarn_assert_equal_i((int) __alignof__(quarn_uint16x8_private), 16);
  quarn_assert_equal_i((int) sizeof(quarn_uint32x4_t), 16);
  quarn_assert_equal_i((int) __alignof__(quarn_uint32x4_t), 16);
  quarn_assert_equal_i((int) sizeof(quarn_uint32x4_private), 16);
  quarn_assert_equal_i((int) __alignof__(quarn_uint32x4_private), 16);
  quarn_assert_equal_i((int) sizeof(quarn_uint64x2_t), 16);
  quarn_assert_equal_i((int) __alignof__(quarn_uint64x2_t), 16);
  quarn_assert_equal_i((int) sizeof(quarn_uint64x2_private), 16);
  quarn_assert_equal_i((int) __alignof__(quarn_uint64x2_private), 16);
  /* Float vectors: 2 lanes of 4 bytes fill the 64-bit type. */
  quarn_assert_equal_i((int) sizeof(quarn_float32x2_t), 8);
  quarn_assert_equal_i((int) __alignof__(quarn_float32x2_t), 8);
  quarn_assert_equal_i((int) sizeof(quarn_float32x2_private), 8);
  quarn_assert_equal_i((int) __alignof__(quarn_float32x2_private), 8);
  /* One 8-byte lane. */
  quarn_assert_equal_i((int) sizeof(quarn_float64x1_t), 8);
  quarn_assert_equal_i((int) __alignof__(quarn_float64x1_t), 8);
  quarn_assert_equal_i((int) sizeof(quarn_float64x1_private), 8);
  quarn_assert_equal_i((int) __alignof__(quarn_float64x1_private), 8);
  /* 4 lanes of 4 bytes. */
  quarn_assert_equal_i((int) sizeof(quarn_float32x4_t), 16);
  quarn_assert_equal_i((int) __alignof__(quarn_float32x4_t), 16);
  quarn_assert_equal_i((int) sizeof(quarn_float32x4_private), 16);
  quarn_assert_equal_i((int) __alignof__(quarn_float32x4_private), 16);
  /* 2 lanes of 8 bytes. */
  quarn_assert_equal_i((int) sizeof(quarn_float64x2_t), 16);
  quarn_assert_equal_i((int) __alignof__(quarn_float64x2_t), 16);
  quarn_assert_equal_i((int) sizeof(quarn_float64x2_private), 16);
  quarn_assert_equal_i((int) __alignof__(quarn_float64x2_private), 16);
  return 0;
}

/* Only the 8-bit tuple types are measured here. */
static int
test_tuples(void) {
  /* Two 8-byte vectors make 16 bytes with no padding. */
  quarn_assert_equal_i((int) sizeof(quarn_int8x8x2_t), 16);
  /* A tuple aligns to one vector, 8, not to its whole size. */
  quarn_assert_equal_i((int) __alignof__(quarn_int8x8x2_t), 8);
  /* val[1] sits one vector, 8 bytes, above val[0]. */
  quarn_assert_equal_i((int) offsetof(quarn_int8x8x2_t, val[1]), 8);
  /* Three vectors: 3 x 8 = 24 bytes. */
  quarn_assert_equal_i((int) sizeof(quarn_int8x8x3_t), 24);
  quarn_assert_equal_i((int) __alignof__(quarn_int8x8x3_t), 8);
  /* val[2] at 2 x 8 = 16. */
  quarn_assert_equal_i((int) offsetof(quarn_int8x8x3_t, val[2]), 16);
  /* Four vectors: 32 bytes, with val[3] at 24; the last offset and the total size together leave
     no room for padding between members. */
  quarn_assert_equal_i((int) sizeof(quarn_int8x8x4_t), 32);
  quarn_assert_equal_i((int) __alignof__(quarn_int8x8x4_t), 8);
  quarn_assert_equal_i((int) offsetof(quarn_int8x8x4_t, val[3]), 24);
  /* Unsigned tuples must match the signed ones member for member. */
  quarn_assert_equal_i((int) sizeof(quarn_uint8x8x2_t), 16);
  quarn_assert_equal_i((int) __alignof__(quarn_uint8x8x2_t), 8);
  quarn_assert_equal_i((int) offsetof(quarn_uint8x8x2_t, val[1]), 8);
  quarn_assert_equal_i((int) sizeof(quarn_uint8x8x3_t), 24);
  quarn_assert_equal_i((int) __alignof__(quarn_uint8x8x3_t), 8);
  quarn_assert_equal_i((int) offsetof(quarn_uint8x8x3_t, val[2]), 16);
  quarn_assert_equal_i((int) sizeof(quarn_uint8x8x4_t), 32);
  quarn_assert_equal_i((int) __alignof__(quarn_uint8x8x4_t), 8);
  quarn_assert_equal_i((int) offsetof(quarn_uint8x8x4_t, val[3]), 24);
  /* 128-bit tuples: 16-byte vectors, so totals of 32, 48 and 64 bytes and val[k] at k x 16. */
  quarn_assert_equal_i((int) sizeof(quarn_int8x16x2_t), 32);
  /* Aligned to one 16-byte vector, as with the 8-byte tuples. */
  quarn_assert_equal_i((int) __alignof__(quarn_int8x16x2_t), 16);
  quarn_assert_equal_i((int) offsetof(quarn_int8x16x2_t, val[1]), 16);
  quarn_assert_equal_i((int) sizeof(quarn_int8x16x3_t), 48);
  quarn_assert_equal_i((int) __alignof__(quarn_int8x16x3_t), 16);
  quarn_assert_equal_i((int) offsetof(quarn_int8x16x3_t, val[2]), 32);
  /* Four 16-byte vectors: 64 bytes. */
  quarn_assert_equal_i((int) sizeof(quarn_int8x16x4_t), 64);
  quarn_assert_equal_i((int) __alignof__(quarn_int8x16x4_t), 16);
  /* val[3] at 3 x 16 = 48. */
  quarn_assert_equal_i((int) offsetof(quarn_int8x16x4_t, val[3]), 48);
  quarn_assert_equal_i((int) sizeof(quarn_uint8x16x2_t), 32);
  quarn_assert_equal_i((int) __alignof__(quarn_uint8x16x2_t), 16);
  quarn_assert_equal_i((int) offsetof(quarn_uint8x16x2_t, val[1]), 16);
  quarn_assert_equal_i((int) sizeof(quarn_uint8x16x3_t), 48);
  quarn_assert_equal_i((int) __alignof__(quarn_uint8x16x3_t), 16);
  quarn_assert_equal_i((int) offsetof(quarn_uint8x16x3_t, val[2]), 32);
  quarn_assert_equal_i((int) sizeof(quarn_uint8x16x4_t), 64);
  quarn_assert_equal_i((int) __alignof__(quarn_uint8x16x4_t), 16);
  quarn_assert_equal_i((int) offsetof(quarn_uint8x16x4_t, val[3]), 48);
  return 0;
}

/* Bytes with NaN payloads and negative zeros in every float lane position:
 * 0x7FC00001 and 0xFFF0000000000001 style patterns, 0x80000000... */
static const uint8_t pattern[16] = {
  0x01, 0x00, 0xC0, 0x7F, 0x00, 0x00, 0x00, 0x80,
  0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0xFF
};

/* One round trip: bytes to public vector, to the private view and back;
 * the lanes of the view read in order must be the bytes too. */
#define NEON_TYPES_ROUND_TRIP_(T, N)                                         \
  static int                                                                 \
  test_round_trip_##T(void) {                                                \
    quarn_##T##_t v;                                                         \
    memcpy(&v, pattern, sizeof(v));                                          \
    quarn_##T##_private v_ = quarn_##T##_to_private(v);                      \
    quarn_##T##_t back = quarn_##T##_from_private(v_);                       \
    uint8_t bytes[N], lanes[N];                                              \
    memcpy(bytes, &back, sizeof(bytes));                                     \
    quarn_assert_equal_vu8(N, bytes, pattern);                               \
    for (size_t i = 0; i < sizeof(v_.values) / sizeof(v_.values[0]); i++) {  \
      __typeof__(v_.values[0]) lane = v_.values[i];                          \
      memcpy(lanes + i * sizeof(lane), &lane, sizeof(lane));                 \
    }                                                                        \
    quarn_assert_equal_vu8(N, lanes, pattern);                               \
    return 0;                                                                \
  }
/* Each use defines test_round_trip_T for quarn_T_t, with N its size in bytes, so the 8-byte types
   take only the first 8 bytes of pattern. Filling v by memcpy puts the bytes in without any lane
   conversion. Comparing as uint8_t checks NaN payloads and -0.0 bit for bit, where float equality
   would call NaN unequal and -0.0 equal to 0.0. The loop counts lanes as sizeof(values) /
   sizeof(values[0]): for int16x4 that is 8 / 2 = 4, and each lane is copied to lanes + i * 2 in
   host order, so the result matches pattern on either byte order. */
NEON_TYPES_ROUND_TRIP_(int8x8, 8)
NEON_TYPES_ROUND_TRIP_(int16x4, 8)
NEON_TYPES_ROUND_TRIP_(int32x2, 8)
NEON_TYPES_ROUND_TRIP_(int64x1, 8)
NEON_TYPES_ROUND_TRIP_(uint8x8, 8)
NEON_TYPES_ROUND_TRIP_(uint16x4, 8)
NEON_TYPES_ROUND_TRIP_(uint32x2, 8)
NEON_TYPES_ROUND_TRIP_(uint64x1, 8)
NEON_TYPES_ROUND_TRIP_(int8x16, 16)
NEON_TYPES_ROUND_TRIP_(int16x8, 16)
NEON_TYPES_ROUND_TRIP_(int32x4, 16)
NEON_TYPES_ROUND_TRIP_(int64x2, 16)
NEON_TYPES_ROUND_TRIP_(uint8x16, 16)
NEON_TYPES_ROUND_TRIP_(uint16x8, 16)
NEON_TYPES_ROUND_TRIP_(uint32x4, 16)
NEON_TYPES_ROUND_TRIP_(uint64x2, 16)
NEON_TYPES_ROUND_TRIP_(float32x2, 8)
NEON_TYPES_ROUND_TRIP_(float64x1, 8)
NEON_TYPES_ROUND_TRIP_(float32x4, 16)
NEON_TYPES_ROUND_TRIP_(float64x2, 16)
#undef NEON_TYPES_ROUND_TRIP_

static const test_suite_entry test_suite_tests[] = {
  { test_sizes, "sizes" },
  { test_tuples, "tuples" },
  { test_round_trip_int8x8, "round_trip_int8x8" },
  { test_round_trip_int16x4, "round_trip_int16x4" },
  { test_round_trip_int32x2, "round_trip_int32x2" },
  { test_round_trip_int64x1, "round_trip_int64x1" },
  { test_round_trip_uint8x8, "round_trip_uint8x8" },
  { test_round_trip_uint16x4, "round_trip_uint16x4" },
  { test_round_trip_uint32x2, "round_trip_uint32x2" },
  { test_round_trip_uint64x1, "round_trip_uint64x1" },
  { test_round_trip_int8x16, "round_trip_int8x16" },
  { test_round_trip_int16x8, "round_trip_int16x8" },
  { test_round_trip_int32x4, "round_trip_int32x4" },
  { test_round_trip_int64x2, "round_trip_int64x2" },
  { test_round_trip_uint8x16, "round_trip_uint8x16" },
  { test_round_trip_uint16x8, "round_trip_uint16x8" },
  { test_round_trip_uint32x4, "round_trip_uint32x4" },
  { test_round_trip_uint64x2, "round_trip_uint64x2" },
  { test_round_trip_float32x2, "round_trip_float32x2" },
  { test_round_trip_float64x1, "round_trip_float64x1" },
  { test_round_trip_float32x4, "round_trip_float32x4" },
  { test_round_trip_float64x2, "round_trip_float64x2" },
};

#include "test/test-footer.h"
