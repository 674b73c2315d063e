/* Float negation as a bit flip: just the sign bit changes, so zeros and
 * infinities trade signs and NaN payloads survive.  No arithmetic, so no
 * rounding. */
#if !defined(QUARN_X86_AVX512_NEGATE_H)
#define QUARN_X86_AVX512_NEGATE_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_x_mm512_negate_ps(quarn__m512 a) {
  quarn__m512_private a_ = quarn__m512_to_private(a), r_;
  r_.u32 = a_.u32 ^ UINT32_C(0x80000000);
  return quarn__m512_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_x_mm512_negate_pd(quarn__m512d a) {
  quarn__m512d_private a_ = quarn__m512d_to_private(a), r_;
  r_.u64 = a_.u64 ^ UINT64_C(0x8000000000000000);
  return quarn__m512d_from_private(r_);
}

#endif /* !defined(QUARN_X86_AVX512_NEGATE_H) */
