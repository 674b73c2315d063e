/* Rows of the 16-byte-table lookups vqtbl<k>[q]_<t>: t (the table), idx (index bytes,
 * always unsigned), r.  The index bytes are described in lookup.h.
 *
 *   tools/gen/gen.sh neon qtbl [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/lookup.h"

/* The op receives the table t, an unused operand a and the index bytes idx. For the s8 forms, t
   and r are cast to int8_t, which only reinterprets the same bytes. vqtbl1_s8 treats t as one
   16-byte register, and each result byte is t[i] for an index i below 16 and 0 otherwise. So idx 3
   gives t[3], while 16 or 255 give 0. */
static void op_vqtbl1_s8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  vst1_s8((int8_t *) r, vqtbl1_s8(vld1q_s8((const int8_t *) t), vld1_u8(idx)));
}
static void rows_vqtbl1_s8(size_t rows) {
  /* The first value matches the register count k of vqtbl<k>, 16 is the bytes per register, and 8
     is the number of index and result lanes. The fifth value is 1 for every s8 test and 0 for
     every u8 test. Being static const, the struct is built once for all calls. */
  static const lookup_test t = { 1, 16, 8, 0, 1, 0, op_vqtbl1_s8 };
  lookup_rows(&t, rows);
}
static void op_vqtbl1_u8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  /* The bytes match the s8 form and only the element type differs, so equal tables and indices
     give the same result bytes. */
  vst1_u8((uint8_t *) r, vqtbl1_u8(vld1q_u8((const uint8_t *) t), vld1_u8(idx)));
}
static void rows_vqtbl1_u8(size_t rows) {
  static const lookup_test t = { 1, 16, 8, 0, 0, 0, op_vqtbl1_u8 };
  lookup_rows(&t, rows);
}
static void op_vqtbl2_s8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  /* Two registers from t and t + 16 form a 32-byte table in that order. So index 20 reads t[20]
     (byte 4 of the second register), and indices 32 and above give 0. Swapping the two loads would
     change which half each index reaches. */
  vst1_s8((int8_t *) r, vqtbl2_s8((int8x16x2_t) { { vld1q_s8((const int8_t *) t + 0), vld1q_s8((const int8_t *) t + 16) } }, vld1_u8(idx)));
}
static void rows_vqtbl2_s8(size_t rows) {
  static const lookup_test t = { 2, 16, 8, 0, 1, 0, op_vqtbl2_s8 };
  lookup_rows(&t, rows);
}
static void op_vqtbl2_u8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  vst1_u8((uint8_t *) r, vqtbl2_u8((uint8x16x2_t) { { vld1q_u8((const uint8_t *) t + 0), vld1q_u8((const uint8_t *) t + 16) } }, vld1_u8(idx)));
}
static void rows_vqtbl2_u8(size_t rows) {
  static const lookup_test t = { 2, 16, 8, 0, 0, 0, op_vqtbl2_u8 };
  lookup_rows(&t, rows);
}
static void op_vqtbl3_s8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  /* Three registers give a 48-byte table: index 47 reads t[47], the last byte of the register at t
     + 32, and index 48 gives 0. */
  vst1_s8((int8_t *) r, vqtbl3_s8((int8x16x3_t) { { vld1q_s8((const int8_t *) t + 0), vld1q_s8((const int8_t *) t + 16), vld1q_s8((const int8_t *) t + 32) } }, vld1_u8(idx)));
}
static void rows_vqtbl3_s8(size_t rows) {
  static const lookup_test t = { 3, 16, 8, 0, 1, 0, op_vqtbl3_s8 };
  lookup_rows(&t, rows);
}
static void op_vqtbl3_u8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  vst1_u8((uint8_t *) r, vqtbl3_u8((uint8x16x3_t) { { vld1q_u8((const uint8_t *) t + 0), vld1q_u8((const uint8_t *) t + 16), vld1q_u8((const uint8_t *) t + 32) } }, vld1_u8(idx)));
}
static void rows_vqtbl3_u8(size_t rows) {
  static const lookup_test t = { 3, 16, 8, 0, 0, 0, op_vqtbl3_u8 };
  lookup_rows(&t, rows);
}
static void op_vqtbl4_s8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  /* Four registers give 64 bytes, the largest table here; index 63 reads t[63] and index 64 gives
     0. */
  vst1_s8((int8_t *) r, vqtbl4_s8((int8x16x4_t) { { vld1q_s8((const int8_t *) t + 0), vld1q_s8((const int8_t *) t + 16), vld1q_s8((const int8_t *) t + 32), vld1q_s8((const int8_t *) t + 48) } }, vld1_u8(idx)));
}
static void rows_vqtbl4_s8(size_t rows) {
  /* Here k = 4 and 16 bytes per register give 4 * 16 = 64 table bytes, matching the four loads in
     op_vqtbl4_s8. */
  static const lookup_test t = { 4, 16, 8, 0, 1, 0, op_vqtbl4_s8 };
  lookup_rows(&t, rows);
}
static void op_vqtbl4_u8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  vst1_u8((uint8_t *) r, vqtbl4_u8((uint8x16x4_t) { { vld1q_u8((const uint8_t *) t + 0), vld1q_u8((const uint8_t *) t + 16), vld1q_u8((const uint8_t *) t + 32), vld1q_u8((const uint8_t *) t + 48) } }, vld1_u8(idx)));
}
static void rows_vqtbl4_u8(size_t rows) {
  static const lookup_test t = { 4, 16, 8, 0, 0, 0, op_vqtbl4_u8 };
  lookup_rows(&t, rows);
}
static void op_vqtbl1q_s8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  /* The q forms read 16 index bytes with vld1q_u8 and store 16 result bytes with vst1q_s8; the
     table loads are as in the 64-bit forms. */
  vst1q_s8((int8_t *) r, vqtbl1q_s8(vld1q_s8((const int8_t *) t), vld1q_u8(idx)));
}
static void rows_vqtbl1q_s8(size_t rows) {
  /* The third value is 16 here, matching the 16 index and result lanes. */
  static const lookup_test t = { 1, 16, 16, 0, 1, 0, op_vqtbl1q_s8 };
  lookup_rows(&t, rows);
}
static void op_vqtbl1q_u8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  vst1q_u8((uint8_t *) r, vqtbl1q_u8(vld1q_u8((const uint8_t *) t), vld1q_u8(idx)));
}
static void rows_vqtbl1q_u8(size_t rows) {
  static const lookup_test t = { 1, 16, 16, 0, 0, 0, op_vqtbl1q_u8 };
  lookup_rows(&t, rows);
}
static void op_vqtbl2q_s8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  /* Two-register table with 16 indices, where each lane looks up on its own: lane 0 with index 31
     gives t[31], and lane 1 with index 32 gives 0. */
  vst1q_s8((int8_t *) r, vqtbl2q_s8((int8x16x2_t) { { vld1q_s8((const int8_t *) t + 0), vld1q_s8((const int8_t *) t + 16) } }, vld1q_u8(idx)));
}
static void rows_vqtbl2q_s8(size_t rows) {
  static const lookup_test t = { 2, 16, 16, 0, 1, 0, op_vqtbl2q_s8 };
  lookup_rows(&t, rows);
}
static void op_vqtbl2q_u8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  vst1q_u8((uint8_t *) r, vqtbl2q_u8((uint8x16x2_t) { { vld1q_u8((const uint8_t *) t + 0), vld1q_u8((const uint8_t *) t + 16) } }, vld1q_u8(idx)));
}
static void rows_vqtbl2q_u8(size_t rows) {
  static const lookup_test t = { 2, 16, 16, 0, 0, 0, op_vqtbl2q_u8 };
  lookup_rows(&t, rows);
}
static void op_vqtbl3q_s8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  vst1q_s8((int8_t *) r, vqtbl3q_s8((int8x16x3_t) { { vld1q_s8((const int8_t *) t + 0), vld1q_s8((const int8_t *) t + 16), vld1q_s8((const int8_t *) t + 32) } }, vld1q_u8(idx)));
}
static void rows_vqtbl3q_s8(size_t rows) {
  static const lookup_test t = { 3, 16, 16, 0, 1, 0, op_vqtbl3q_s8 };
  lookup_rows(&t, rows);
}
static void op_vqtbl3q_u8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  vst1q_u8((uint8_t *) r, vqtbl3q_u8((uint8x16x3_t) { { vld1q_u8((const uint8_t *) t + 0), vld1q_u8((const uint8_t *) t + 16), vld1q_u8((const uint8_t *) t + 32) } }, vld1q_u8(idx)));
}
static void rows_vqtbl3q_u8(size_t rows) {
  static const lookup_test t = { 3, 16, 16, 0, 0, 0, op_vqtbl3q_u8 };
  lookup_rows(&t, rows);
}
static void op_vqtbl4q_s8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  /* The widest case, with 64 table bytes and 16 indices, so r must have room for 16 bytes. */
  vst1q_s8((int8_t *) r, vqtbl4q_s8((int8x16x4_t) { { vld1q_s8((const int8_t *) t + 0), vld1q_s8((const int8_t *) t + 16), vld1q_s8((const int8_t *) t + 32), vld1q_s8((const int8_t *) t + 48) } }, vld1q_u8(idx)));
}
static void rows_vqtbl4q_s8(size_t rows) {
  static const lookup_test t = { 4, 16, 16, 0, 1, 0, op_vqtbl4q_s8 };
  lookup_rows(&t, rows);
}
static void op_vqtbl4q_u8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  vst1q_u8((uint8_t *) r, vqtbl4q_u8((uint8x16x4_t) { { vld1q_u8((const uint8_t *) t + 0), vld1q_u8((const uint8_t *) t + 16), vld1q_u8((const uint8_t *) t + 32), vld1q_u8((const uint8_t *) t + 48) } }, vld1q_u8(idx)));
}
static void rows_vqtbl4q_u8(size_t rows) {
  static const lookup_test t = { 4, 16, 16, 0, 0, 0, op_vqtbl4q_u8 };
  lookup_rows(&t, rows);
}

/* Sixteen tests: k from 1 to 4, with 8 or 16 indices, each in s8 and u8. */
static const gen_test tests[] = {
  { "vqtbl1_s8", rows_vqtbl1_s8, NULL },
  { "vqtbl1_u8", rows_vqtbl1_u8, NULL },
  { "vqtbl2_s8", rows_vqtbl2_s8, NULL },
  { "vqtbl2_u8", rows_vqtbl2_u8, NULL },
  { "vqtbl3_s8", rows_vqtbl3_s8, NULL },
  { "vqtbl3_u8", rows_vqtbl3_u8, NULL },
  { "vqtbl4_s8", rows_vqtbl4_s8, NULL },
  { "vqtbl4_u8", rows_vqtbl4_u8, NULL },
  { "vqtbl1q_s8", rows_vqtbl1q_s8, NULL },
  { "vqtbl1q_u8", rows_vqtbl1q_u8, NULL },
  { "vqtbl2q_s8", rows_vqtbl2q_s8, NULL },
  { "vqtbl2q_u8", rows_vqtbl2q_u8, NULL },
  { "vqtbl3q_s8", rows_vqtbl3q_s8, NULL },
  { "vqtbl3q_u8", rows_vqtbl3q_u8, NULL },
  { "vqtbl4q_s8", rows_vqtbl4q_s8, NULL },
  { "vqtbl4q_u8", rows_vqtbl4q_u8, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "qtbl", tests, GEN_ARRAY_LEN(tests));
}
