/* Copysign: the magnitude bits of dest with the sign bit of src, per lane.
 *
 * A pure bit operation: nothing rounds, NaN payloads of dest survive, and
 * a src of -0.0 or a NaN with its sign bit set counts as negative. */
#if !defined(QUARN_X86_AVX512_COPYSIGN_H)
#define QUARN_X86_AVX512_COPYSIGN_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_x_mm512_copysign_ps(quarn__m512 dest, quarn__m512 src) {
  quarn__m512_private dest_ = quarn__m512_to_private(dest), src_ = quarn__m512_to_private(src), r_;
  r_.u32 = (src_.u32 & UINT32_C(0x80000000)) | (dest_.u32 & UINT32_C(0x7FFFFFFF));
  return quarn__m512_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_x_mm512_copysign_pd(quarn__m512d dest, quarn__m512d src) {
  quarn__m512d_private dest_ = quarn__m512d_to_private(dest), src_ = quarn__m512d_to_private(src), r_;
  r_.u64 = (src_.u64 & UINT64_C(0x8000000000000000)) | (dest_.u64 & UINT64_C(0x7FFFFFFFFFFFFFFF));
  return quarn__m512d_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_COPYSIGN_H) */
