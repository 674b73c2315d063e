/* The SSE2 blocks that the wider compares and interleaves run on each
 * 128-bit part: signed byte compares (all-ones or zero lanes), unsigned
 * byte maximum and minimum, and the low-half interleaves. */
#include <immintrin.h>

#include "quarn/x86/sse2.h"
#include "test/verify/verify.h"

/* ref_<name> and lib_<name> of a two-operand 128-bit integer block. */
#define BLOCK_PAIR_(name)                                                                 \
  static void ref_##name(VERIFY_ARGS) {                                                   \
    _mm_storeu_si128((__m128i *) out, _##name(_mm_loadu_si128((const __m128i *) &in[0]), \
                                              _mm_loadu_si128((const __m128i *) &in[1]))); \
  }                                                                                       \
  static void lib_##name(VERIFY_ARGS) {                                                   \
    quarn_mm_storeu_si128(out, quarn_##name(quarn_mm_loadu_epi8(&in[0]),                  \
                                            quarn_mm_loadu_epi8(&in[1])));                \
  }
/* Each use defines ref_<name>, which calls the _<name> instruction, and lib_<name>, which calls
   quarn_<name>, both on the same two 16-byte inputs. The signed and unsigned ops differ on bytes
   past 0x7F: with an a byte of 0x80 and a b byte of 0x7F, cmpgt_epi8 gives 0x00 because -128 <
   127, while max_epu8 gives 0x80 because 128 > 127. The interleaves take only the low eight bytes
   (or four 16-bit lanes) of each input and alternate a, b. */
BLOCK_PAIR_(mm_cmpgt_epi8)
BLOCK_PAIR_(mm_cmplt_epi8)
BLOCK_PAIR_(mm_max_epu8)
BLOCK_PAIR_(mm_min_epu8)
BLOCK_PAIR_(mm_unpacklo_epi8)
BLOCK_PAIR_(mm_unpacklo_epi16)
#undef BLOCK_PAIR_

static const verify_case cases[] = {
  { "mm_cmpgt_epi8", ref_mm_cmpgt_epi8, lib_mm_cmpgt_epi8, { VERIFY_IN(a, I8, 16), VERIFY_IN(b, I8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "mm_cmplt_epi8", ref_mm_cmplt_epi8, lib_mm_cmplt_epi8, { VERIFY_IN(a, I8, 16), VERIFY_IN(b, I8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "mm_max_epu8", ref_mm_max_epu8, lib_mm_max_epu8, { VERIFY_IN(a, U8, 16), VERIFY_IN(b, U8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "mm_min_epu8", ref_mm_min_epu8, lib_mm_min_epu8, { VERIFY_IN(a, U8, 16), VERIFY_IN(b, U8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "mm_unpacklo_epi8", ref_mm_unpacklo_epi8, lib_mm_unpacklo_epi8, { VERIFY_IN(a, I8, 16), VERIFY_IN(b, I8, 16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "mm_unpacklo_epi16", ref_mm_unpacklo_epi16, lib_mm_unpacklo_epi16, { VERIFY_IN(a, I16, 8), VERIFY_IN(b, I16, 8) }, VERIFY_OUT(I16, 8), NULL, NULL },
};

int
main(int argc, char **argv) {
  /* GEN_ARRAY_LEN supplies the row count, so adding a BLOCK_PAIR_ use and its row needs no other
     change here. VERIFY_BUILD joins the suite name as a literal. */
  return verify_main(argc, argv, "x86/sse2-blocks " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
