/* Row helper shared by the generators of the roundings (rnd, rndi, rndm,
 * rndn, rndp).  A row is a (the lanes) and r (the rounded lanes).  Each
 * table opens with its fixed rows (quiet NaNs of both signs, the halves
 * -1.5, 1.5, -2.5, 2.5), then `rows` random rows of two-decimal values in
 * [-1000, 1000]. */
#if !defined(QUARN_TOOLS_GEN_NEON_ROUND_ROWS_H)
#define QUARN_TOOLS_GEN_NEON_ROUND_ROWS_H

#include "tools/gen/rows.h"

/* Callback that loads the lanes from a and stores the rounded lanes to r. round_rows hands it two
   16-byte buffers. */
typedef void (*round_op)(const void *a, void *r);

/* The fixed rows of each table, lane after lane. */
static const double round_fixed_f32[] = { -1.5, 1.5, -2.5, 2.5 };
/* Each list is cut into rows of the test's lane count: the f32 list above gives 2 rows of 2 lanes,
   and this f64 list gives 6 rows of 1 lane. */
static const double round_fixed_f64[] = { NAN, -NAN, -1.5, 1.5, -2.5, 2.5 };
/* Four lanes per row makes 2 rows: first the NaNs alternating in sign, then the halves. */
static const double round_fixed_q_f32[] = { NAN, -NAN, NAN, -NAN, -1.5, 1.5, -2.5, 2.5 };
/* Two lanes per row makes 3 rows, with the NaN pair first. */
static const double round_fixed_q_f64[] = { NAN, -NAN, -1.5, 1.5, -2.5, 2.5 };

/* Writes nfixed / lanes fixed rows, then rows random ones. Each value is made as a double and
   narrowed to float only for GEN_F32 lanes. */
GEN_FUNC void
round_rows(size_t rows, gen_kind k, size_t lanes, const double *fixed, size_t nfixed, round_op op) {
  /* Lane width in bytes, used as the stride between lanes in a and r. */
  size_t size = gen_kind_size(k);
  /* nfixed / lanes rounds down, and f < nfixed is tested per lane, so any remainder of fixed
     values would spill into the first random row. The lists here divide evenly. */
  for (size_t row = 0; row < nfixed / lanes + rows; row++) {
    /* 16 bytes hold the widest vector, 4 f32 or 2 f64 lanes. The plain forms use only the first 8. */
    unsigned char a[16], r[16];
    for (size_t i = 0; i < lanes; i++) {
      /* f counts lanes across rows: with 2 lanes, lane 0 of row 1 takes fixed[2]. */
      size_t f = row * lanes + i;
      double d = f < nfixed ? fixed[f] : gen_f64_range(-1000, 1000);
      float x = (float) d; /* NaN keeps its sign through the conversion */
      /* memcpy places the lane's bytes at offset i * size in the untyped buffer. An F32 lane takes
         the float x, and an F64 lane takes the double d unchanged. */
      if (k == GEN_F32) memcpy(a + i * size, &x, size);
      else memcpy(a + i * size, &d, size);
    }
    /* a passes through gen_opaque before op reads it, and r passes through it after op has written
       it. */
    gen_opaque(a);
    op(a, r);
    gen_opaque(r);
    /* The field order, a then r, each lanes wide, matches the columns named in the including
       files. */
    gen_row_begin();
    gen_field(k, a, lanes);
    gen_field(k, r, lanes);
    gen_row_end();
  }
}

/* Each including file expands this once with the plain and q intrinsic names. It defines the four
   ops, the four row functions and the tests array that main passes to gen_main. Lane counts are
   fixed here: 2 f32 and 1 f64 lanes for the plain forms, 4 f32 and 2 f64 for the q forms. #name
   "_f32" pastes into names such as "vrndm_f32". */
#define ROUND_TESTS_(name, q_name)                                                     \
  static void op_##name##_f32(const void *a, void *r) { vst1_f32(r, name##_f32(vld1_f32(a))); }      \
  static void op_##name##_f64(const void *a, void *r) { vst1_f64(r, name##_f64(vld1_f64(a))); }      \
  static void op_##q_name##_f32(const void *a, void *r) { vst1q_f32(r, q_name##_f32(vld1q_f32(a))); } \
  static void op_##q_name##_f64(const void *a, void *r) { vst1q_f64(r, q_name##_f64(vld1q_f64(a))); } \
  static void rows_##name##_f32(size_t rows) {                                         \
    round_rows(rows, GEN_F32, 2, round_fixed_f32, GEN_ARRAY_LEN(round_fixed_f32), op_##name##_f32); \
  }                                                                                    \
  static void rows_##name##_f64(size_t rows) {                                         \
    round_rows(rows, GEN_F64, 1, round_fixed_f64, GEN_ARRAY_LEN(round_fixed_f64), op_##name##_f64); \
  }                                                                                    \
  static void rows_##q_name##_f32(size_t rows) {                                       \
    round_rows(rows, GEN_F32, 4, round_fixed_q_f32, GEN_ARRAY_LEN(round_fixed_q_f32),  \
               op_##q_name##_f32);                                                     \
  }                                                                                    \
  static void rows_##q_name##_f64(size_t rows) {                                       \
    round_rows(rows, GEN_F64, 2, round_fixed_q_f64, GEN_ARRAY_LEN(round_fixed_q_f64),  \
               op_##q_name##_f64);                                                     \
  }                                                                                    \
  static const gen_test tests[] = {                                                    \
    { #name "_f32", rows_##name##_f32, NULL },                                         \
    { #name "_f64", rows_##name##_f64, NULL },                                         \
    { #q_name "_f32", rows_##q_name##_f32, NULL },                                     \
    { #q_name "_f64", rows_##q_name##_f64, NULL },                                     \
  };

#endif /* !defined(QUARN_TOOLS_GEN_NEON_ROUND_ROWS_H) */
