/* Rows of the sum-of-absolute-differences test.  Row 0: a all 255, b all 0
 * (2040 in every lane); row 1: equal operands (0); row 2: row 0 swapped;
 * the rest random bytes.
 *
 *   tools/gen/gen.sh x86 sad [--seed N] [--rows N] */
#include <immintrin.h>

#include "tools/gen/rows.h"

/* Row: a, b (64 bytes each), r (8 x uint64_t). */
static void
rows_mm512_sad_epu8(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    uint8_t a[64], b[64];
    uint64_t r[8];
    gen_fill(GEN_U8, a, 64);
    gen_fill(GEN_U8, b, 64);
    if (row == 0 || row == 2) {
      memset(a, row == 0 ? 0xFF : 0, sizeof(a));
      memset(b, row == 0 ? 0 : 0xFF, sizeof(b));
    } else if (row == 1) {
      memcpy(b, a, sizeof(b));
    }
    gen_opaque(a);
    gen_opaque(b);
    _mm512_storeu_si512(r, _mm512_sad_epu8(_mm512_loadu_si512(a), _mm512_loadu_si512(b)));
    gen_row_begin();
    gen_field_u8(a, 64);
    gen_field_u8(b, 64);
    gen_field_u64(r, 8);
    gen_row_end();
  }
}

static const gen_test tests[] = {
  { "mm512_sad_epu8", rows_mm512_sad_epu8, "avx512bw" },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "sad", tests, GEN_ARRAY_LEN(tests));
}
