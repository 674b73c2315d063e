/* Signed-saturating packs, within each 128-bit lane: the lane's 8 (or 4)
 * narrowed values of a, then those of b.  Values past the bounds of the
 * narrow type become the nearest bound; the 128-bit pack runs on each
 * quarter, or where the compiler targets AVX-512BW the whole vector is
 * clamped and its low halves gathered in one shuffle (x86 is little-endian:
 * a lane's low half is its first). */
#if !defined(QUARN_X86_AVX512_PACKS_H)
#define QUARN_X86_AVX512_PACKS_H

#include "quarters.h"

/* Lane clamps of a whole vector: every lane into [lo, hi]. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i_private
quarn_x86_clamp512_epi16_(quarn__m512i v, int16_t lo, int16_t hi) {
  quarn__m512i_private v_ = quarn__m512i_to_private(v), m_;
  m_.i16 = v_.i16 < lo;
  v_.i16 = (v_.i16 & ~m_.i16) | (lo & m_.i16);
  m_.i16 = v_.i16 > hi;
  v_.i16 = (v_.i16 & ~m_.i16) | (hi & m_.i16);
  return v_;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i_private
quarn_x86_clamp512_epi32_(quarn__m512i v, int32_t lo, int32_t hi) {
  quarn__m512i_private v_ = quarn__m512i_to_private(v), m_;
  m_.i32 = v_.i32 < lo;
  v_.i32 = (v_.i32 & ~m_.i32) | (lo & m_.i32);
  m_.i32 = v_.i32 > hi;
  v_.i32 = (v_.i32 & ~m_.i32) | (hi & m_.i32);
  return v_;
}

/* The low bytes (words) of clamped 16-bit (32-bit) lanes, per 128-bit
 * lane those of a then those of b. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_pack512_low_bytes_(quarn__m512i_private a_, quarn__m512i_private b_) {
  quarn__m512i_private r_;
  r_.i8 = __builtin_shufflevector(a_.i8, b_.i8,
                                  0, 2, 4, 6, 8, 10, 12, 14, 64, 66, 68, 70, 72, 74, 76, 78,
                                  16, 18, 20, 22, 24, 26, 28, 30, 80, 82, 84, 86, 88, 90, 92, 94,
                                  32, 34, 36, 38, 40, 42, 44, 46, 96, 98, 100, 102, 104, 106, 108, 110,
                                  48, 50, 52, 54, 56, 58, 60, 62, 112, 114, 116, 118, 120, 122, 124, 126);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_pack512_low_words_(quarn__m512i_private a_, quarn__m512i_private b_) {
  quarn__m512i_private r_;
  r_.i16 = __builtin_shufflevector(a_.i16, b_.i16,
                                   0, 2, 4, 6, 32, 34, 36, 38, 8, 10, 12, 14, 40, 42, 44, 46,
                                   16, 18, 20, 22, 48, 50, 52, 54, 24, 26, 28, 30, 56, 58, 60, 62);
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_packs_epi16_whole_(quarn__m512i a, quarn__m512i b) {
  return quarn_x86_pack512_low_bytes_(quarn_x86_clamp512_epi16_(a, INT8_MIN, INT8_MAX),
                                      quarn_x86_clamp512_epi16_(b, INT8_MIN, INT8_MAX));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_packs_epi32_whole_(quarn__m512i a, quarn__m512i b) {
  return quarn_x86_pack512_low_words_(quarn_x86_clamp512_epi32_(a, INT16_MIN, INT16_MAX),
                                      quarn_x86_clamp512_epi32_(b, INT16_MIN, INT16_MAX));
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_packs_epi16(quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  return quarn_x86_packs_epi16_whole_(a, b);
#else
  return quarn_x86_quarters_epi_(quarn_mm_packs_epi16, a, b);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_packs_epi32(quarn__m512i a, quarn__m512i b) {
#if defined(QUARN_WHOLE_512)
  return quarn_x86_packs_epi32_whole_(a, b);
#else
  return quarn_x86_quarters_epi_(quarn_mm_packs_epi32, a, b);
#endif
}

#endif /* !defined(QUARN_X86_AVX512_PACKS_H) */
