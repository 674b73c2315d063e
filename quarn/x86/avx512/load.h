/* Aligned 512-bit load: the same bytes as the unaligned load; mem_addr
 * must be 64-byte aligned. */
#if !defined(QUARN_X86_AVX512_LOAD_H)
#define QUARN_X86_AVX512_LOAD_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_load_si512(void const *mem_addr) {
  return *QUARN_ALIGN_CAST(quarn__m512i const *, mem_addr);
}

#endif /* !defined(QUARN_X86_AVX512_LOAD_H) */
