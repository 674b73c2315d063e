/* Aligned 512-bit store: the same bytes as the unaligned store; mem_addr
 * must be 64-byte aligned. */
#if !defined(QUARN_X86_AVX512_STORE_H)
#define QUARN_X86_AVX512_STORE_H

#include "types.h"

QUARN_FUNCTION_ATTRIBUTES void
quarn_mm512_store_ps(void *mem_addr, quarn__m512 a) {
  memcpy(__builtin_assume_aligned(mem_addr, 64), &a, sizeof(a));
}

#endif /* !defined(QUARN_X86_AVX512_STORE_H) */
