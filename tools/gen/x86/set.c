/* Rows of the element-wise construction tests: `r` is what the real set
 * instruction sequence built from the lanes of `a` passed highest first.
 *
 *   tools/gen/gen.sh x86 set [test ...] [--seed N] [--rows N]
 *
 * Integer rows start with the edge values of the lane type; float rows are
 * plain numbers with two decimals. */
#include "tools/gen/x86/construct.h"

/* Row: a, r (lane arrays filling 512 bits). */
#define ROWS_SET_(name, K, T, n, call, store)                   \
  static void                                                   \
  rows_##name(size_t rows) {                                    \
    for (size_t row = 0; row < rows; row++) {                   \
      T a[n], r[n];                                             \
      construct_fill(K, a, n, row);                                       \
      store((void *) r, call);                                  \
      gen_opaque(r);                                            \
      gen_row_begin();                                          \
      gen_field(K, a, n);                                       \
      gen_field(K, r, n);                                       \
      gen_row_end();                                            \
    }                                                           \
  }
/* Each expansion defines rows_<name>, and the call text is pasted inside the loop, so it must read
   the macro's local array a. Lanes are passed highest first because a set intrinsic takes its last
   argument as lane 0. Here a[0] lands in byte 0 of r and a[63] in byte 63, so a correct set makes
   r print the same as a. The store argument must match the lane type, which is why the float and
   double forms pass _mm512_storeu_ps and _mm512_storeu_pd. */
ROWS_SET_(mm512_set_epi8, GEN_I8, int8_t, 64,
          _mm512_set_epi8(a[63], a[62], a[61], a[60], a[59], a[58], a[57], a[56], a[55], a[54], a[53], a[52], a[51], a[50], a[49], a[48], a[47], a[46], a[45], a[44], a[43], a[42], a[41], a[40], a[39], a[38], a[37], a[36], a[35], a[34], a[33], a[32], a[31], a[30], a[29], a[28], a[27], a[26], a[25], a[24], a[23], a[22], a[21], a[20], a[19], a[18], a[17], a[16], a[15], a[14], a[13], a[12], a[11], a[10], a[9], a[8], a[7], a[6], a[5], a[4], a[3], a[2], a[1], a[0]),
          _mm512_storeu_si512)
ROWS_SET_(mm512_set_epi16, GEN_I16, int16_t, 32,
          _mm512_set_epi16(a[31], a[30], a[29], a[28], a[27], a[26], a[25], a[24], a[23], a[22], a[21], a[20], a[19], a[18], a[17], a[16], a[15], a[14], a[13], a[12], a[11], a[10], a[9], a[8], a[7], a[6], a[5], a[4], a[3], a[2], a[1], a[0]),
          _mm512_storeu_si512)
ROWS_SET_(mm512_set_epi32, GEN_I32, int32_t, 16,
          _mm512_set_epi32(a[15], a[14], a[13], a[12], a[11], a[10], a[9], a[8], a[7], a[6], a[5], a[4], a[3], a[2], a[1], a[0]),
          _mm512_storeu_si512)
ROWS_SET_(mm512_set_epi64, GEN_I64, int64_t, 8,
          _mm512_set_epi64(a[7], a[6], a[5], a[4], a[3], a[2], a[1], a[0]),
          _mm512_storeu_si512)
ROWS_SET_(mm512_set_ps, GEN_F32, float, 16,
          _mm512_set_ps(a[15], a[14], a[13], a[12], a[11], a[10], a[9], a[8], a[7], a[6], a[5], a[4], a[3], a[2], a[1], a[0]),
          _mm512_storeu_ps)
ROWS_SET_(mm512_set_pd, GEN_F64, double, 8,
          _mm512_set_pd(a[7], a[6], a[5], a[4], a[3], a[2], a[1], a[0]),
          _mm512_storeu_pd)
#undef ROWS_SET_

static const gen_test tests[] = {
  { "mm512_set_epi8", rows_mm512_set_epi8, "avx512f" },
  { "mm512_set_epi16", rows_mm512_set_epi16, "avx512f" },
  { "mm512_set_epi32", rows_mm512_set_epi32, "avx512f" },
  { "mm512_set_epi64", rows_mm512_set_epi64, "avx512f" },
  { "mm512_set_ps", rows_mm512_set_ps, "avx512f" },
  { "mm512_set_pd", rows_mm512_set_pd, "avx512f" },
};

/* main only forwards the command line to gen_main, with the architecture "x86", the group "set"
   and the test table; gen_main's result becomes the process exit status. */
int
main(int argc, char **argv) {
  /* GEN_ARRAY_LEN ties the count to tests[] itself. Each rows_ function is referenced only from
     that table, so a new ROWS_SET_ expansion also needs its own row there. */
  return gen_main(argc, argv, "x86", "set", tests, GEN_ARRAY_LEN(tests));
}
