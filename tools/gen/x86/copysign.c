/* Rows of the copysign tests.  The library's own operation: the rows come
 * from the scalar model below (the magnitude bits of a, the sign bit of b).
 *
 *   tools/gen/gen.sh x86 copysign [test ...] [--seed N] [--rows N]
 *
 * Row 0 takes its signs from +0.0 and -0.0 in alternate lanes (|a| and
 * -|a|); the other rows are values with two decimals. */
#include "tools/gen/rows.h"

static void
rows_x_mm512_copysign_ps(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    float a[16], b[16], r[16];
    for (size_t i = 0; i < 16; i++) {
      a[i] = gen_f32_range(-1000, 1000);
      b[i] = row == 0 ? (i & 1 ? -0.0f : 0.0f) : gen_f32_range(-1000, 1000);
      uint32_t ua, ub, ur;
      memcpy(&ua, &a[i], 4);
      memcpy(&ub, &b[i], 4);
      ur = (ub & UINT32_C(0x80000000)) | (ua & UINT32_C(0x7FFFFFFF));
      memcpy(&r[i], &ur, 4);
    }
    gen_row_begin();
    gen_field_f32(a, 16);
    gen_field_f32(b, 16);
    gen_field_f32(r, 16);
    gen_row_end();
  }
}

static void
rows_x_mm512_copysign_pd(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    double a[8], b[8], r[8];
    for (size_t i = 0; i < 8; i++) {
      a[i] = gen_f64_range(-1000, 1000);
      b[i] = row == 0 ? (i & 1 ? -0.0 : 0.0) : gen_f64_range(-1000, 1000);
      uint64_t ua, ub, ur;
      memcpy(&ua, &a[i], 8);
      memcpy(&ub, &b[i], 8);
      ur = (ub & UINT64_C(0x8000000000000000)) | (ua & UINT64_C(0x7FFFFFFFFFFFFFFF));
      memcpy(&r[i], &ur, 8);
    }
    gen_row_begin();
    gen_field_f64(a, 8);
    gen_field_f64(b, 8);
    gen_field_f64(r, 8);
    gen_row_end();
  }
}

static const gen_test tests[] = {
  { "x_mm512_copysign_ps", rows_x_mm512_copysign_ps, NULL },
  { "x_mm512_copysign_pd", rows_x_mm512_copysign_pd, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "copysign", tests, GEN_ARRAY_LEN(tests));
}
