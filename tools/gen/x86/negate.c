/* Rows of the sign-bit negation tests.  The library's own operation: rows
 * from the scalar model below (the sign bit flipped, nothing else).
 *
 *   tools/gen/gen.sh x86 negate [test ...] [--seed N] [--rows N]
 *
 * Row 0 holds +0.0, -0.0, the infinities and NaN, then values with two
 * decimals; the other rows are values with two decimals. */
#include <math.h>

#include "tools/gen/rows.h"

static void
rows_x_mm512_negate_ps(size_t rows) {
  const float edges[] = { 0.0f, -0.0f, INFINITY, -INFINITY, NAN };
  for (size_t row = 0; row < rows; row++) {
    float a[16], r[16];
    for (size_t i = 0; i < 16; i++) {
      uint32_t u;
      a[i] = (row == 0 && i < 5) ? edges[i] : gen_f32_range(-1000, 1000);
      memcpy(&u, &a[i], 4);
      u ^= UINT32_C(0x80000000);
      memcpy(&r[i], &u, 4);
    }
    gen_row_begin();
    gen_field_f32(a, 16);
    gen_field_f32(r, 16);
    gen_row_end();
  }
}

static void
rows_x_mm512_negate_pd(size_t rows) {
  const double edges[] = { 0.0, -0.0, INFINITY, -INFINITY, NAN };
  for (size_t row = 0; row < rows; row++) {
    double a[8], r[8];
    for (size_t i = 0; i < 8; i++) {
      uint64_t u;
      a[i] = (row == 0 && i < 5) ? edges[i] : gen_f64_range(-1000, 1000);
      memcpy(&u, &a[i], 8);
      u ^= UINT64_C(0x8000000000000000);
      memcpy(&r[i], &u, 8);
    }
    gen_row_begin();
    gen_field_f64(a, 8);
    gen_field_f64(r, 8);
    gen_row_end();
  }
}

static const gen_test tests[] = {
  { "x_mm512_negate_ps", rows_x_mm512_negate_ps, NULL },
  { "x_mm512_negate_pd", rows_x_mm512_negate_pd, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "negate", tests, GEN_ARRAY_LEN(tests));
}
