/* Rows of the 8-byte-table lookups vtbl<k>_<t>: a (the table), b (index bytes), r.  The index bytes are described in lookup.h.
 *
 *   tools/gen/gen.sh neon tbl [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/lookup.h"

/* Every op shares the (t, a, idx, r) signature with the tbx ops, so lookup_rows can drive both. a
   is the fallback there and is ignored here. The uint8_t buffers are cast to int8_t for the s8
   load and store, which only reinterprets the bytes. */
static void op_vtbl1_s8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  /* One 8-byte table: index bytes 0 to 7 pick t[0] to t[7], and any index of 8 or more gives 0. So
     idx {0,7,8,255,...} yields {t[0],t[7],0,0,...}. */
  vst1_s8((int8_t *) r, vtbl1_s8(vld1_s8((const int8_t *) t), vld1_s8((const int8_t *) idx)));
}
static void rows_vtbl1_s8(size_t rows) {
  /* Across this file the initializer changes only in its first value, which equals the k of
     vtbl<k>, and in the last two flags, which are 1 for s8 and 0 for u8. The tbx entries differ
     from these only in the fourth value, which is 0 here. */
  static const lookup_test t = { 1, 8, 8, 0, 1, 1, op_vtbl1_s8 };
  lookup_rows(&t, rows);
}
static void op_vtbl1_u8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  vst1_u8((uint8_t *) r, vtbl1_u8(vld1_u8((const uint8_t *) t), vld1_u8((const uint8_t *) idx)));
}
static void rows_vtbl1_u8(size_t rows) {
  static const lookup_test t = { 1, 8, 8, 0, 0, 0, op_vtbl1_u8 };
  lookup_rows(&t, rows);
}
static void op_vtbl2_s8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  /* Two registers loaded from t + 0 and t + 8 form a 16-byte table. Index 9 reads t[9], lane 1 of
     the second register, and 16 or more gives 0. */
  vst1_s8((int8_t *) r, vtbl2_s8((int8x8x2_t) { { vld1_s8((const int8_t *) t + 0), vld1_s8((const int8_t *) t + 8) } }, vld1_s8((const int8_t *) idx)));
}
static void rows_vtbl2_s8(size_t rows) {
  static const lookup_test t = { 2, 8, 8, 0, 1, 1, op_vtbl2_s8 };
  lookup_rows(&t, rows);
}
static void op_vtbl2_u8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  vst1_u8((uint8_t *) r, vtbl2_u8((uint8x8x2_t) { { vld1_u8((const uint8_t *) t + 0), vld1_u8((const uint8_t *) t + 8) } }, vld1_u8((const uint8_t *) idx)));
}
static void rows_vtbl2_u8(size_t rows) {
  static const lookup_test t = { 2, 8, 8, 0, 0, 0, op_vtbl2_u8 };
  lookup_rows(&t, rows);
}
static void op_vtbl3_s8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  /* Three registers at t + 0, t + 8 and t + 16: indices 0 to 23 are in range, and 24 and up give
     0. */
  vst1_s8((int8_t *) r, vtbl3_s8((int8x8x3_t) { { vld1_s8((const int8_t *) t + 0), vld1_s8((const int8_t *) t + 8), vld1_s8((const int8_t *) t + 16) } }, vld1_s8((const int8_t *) idx)));
}
static void rows_vtbl3_s8(size_t rows) {
  static const lookup_test t = { 3, 8, 8, 0, 1, 1, op_vtbl3_s8 };
  lookup_rows(&t, rows);
}
static void op_vtbl3_u8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  vst1_u8((uint8_t *) r, vtbl3_u8((uint8x8x3_t) { { vld1_u8((const uint8_t *) t + 0), vld1_u8((const uint8_t *) t + 8), vld1_u8((const uint8_t *) t + 16) } }, vld1_u8((const uint8_t *) idx)));
}
static void rows_vtbl3_u8(size_t rows) {
  static const lookup_test t = { 3, 8, 8, 0, 0, 0, op_vtbl3_u8 };
  lookup_rows(&t, rows);
}
static void op_vtbl4_s8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  /* Four registers make a 32-byte table, so t must hold 32 bytes. Index 31 is the last that reads
     from t; 32 and up give 0. */
  vst1_s8((int8_t *) r, vtbl4_s8((int8x8x4_t) { { vld1_s8((const int8_t *) t + 0), vld1_s8((const int8_t *) t + 8), vld1_s8((const int8_t *) t + 16), vld1_s8((const int8_t *) t + 24) } }, vld1_s8((const int8_t *) idx)));
}
static void rows_vtbl4_s8(size_t rows) {
  static const lookup_test t = { 4, 8, 8, 0, 1, 1, op_vtbl4_s8 };
  lookup_rows(&t, rows);
}
static void op_vtbl4_u8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  (void) a;
  vst1_u8((uint8_t *) r, vtbl4_u8((uint8x8x4_t) { { vld1_u8((const uint8_t *) t + 0), vld1_u8((const uint8_t *) t + 8), vld1_u8((const uint8_t *) t + 16), vld1_u8((const uint8_t *) t + 24) } }, vld1_u8((const uint8_t *) idx)));
}
static void rows_vtbl4_u8(size_t rows) {
  static const lookup_test t = { 4, 8, 8, 0, 0, 0, op_vtbl4_u8 };
  lookup_rows(&t, rows);
}

/* Eight tests cover k from 1 to 4, each in s8 and u8. */
static const gen_test tests[] = {
  { "vtbl1_s8", rows_vtbl1_s8, NULL },
  { "vtbl1_u8", rows_vtbl1_u8, NULL },
  { "vtbl2_s8", rows_vtbl2_s8, NULL },
  { "vtbl2_u8", rows_vtbl2_u8, NULL },
  { "vtbl3_s8", rows_vtbl3_s8, NULL },
  { "vtbl3_u8", rows_vtbl3_u8, NULL },
  { "vtbl4_s8", rows_vtbl4_s8, NULL },
  { "vtbl4_u8", rows_vtbl4_u8, NULL },
};

int
main(int argc, char **argv) {
  /* The exit status is whatever gen_main returns for the "neon" "tbl" group. */
  return gen_main(argc, argv, "neon", "tbl", tests, GEN_ARRAY_LEN(tests));
}
