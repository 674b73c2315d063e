/* Unaligned 512-bit stores: the 64 bytes of a to mem_addr, lane 0 first,
 * with no alignment assumed and nothing converted. */
#if !defined(QUARN_X86_AVX512_STOREU_H)
#define QUARN_X86_AVX512_STOREU_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES void
quarn_mm512_storeu_si512(void *mem_addr, quarn__m512i a) {
  memcpy(mem_addr, &a, sizeof(a));
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_mm512_storeu_ps(void *mem_addr, quarn__m512 a) {
  memcpy(mem_addr, &a, sizeof(a));
}

QUARN_FUNCTION_ATTRIBUTES void
quarn_mm512_storeu_pd(void *mem_addr, quarn__m512d a) {
  memcpy(mem_addr, &a, sizeof(a));
}

#endif /* !defined(QUARN_X86_AVX512_STOREU_H) */
