/* Table lookups called the way user code calls them: each vector of the
 * table loaded on its own into .val[0], .val[1], ..., then the structure
 * passed whole.  GCC 12 for AArch64 once stopped with an internal error on
 * this at -O2 and -O3 (a 16-byte structure of two 8-byte vectors copied in
 * one piece), so this program is built at both levels.
 *
 * Table byte x holds -128 + x (signed) or 128 + x (unsigned), so the
 * expected lanes below follow from the indexes by hand. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/tbl.h"
#include "quarn/arm/neon/tbx.h"
#include "quarn/arm/neon/qtbl.h"
#include "test/arm/neon/test-neon.h"

/* The callers are out of line and visible outside this file, so the
 * compiler sees the user's shape and cannot specialise it for the tables
 * passed below (a specialised copy does not crash). */
#define NOINLINE_ __attribute__((__noinline__))

/* Table bytes run from -128 at index 0 to -65 at index 63, so no entry is 0 and none falls in 1 ..
   8; an expected 0 can only come from an index past the end, and an expected 1 .. 8 only from a
   kept fallback lane. */
static int8_t table_s8[64];
/* The unsigned table holds 128 .. 191, so neither 0 nor 1 .. 8 occurs here either: index 9 reads
   137 and index 15 reads 143. */
static uint8_t table_u8[64];

/* Called by every test, so each runs alone too. */
static void
fill_tables(void) {
  /* All 64 bytes are written, enough for four 16-byte vectors; the 8-byte forms read only the
     first 32. */
  for (int x = 0; x < 64; x++) {
    /* -128 + x stays inside int8_t for x up to 63, the largest being -65, so the cast changes no
       value. */
    table_s8[x] = QUARN_STATIC_CAST(int8_t, -128 + x);
    /* 128 + x reaches at most 191, inside uint8_t, so this cast loses nothing either. */
    table_u8[x] = QUARN_STATIC_CAST(uint8_t, 128 + x);
  }
}

/* Fallback lanes of the tbx forms. */
static const int8_t fallback_s8[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
/* Lane i holds i + 1, so a tbx lane whose index is out of range shows its own position: lane 2
   gives 3, lane 3 gives 4 and lane 6 gives 7. */
static const uint8_t fallback_u8[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };

/* The tests pass consecutive 8-byte slices of one table, so val[k] holds table bytes 8k .. 8k + 7
   and index i reads table byte i. */
NOINLINE_ void
call_vtbl2_s8(int8_t *r, const int8_t *a, const int8_t *b, const int8_t *idx) {
  /* t is never set as a whole; every member is stored before the structure is passed by value, so
     no lane of the table is indeterminate. */
  quarn_int8x8x2_t t;
  t.val[0] = quarn_vld1_s8(a);
  t.val[1] = quarn_vld1_s8(b);
  /* The indexes arrive as a signed vector, so -1 and INT8_MIN reach the lookup as bytes 255 and
     128, both past the 16 table bytes and so 0 in the result. */
  quarn_vst1_s8(r, quarn_vtbl2_s8(t, quarn_vld1_s8(idx)));
}

/* Unsigned twin of call_vtbl2_s8; its indexes are unsigned as well, so UINT8_MAX and 128 take the
   places of -1 and INT8_MIN. */
NOINLINE_ void
call_vtbl2_u8(uint8_t *r, const uint8_t *a, const uint8_t *b, const uint8_t *idx) {
  quarn_uint8x8x2_t t;
  t.val[0] = quarn_vld1_u8(a);
  t.val[1] = quarn_vld1_u8(b);
  quarn_vst1_u8(r, quarn_vtbl2_u8(t, quarn_vld1_u8(idx)));
}

/* Three slices make a 24-byte table: index 23 is its last byte, 24 the first past the end, and 15
   and 16 straddle val[1] and val[2]. */
NOINLINE_ void
call_vtbl3_s8(int8_t *r, const int8_t *a, const int8_t *b, const int8_t *c, const int8_t *idx) {
  quarn_int8x8x3_t t;
  t.val[0] = quarn_vld1_s8(a);
  t.val[1] = quarn_vld1_s8(b);
  t.val[2] = quarn_vld1_s8(c);
  quarn_vst1_s8(r, quarn_vtbl3_s8(t, quarn_vld1_s8(idx)));
}

/* Four slices cover table bytes 0 .. 31; indexes 23 and 24 sit on either side of the boundary
   between val[2] and val[3]. */
NOINLINE_ void
call_vtbl4_s8(int8_t *r, const int8_t *a, const int8_t *b, const int8_t *c, const int8_t *d,
              const int8_t *idx) {
  quarn_int8x8x4_t t;
  t.val[0] = quarn_vld1_s8(a);
  t.val[1] = quarn_vld1_s8(b);
  t.val[2] = quarn_vld1_s8(c);
  t.val[3] = quarn_vld1_s8(d);
  quarn_vst1_s8(r, quarn_vtbl4_s8(t, quarn_vld1_s8(idx)));
}

/* fb supplies the starting lanes: a lane whose index is past the end keeps fb's byte, and every
   other lane takes the table byte. */
NOINLINE_ void
call_vtbx2_s8(int8_t *r, const int8_t *fb, const int8_t *a, const int8_t *b, const int8_t *idx) {
  quarn_int8x8x2_t t;
  t.val[0] = quarn_vld1_s8(a);
  t.val[1] = quarn_vld1_s8(b);
  quarn_vst1_s8(r, quarn_vtbx2_s8(quarn_vld1_s8(fb), t, quarn_vld1_s8(idx)));
}

NOINLINE_ void
call_vtbx2_u8(uint8_t *r, const uint8_t *fb, const uint8_t *a, const uint8_t *b, const uint8_t *idx) {
  quarn_uint8x8x2_t t;
  t.val[0] = quarn_vld1_u8(a);
  t.val[1] = quarn_vld1_u8(b);
  quarn_vst1_u8(r, quarn_vtbx2_u8(quarn_vld1_u8(fb), t, quarn_vld1_u8(idx)));
}

NOINLINE_ void
call_vtbx3_s8(int8_t *r, const int8_t *fb, const int8_t *a, const int8_t *b, const int8_t *c,
              const int8_t *idx) {
  quarn_int8x8x3_t t;
  t.val[0] = quarn_vld1_s8(a);
  t.val[1] = quarn_vld1_s8(b);
  t.val[2] = quarn_vld1_s8(c);
  quarn_vst1_s8(r, quarn_vtbx3_s8(quarn_vld1_s8(fb), t, quarn_vld1_s8(idx)));
}

/* With four slices only indexes of 32 and above, including 255 and 128 from -1 and INT8_MIN, leave
   fb's byte in place. */
NOINLINE_ void
call_vtbx4_s8(int8_t *r, const int8_t *fb, const int8_t *a, const int8_t *b, const int8_t *c,
              const int8_t *d, const int8_t *idx) {
  quarn_int8x8x4_t t;
  t.val[0] = quarn_vld1_s8(a);
  t.val[1] = quarn_vld1_s8(b);
  t.val[2] = quarn_vld1_s8(c);
  t.val[3] = quarn_vld1_s8(d);
  quarn_vst1_s8(r, quarn_vtbx4_s8(quarn_vld1_s8(fb), t, quarn_vld1_s8(idx)));
}

/* The q forms take 16-byte vectors, so two slices make a 32-byte table, yet the result is still 8
   lanes and the indexes come as an unsigned 8-byte vector although the table is signed. */
NOINLINE_ void
call_vqtbl2_s8(int8_t *r, const int8_t *a, const int8_t *b, const uint8_t *idx) {
  quarn_int8x16x2_t t;
  t.val[0] = quarn_vld1q_s8(a);
  t.val[1] = quarn_vld1q_s8(b);
  /* Index 31 reads -128 + 31 = -97, and 32 is past the end, giving 0. */
  quarn_vst1_s8(r, quarn_vqtbl2_s8(t, quarn_vld1_u8(idx)));
}

NOINLINE_ void
call_vqtbl3_s8(int8_t *r, const int8_t *a, const int8_t *b, const int8_t *c, const uint8_t *idx) {
  quarn_int8x16x3_t t;
  t.val[0] = quarn_vld1q_s8(a);
  t.val[1] = quarn_vld1q_s8(b);
  t.val[2] = quarn_vld1q_s8(c);
  quarn_vst1_s8(r, quarn_vqtbl3_s8(t, quarn_vld1_u8(idx)));
}

/* Four 16-byte slices use all 64 table bytes: index 63 reads -65 and 64 is the first index past
   the end. */
NOINLINE_ void
call_vqtbl4_s8(int8_t *r, const int8_t *a, const int8_t *b, const int8_t *c, const int8_t *d,
               const uint8_t *idx) {
  quarn_int8x16x4_t t;
  t.val[0] = quarn_vld1q_s8(a);
  t.val[1] = quarn_vld1q_s8(b);
  t.val[2] = quarn_vld1q_s8(c);
  t.val[3] = quarn_vld1q_s8(d);
  quarn_vst1_s8(r, quarn_vqtbl4_s8(t, quarn_vld1_u8(idx)));
}

NOINLINE_ void
call_vqtbl2_u8(uint8_t *r, const uint8_t *a, const uint8_t *b, const uint8_t *idx) {
  quarn_uint8x16x2_t t;
  t.val[0] = quarn_vld1q_u8(a);
  t.val[1] = quarn_vld1q_u8(b);
  quarn_vst1_u8(r, quarn_vqtbl2_u8(t, quarn_vld1_u8(idx)));
}

/* Same table as call_vqtbl2_s8, but 16 indexes are loaded with vld1q and a 16-lane result is
   stored with vst1q, so r must hold 16 bytes. */
NOINLINE_ void
call_vqtbl2q_s8(int8_t *r, const int8_t *a, const int8_t *b, const uint8_t *idx) {
  quarn_int8x16x2_t t;
  t.val[0] = quarn_vld1q_s8(a);
  t.val[1] = quarn_vld1q_s8(b);
  quarn_vst1q_s8(r, quarn_vqtbl2q_s8(t, quarn_vld1q_u8(idx)));
}

NOINLINE_ void
call_vqtbl3q_s8(int8_t *r, const int8_t *a, const int8_t *b, const int8_t *c, const uint8_t *idx) {
  quarn_int8x16x3_t t;
  t.val[0] = quarn_vld1q_s8(a);
  t.val[1] = quarn_vld1q_s8(b);
  t.val[2] = quarn_vld1q_s8(c);
  quarn_vst1q_s8(r, quarn_vqtbl3q_s8(t, quarn_vld1q_u8(idx)));
}

NOINLINE_ void
call_vqtbl4q_s8(int8_t *r, const int8_t *a, const int8_t *b, const int8_t *c, const int8_t *d,
                const uint8_t *idx) {
  quarn_int8x16x4_t t;
  t.val[0] = quarn_vld1q_s8(a);
  t.val[1] = quarn_vld1q_s8(b);
  t.val[2] = quarn_vld1q_s8(c);
  t.val[3] = quarn_vld1q_s8(d);
  quarn_vst1q_s8(r, quarn_vqtbl4q_s8(t, quarn_vld1q_u8(idx)));
}

/* Unsigned twin of call_vqtbl2q_s8; its 16 results land in ru in test_vqtblq_tuples. */
NOINLINE_ void
call_vqtbl2q_u8(uint8_t *r, const uint8_t *a, const uint8_t *b, const uint8_t *idx) {
  quarn_uint8x16x2_t t;
  t.val[0] = quarn_vld1q_u8(a);
  t.val[1] = quarn_vld1q_u8(b);
  quarn_vst1q_u8(r, quarn_vqtbl2q_u8(t, quarn_vld1q_u8(idx)));
}

/* 8-byte tables of k vectors: first byte, last byte, first byte past the
 * end, -1 and INT8_MIN (both past every end), the two bytes either side of
 * the last vector boundary, and byte 9. */
static int
test_vtbl_tuples(void) {
  fill_tables();
  const int8_t *t = table_s8;
  /* r is reused by every signed call; each call writes all 8 lanes before the check, so nothing
     carries over from the previous call. */
  int8_t r[8];
  uint8_t ru[8];

  static const int8_t idx2[8] = { 0, 15, 16, -1, 7, 8, INT8_MIN, 9 };
  /* Lane by lane: 0 reads -128, 15 reads -113, 16 is past the 16 bytes, -1 and INT8_MIN are bytes
     255 and 128, 7 and 8 read -121 and -120 from val[0] and val[1], and 9 reads -119. */
  static const int8_t want2[8] = { -128, -113, 0, 0, -121, -120, 0, -119 };
  call_vtbl2_s8(r, t, t + 8, idx2);
  quarn_assert_equal_vi8(8, r, want2);

  static const uint8_t idx2u[8] = { 0, 15, 16, UINT8_MAX, 7, 8, 128, 9 };
  /* Each value is the signed one plus 256: 15 reads 143, 7 and 8 read 135 and 136, and 255 and 128
     are past the end. */
  static const uint8_t want2u[8] = { 128, 143, 0, 0, 135, 136, 0, 137 };
  call_vtbl2_u8(ru, table_u8, table_u8 + 8, idx2u);
  quarn_assert_equal_vu8(8, ru, want2u);

  static const int8_t idx3[8] = { 0, 23, 24, -1, 15, 16, INT8_MIN, 9 };
  /* Only the boundary moves: 23 reads -105, 24 is past the 24 bytes, and 15 and 16 read -113 and
     -112 across val[1] and val[2]. */
  static const int8_t want3[8] = { -128, -105, 0, 0, -113, -112, 0, -119 };
  call_vtbl3_s8(r, t, t + 8, t + 16, idx3);
  quarn_assert_equal_vi8(8, r, want3);

  static const int8_t idx4[8] = { 0, 31, 32, -1, 23, 24, INT8_MIN, 9 };
  /* 31 reads -97 and 32 is past the end; 23 and 24 read -105 and -104 across val[2] and val[3]. */
  static const int8_t want4[8] = { -128, -97, 0, 0, -105, -104, 0, -119 };
  call_vtbl4_s8(r, t, t + 8, t + 16, t + 24, idx4);
  quarn_assert_equal_vi8(8, r, want4);
  return 0;
}

/* The same indexes with a fallback: lanes past the end keep 1 .. 8. */
static int
test_vtbx_tuples(void) {
  fill_tables();
  const int8_t *t = table_s8;
  int8_t r[8];
  uint8_t ru[8];

  static const int8_t idx2[8] = { 0, 15, 16, -1, 7, 8, INT8_MIN, 9 };
  /* Lanes 2, 3 and 6 hold out-of-range indexes and so keep fallback values 3, 4 and 7; every other
     lane matches want2 of test_vtbl_tuples. */
  static const int8_t want2[8] = { -128, -113, 3, 4, -121, -120, 7, -119 };
  call_vtbx2_s8(r, fallback_s8, t, t + 8, idx2);
  quarn_assert_equal_vi8(8, r, want2);

  static const uint8_t idx2u[8] = { 0, 15, 16, UINT8_MAX, 7, 8, 128, 9 };
  /* The unsigned form keeps the same three fallback lanes; the looked-up lanes are again the
     signed ones plus 256. */
  static const uint8_t want2u[8] = { 128, 143, 3, 4, 135, 136, 7, 137 };
  call_vtbx2_u8(ru, fallback_u8, table_u8, table_u8 + 8, idx2u);
  quarn_assert_equal_vu8(8, ru, want2u);

  static const int8_t idx3[8] = { 0, 23, 24, -1, 15, 16, INT8_MIN, 9 };
  static const int8_t want3[8] = { -128, -105, 3, 4, -113, -112, 7, -119 };
  call_vtbx3_s8(r, fallback_s8, t, t + 8, t + 16, idx3);
  quarn_assert_equal_vi8(8, r, want3);

  static const int8_t idx4[8] = { 0, 31, 32, -1, 23, 24, INT8_MIN, 9 };
  static const int8_t want4[8] = { -128, -97, 3, 4, -105, -104, 7, -119 };
  call_vtbx4_s8(r, fallback_s8, t, t + 8, t + 16, t + 24, idx4);
  quarn_assert_equal_vi8(8, r, want4);
  return 0;
}

/* 16-byte tables, 8 indexes: the same pattern at 16-byte vector bounds. */
static int
test_vqtbl_tuples(void) {
  fill_tables();
  const int8_t *t = table_s8;
  int8_t r[8];
  uint8_t ru[8];

  /* One index vector serves both the signed and the unsigned call below, since the vqtbl forms
     take unsigned indexes for either table type. */
  static const uint8_t idx2[8] = { 0, 31, 32, UINT8_MAX, 15, 16, 128, 9 };
  /* 15 and 16 straddle val[0] and val[1] and read -113 and -112; 31 reads -97; 32, 255 and 128 are
     past the 32 bytes. */
  static const int8_t want2[8] = { -128, -97, 0, 0, -113, -112, 0, -119 };
  call_vqtbl2_s8(r, t, t + 16, idx2);
  quarn_assert_equal_vi8(8, r, want2);

  /* Same indexes on the unsigned table: 31 reads 159, 15 and 16 read 143 and 144, and 9 reads 137. */
  static const uint8_t want2u[8] = { 128, 159, 0, 0, 143, 144, 0, 137 };
  call_vqtbl2_u8(ru, table_u8, table_u8 + 16, idx2);
  quarn_assert_equal_vu8(8, ru, want2u);

  static const uint8_t idx3[8] = { 0, 47, 48, UINT8_MAX, 31, 32, 128, 9 };
  /* 47 reads -81 and 48 is past the end; 31 and 32 cross from val[1] to val[2] as -97 and -96. */
  static const int8_t want3[8] = { -128, -81, 0, 0, -97, -96, 0, -119 };
  call_vqtbl3_s8(r, t, t + 16, t + 32, idx3);
  quarn_assert_equal_vi8(8, r, want3);

  static const uint8_t idx4[8] = { 0, 63, 64, UINT8_MAX, 47, 48, 128, 9 };
  /* 63 reads -65, and 47 and 48 cross into val[3] as -81 and -80. */
  static const int8_t want4[8] = { -128, -65, 0, 0, -81, -80, 0, -119 };
  call_vqtbl4_s8(r, t, t + 16, t + 32, t + 48, idx4);
  quarn_assert_equal_vi8(8, r, want4);
  return 0;
}

/* 16 indexes: the pattern above, then one index in each 16-byte vector
 * (1, 17, 33, 49), 65 and 100 past every end, and 2, 3. */
static int
test_vqtblq_tuples(void) {
  fill_tables();
  const int8_t *t = table_s8;
  int8_t r[16];
  uint8_t ru[16];

  static const uint8_t idx2[16] = { 0, 31, 32, UINT8_MAX, 15, 16, 128, 9, 1, 17, 33, 49, 65, 100, 2, 3 };
  /* Lanes 8 .. 11 take byte 1 of each 16-byte slice; with two slices 33 and 49 are already past
     the 32 bytes, so those lanes hold 0. */
  static const int8_t want2[16] = { -128, -97, 0, 0, -113, -112, 0, -119, -127, -111, 0, 0, 0, 0, -126, -125 };
  call_vqtbl2q_s8(r, t, t + 16, idx2);
  /* All 16 lanes are compared here, against 8 in the tests above. */
  quarn_assert_equal_vi8(16, r, want2);

  static const uint8_t want2u[16] = { 128, 159, 0, 0, 143, 144, 0, 137, 129, 145, 0, 0, 0, 0, 130, 131 };
  call_vqtbl2q_u8(ru, table_u8, table_u8 + 16, idx2);
  quarn_assert_equal_vu8(16, ru, want2u);

  static const uint8_t idx3[16] = { 0, 47, 48, UINT8_MAX, 31, 32, 128, 9, 1, 17, 33, 49, 65, 100, 2, 3 };
  /* A third slice brings 33 into range as -128 + 33 = -95, while 49 stays past the 48 bytes. */
  static const int8_t want3[16] = { -128, -81, 0, 0, -97, -96, 0, -119, -127, -111, -95, 0, 0, 0, -126, -125 };
  call_vqtbl3q_s8(r, t, t + 16, t + 32, idx3);
  quarn_assert_equal_vi8(16, r, want3);

  static const uint8_t idx4[16] = { 0, 63, 64, UINT8_MAX, 47, 48, 128, 9, 1, 17, 33, 49, 65, 100, 2, 3 };
  /* With all four slices 49 reads -79; only 64, 65, 100, 255 and 128 are past the end. */
  static const int8_t want4[16] = { -128, -65, 0, 0, -81, -80, 0, -119, -127, -111, -95, -79, 0, 0, -126, -125 };
  call_vqtbl4q_s8(r, t, t + 16, t + 32, t + 48, idx4);
  quarn_assert_equal_vi8(16, r, want4);
  return 0;
}

/* Each entry pairs a test function with the name it is listed under. */
static const test_suite_entry test_suite_tests[] = {
  { test_vtbl_tuples, "vtbl_tuples" },
  { test_vtbx_tuples, "vtbx_tuples" },
  { test_vqtbl_tuples, "vqtbl_tuples" },
  { test_vqtblq_tuples, "vqtblq_tuples" },
};

#include "test/arm/neon/test-neon-footer.h"
