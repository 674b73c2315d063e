/* Example generator: rows of two NEON tests, to copy when starting a family.
 * Built with aarch64-linux-gnu-gcc -march=armv8.2-a+dotprod and run under
 * qemu-aarch64 by gen.sh:
 *
 *   tools/gen/gen.sh neon example
 *   tools/gen/gen.sh neon example vaba_s8 --seed 3 */
#include <arm_neon.h>

#include "tools/gen/rows.h"

/* Row: a, b, c (8 int8_t each), r (8 int8_t). */
static void
rows_vaba_s8(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    int8_t a[8], b[8], c[8], r[8];
    if (row < 2) {
      gen_fill_edges(GEN_I8, a, 8, row * 8);
      gen_fill_edges(GEN_I8, b, 8, 3);
      gen_fill_edges(GEN_I8, c, 8, row);
    } else {
      gen_fill(GEN_I8, a, 8);
      gen_fill(GEN_I8, b, 8);
      gen_fill(GEN_I8, c, 8);
    }
    gen_opaque(a);
    gen_opaque(b);
    gen_opaque(c);
    vst1_s8(r, vaba_s8(vld1_s8(a), vld1_s8(b), vld1_s8(c)));
    gen_opaque(r);
    gen_row_begin();
    gen_field_i8(a, 8);
    gen_field_i8(b, 8);
    gen_field_i8(c, 8);
    gen_field_i8(r, 8);
    gen_row_end();
  }
}

/* Row: a (4 quarn_float32), r (4 quarn_float32): round to nearest, ties to
 * even; edge rows hold the ties, signed zeros, NaN and infinities. */
static void
rows_vrndnq_f32(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    float a[4], r[4];
    if (row < 4) gen_fill_edges(GEN_F32, a, 4, row * 4);
    else gen_fill(GEN_F32, a, 4);
    gen_opaque(a);
    vst1q_f32(r, vrndnq_f32(vld1q_f32(a)));
    gen_opaque(r);
    gen_row_begin();
    gen_field_f32(a, 4);
    gen_field_f32(r, 4);
    gen_row_end();
  }
}

static const gen_test tests[] = {
  { "vaba_s8", rows_vaba_s8, NULL },
  { "vrndnq_f32", rows_vrndnq_f32, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "example", tests, GEN_ARRAY_LEN(tests));
}
