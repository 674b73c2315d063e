/* Mask shifts by a constant count: bits pushed past the mask's width drop
 * out and zeros come in; a count of the width or more gives 0.
 *
 * The shift runs in a type no narrower than the mask and only for counts
 * below the width, so no count is ever undefined. */
#if !defined(QUARN_X86_AVX512_KSHIFT_H)
#define QUARN_X86_AVX512_KSHIFT_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_kshiftli_mask8(quarn__mmask8 a, unsigned int count) {
  return QUARN_STATIC_CAST(quarn__mmask8, (count < 8) ? (QUARN_STATIC_CAST(uint32_t, a) << count) : 0);
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask16
quarn_kshiftli_mask16(quarn__mmask16 a, unsigned int count) {
  return QUARN_STATIC_CAST(quarn__mmask16, (count < 16) ? (QUARN_STATIC_CAST(uint32_t, a) << count) : 0);
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask32
quarn_kshiftli_mask32(quarn__mmask32 a, unsigned int count) {
  return (count < 32) ? (a << count) : 0;
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask64
quarn_kshiftli_mask64(quarn__mmask64 a, unsigned int count) {
  return (count < 64) ? (a << count) : 0;
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask8
quarn_kshiftri_mask8(quarn__mmask8 a, unsigned int count) {
  return QUARN_STATIC_CAST(quarn__mmask8, (count < 8) ? (QUARN_STATIC_CAST(uint32_t, a) >> count) : 0);
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask16
quarn_kshiftri_mask16(quarn__mmask16 a, unsigned int count) {
  return QUARN_STATIC_CAST(quarn__mmask16, (count < 16) ? (QUARN_STATIC_CAST(uint32_t, a) >> count) : 0);
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask32
quarn_kshiftri_mask32(quarn__mmask32 a, unsigned int count) {
  return (count < 32) ? (a >> count) : 0;
}

QUARN_FUNCTION_ATTRIBUTES quarn__mmask64
quarn_kshiftri_mask64(quarn__mmask64 a, unsigned int count) {
  return (count < 64) ? (a >> count) : 0;
}

#endif /* !defined(QUARN_X86_AVX512_KSHIFT_H) */
