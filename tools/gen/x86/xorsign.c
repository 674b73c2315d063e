/* Rows of the xorsign tests.  The library's own operation: rows from the
 * scalar model below (dest's bits XOR src's sign bit).
 *
 *   tools/gen/gen.sh x86 xorsign [test ...] [--seed N] [--rows N]
 *
 * Row 0 starts with the named cases: 3.0 by -0.0 (-3.0), 3.0 by +0.0 (3.0),
 * -2.0 by -1.0 (2.0); everything else is values with two decimals. */
#include "tools/gen/rows.h"

static void
rows_x_mm512_xorsign_ps(size_t rows) {
  const float dest0[] = { 3.0f, 3.0f, -2.0f }, src0[] = { -0.0f, 0.0f, -1.0f };
  for (size_t row = 0; row < rows; row++) {
    float a[16], b[16], r[16];
    for (size_t i = 0; i < 16; i++) {
      uint32_t ua, ub;
      a[i] = (row == 0 && i < 3) ? dest0[i] : gen_f32_range(-1000, 1000);
      b[i] = (row == 0 && i < 3) ? src0[i] : gen_f32_range(-1000, 1000);
      memcpy(&ua, &a[i], 4);
      memcpy(&ub, &b[i], 4);
      ua ^= ub & UINT32_C(0x80000000);
      memcpy(&r[i], &ua, 4);
    }
    gen_row_begin();
    gen_field_f32(a, 16);
    gen_field_f32(b, 16);
    gen_field_f32(r, 16);
    gen_row_end();
  }
}

static void
rows_x_mm512_xorsign_pd(size_t rows) {
  const double dest0[] = { 3.0, 3.0, -2.0 }, src0[] = { -0.0, 0.0, -1.0 };
  for (size_t row = 0; row < rows; row++) {
    double a[8], b[8], r[8];
    for (size_t i = 0; i < 8; i++) {
      uint64_t ua, ub;
      a[i] = (row == 0 && i < 3) ? dest0[i] : gen_f64_range(-1000, 1000);
      b[i] = (row == 0 && i < 3) ? src0[i] : gen_f64_range(-1000, 1000);
      memcpy(&ua, &a[i], 8);
      memcpy(&ub, &b[i], 8);
      ua ^= ub & UINT64_C(0x8000000000000000);
      memcpy(&r[i], &ua, 8);
    }
    gen_row_begin();
    gen_field_f64(a, 8);
    gen_field_f64(b, 8);
    gen_field_f64(r, 8);
    gen_row_end();
  }
}

static const gen_test tests[] = {
  { "x_mm512_xorsign_ps", rows_x_mm512_xorsign_ps, NULL },
  { "x_mm512_xorsign_pd", rows_x_mm512_xorsign_pd, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "xorsign", tests, GEN_ARRAY_LEN(tests));
}
