/* Unsigned-saturating packs of signed lanes, within each 128-bit lane: the
 * lane's 8 (or 4) narrowed values of a, then those of b.  Every negative
 * value gives 0, a value past the unsigned maximum gives the maximum; the
 * 128-bit pack runs on each quarter, or the whole vector at once as for the
 * signed packs. */
#if !defined(QUARN_X86_AVX512_PACKUS_H)
#define QUARN_X86_AVX512_PACKUS_H

#include "../sse4.1.h"
#include "packs.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_packus_epi16_whole_(quarn__m512i a, quarn__m512i b) {
  return quarn_x86_pack512_low_bytes_(quarn_x86_clamp512_epi16_(a, 0, UINT8_MAX),
                                      quarn_x86_clamp512_epi16_(b, 0, UINT8_MAX));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_packus_epi32_whole_(quarn__m512i a, quarn__m512i b) {
  return quarn_x86_pack512_low_words_(quarn_x86_clamp512_epi32_(a, 0, UINT16_MAX),
                                      quarn_x86_clamp512_epi32_(b, 0, UINT16_MAX));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_packus_epi16(quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  return quarn_x86_packus_epi16_whole_(a, b);
#else
  return quarn_x86_quarters_epi_(quarn_mm_packus_epi16, a, b);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_packus_epi32(quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  return quarn_x86_packus_epi32_whole_(a, b);
#else
  return quarn_x86_quarters_epi_(quarn_mm_packus_epi32, a, b);
#endif
}

#endif /* !defined(QUARN_X86_AVX512_PACKUS_H) */
