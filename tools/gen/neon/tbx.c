/* Rows of the 8-byte-table lookups with a fallback vtbx<k>_<t>: a (fallback), b (the
 * table), c (index bytes), r.  The index bytes are described in lookup.h.
 *
 *   tools/gen/gen.sh neon tbx [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/lookup.h"

/* The fallback a comes second in the callback but first in the intrinsic call. Index bytes 0 to 7
   pick from the 8-byte table; 8 and up keep a's lane. So with a {5,...} and idx {8,...}, lane 0 of
   r is 5. */
static void op_vtbx1_s8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  vst1_s8((int8_t *) r, vtbx1_s8(vld1_s8((const int8_t *) a), vld1_s8((const int8_t *) t), vld1_s8((const int8_t *) idx)));
}
static void rows_vtbx1_s8(size_t rows) {
  /* The fourth initializer value is 1 here and 0 in tbl.c, the only difference between the two
     files' entries. The first value is k, and the last two are 1 for s8 and 0 for u8. */
  static const lookup_test t = { 1, 8, 8, 1, 1, 1, op_vtbx1_s8 };
  lookup_rows(&t, rows);
}
static void op_vtbx1_u8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  /* Same lookup as the s8 form, with the bytes taken as unsigned. */
  vst1_u8((uint8_t *) r, vtbx1_u8(vld1_u8((const uint8_t *) a), vld1_u8((const uint8_t *) t), vld1_u8((const uint8_t *) idx)));
}
static void rows_vtbx1_u8(size_t rows) {
  static const lookup_test t = { 1, 8, 8, 1, 0, 0, op_vtbx1_u8 };
  lookup_rows(&t, rows);
}
static void op_vtbx2_s8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  /* A 16-byte table from t + 0 and t + 8: indices 0 to 15 read t, and 16 and up leave the fallback
     lane. */
  vst1_s8((int8_t *) r, vtbx2_s8(vld1_s8((const int8_t *) a), (int8x8x2_t) { { vld1_s8((const int8_t *) t + 0), vld1_s8((const int8_t *) t + 8) } }, vld1_s8((const int8_t *) idx)));
}
static void rows_vtbx2_s8(size_t rows) {
  static const lookup_test t = { 2, 8, 8, 1, 1, 1, op_vtbx2_s8 };
  lookup_rows(&t, rows);
}
static void op_vtbx2_u8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  vst1_u8((uint8_t *) r, vtbx2_u8(vld1_u8((const uint8_t *) a), (uint8x8x2_t) { { vld1_u8((const uint8_t *) t + 0), vld1_u8((const uint8_t *) t + 8) } }, vld1_u8((const uint8_t *) idx)));
}
static void rows_vtbx2_u8(size_t rows) {
  static const lookup_test t = { 2, 8, 8, 1, 0, 0, op_vtbx2_u8 };
  lookup_rows(&t, rows);
}
static void op_vtbx3_s8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  /* A 24-byte table: index 23 reads t[23], and index 24 keeps a's lane. */
  vst1_s8((int8_t *) r, vtbx3_s8(vld1_s8((const int8_t *) a), (int8x8x3_t) { { vld1_s8((const int8_t *) t + 0), vld1_s8((const int8_t *) t + 8), vld1_s8((const int8_t *) t + 16) } }, vld1_s8((const int8_t *) idx)));
}
static void rows_vtbx3_s8(size_t rows) {
  static const lookup_test t = { 3, 8, 8, 1, 1, 1, op_vtbx3_s8 };
  lookup_rows(&t, rows);
}
static void op_vtbx3_u8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  vst1_u8((uint8_t *) r, vtbx3_u8(vld1_u8((const uint8_t *) a), (uint8x8x3_t) { { vld1_u8((const uint8_t *) t + 0), vld1_u8((const uint8_t *) t + 8), vld1_u8((const uint8_t *) t + 16) } }, vld1_u8((const uint8_t *) idx)));
}
static void rows_vtbx3_u8(size_t rows) {
  static const lookup_test t = { 3, 8, 8, 1, 0, 0, op_vtbx3_u8 };
  lookup_rows(&t, rows);
}
static void op_vtbx4_s8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  /* A 32-byte table from four registers; the fallback lane is used only for indices 32 and up. */
  vst1_s8((int8_t *) r, vtbx4_s8(vld1_s8((const int8_t *) a), (int8x8x4_t) { { vld1_s8((const int8_t *) t + 0), vld1_s8((const int8_t *) t + 8), vld1_s8((const int8_t *) t + 16), vld1_s8((const int8_t *) t + 24) } }, vld1_s8((const int8_t *) idx)));
}
static void rows_vtbx4_s8(size_t rows) {
  static const lookup_test t = { 4, 8, 8, 1, 1, 1, op_vtbx4_s8 };
  lookup_rows(&t, rows);
}
static void op_vtbx4_u8(const uint8_t *t, const uint8_t *a, const uint8_t *idx, uint8_t *r) {
  vst1_u8((uint8_t *) r, vtbx4_u8(vld1_u8((const uint8_t *) a), (uint8x8x4_t) { { vld1_u8((const uint8_t *) t + 0), vld1_u8((const uint8_t *) t + 8), vld1_u8((const uint8_t *) t + 16), vld1_u8((const uint8_t *) t + 24) } }, vld1_u8((const uint8_t *) idx)));
}
static void rows_vtbx4_u8(size_t rows) {
  static const lookup_test t = { 4, 8, 8, 1, 0, 0, op_vtbx4_u8 };
  lookup_rows(&t, rows);
}

/* Eight tests, matching tbl.c's set one for one. */
static const gen_test tests[] = {
  { "vtbx1_s8", rows_vtbx1_s8, NULL },
  { "vtbx1_u8", rows_vtbx1_u8, NULL },
  { "vtbx2_s8", rows_vtbx2_s8, NULL },
  { "vtbx2_u8", rows_vtbx2_u8, NULL },
  { "vtbx3_s8", rows_vtbx3_s8, NULL },
  { "vtbx3_u8", rows_vtbx3_u8, NULL },
  { "vtbx4_s8", rows_vtbx4_s8, NULL },
  { "vtbx4_u8", rows_vtbx4_u8, NULL },
};

int
main(int argc, char **argv) {
  /* main forwards the arguments and the table to gen_main under the "neon" "tbx" names. */
  return gen_main(argc, argv, "neon", "tbx", tests, GEN_ARRAY_LEN(tests));
}
