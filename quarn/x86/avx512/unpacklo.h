/* unpacklo: per 128-bit block, the low halves of a and b interleaved, a
 * first (a[0], b[0], a[1], b[1], ...); the high halves play no part.  It
 * never crosses a block, like the instruction. */
#if !defined(QUARN_X86_AVX512_UNPACKLO_H)
#define QUARN_X86_AVX512_UNPACKLO_H

#include "quarters.h"

/* The whole-vector forms, used where the compiler targets AVX-512BW; one
 * line per 128-bit lane. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_unpacklo_epi8_whole_(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  r_.i8 = __builtin_shufflevector(a_.i8, b_.i8,
                                  0, 64, 1, 65, 2, 66, 3, 67, 4, 68, 5, 69, 6, 70, 7, 71,
                                  16, 80, 17, 81, 18, 82, 19, 83, 20, 84, 21, 85, 22, 86, 23, 87,
                                  32, 96, 33, 97, 34, 98, 35, 99, 36, 100, 37, 101, 38, 102, 39, 103,
                                  48, 112, 49, 113, 50, 114, 51, 115, 52, 116, 53, 117, 54, 118, 55, 119);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_unpacklo_epi16_whole_(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  r_.i16 = __builtin_shufflevector(a_.i16, b_.i16,
                                   0, 32, 1, 33, 2, 34, 3, 35,
                                   8, 40, 9, 41, 10, 42, 11, 43,
                                   16, 48, 17, 49, 18, 50, 19, 51,
                                   24, 56, 25, 57, 26, 58, 27, 59);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_unpacklo_epi8(quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  return quarn_x86_unpacklo_epi8_whole_(a, b);
#else
  return quarn_x86_quarters_epi_(quarn_mm_unpacklo_epi8, a, b);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_unpacklo_epi16(quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  return quarn_x86_unpacklo_epi16_whole_(a, b);
#else
  return quarn_x86_quarters_epi_(quarn_mm_unpacklo_epi16, a, b);
#endif
}

#endif /* !defined(QUARN_X86_AVX512_UNPACKLO_H) */
