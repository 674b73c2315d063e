/* High 16 bits of the signed 32-bit product of 16-bit lanes; the product
 * always fits, so nothing saturates (-32768 * -32768 gives 16384). */
#if !defined(QUARN_X86_AVX512_MULHI_H)
#define QUARN_X86_AVX512_MULHI_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_mulhi_epi16(quarn__m512i a, quarn__m512i b) {
  quarn__m512i_private a_ = quarn__m512i_to_private(a), b_ = quarn__m512i_to_private(b), r_;
  QUARN_VECTORIZE
  for (int i = 0; i < 32; i++) {
    int32_t p = QUARN_STATIC_CAST(int32_t, a_.i16[i]) * b_.i16[i];
    /* unsigned: the shift of a negative product stays defined */
    r_.u16[i] = QUARN_STATIC_CAST(uint16_t, QUARN_STATIC_CAST(uint32_t, p) >> 16);
  }
  return quarn__m512i_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_MULHI_H) */
