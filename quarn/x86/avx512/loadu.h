/* Unaligned 512-bit loads: the 64 bytes at mem_addr, lowest address in
 * lane 0, with no alignment assumed and nothing converted. */
#if !defined(QUARN_X86_AVX512_LOADU_H)
#define QUARN_X86_AVX512_LOADU_H

#include "types.h"

/* Laid over mem_addr: packed drops the vector's 64-byte alignment and
 * may_alias lets it read memory of any type. */
typedef struct {
  quarn__m512i v;
} __attribute__((__packed__, __may_alias__)) quarn_mm512_loadu_si512_s;

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_loadu_si512(void const *mem_addr) {
  return QUARN_STATIC_CAST(quarn_mm512_loadu_si512_s const *, mem_addr)->v;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_loadu_epi8(void const *mem_addr) {
  return quarn_mm512_loadu_si512(mem_addr);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_loadu_epi16(void const *mem_addr) {
  return quarn_mm512_loadu_si512(mem_addr);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_loadu_epi32(void const *mem_addr) {
  return quarn_mm512_loadu_si512(mem_addr);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_mm512_loadu_epi64(void const *mem_addr) {
  return quarn_mm512_loadu_si512(mem_addr);
}

/* Straight into the vector: through the private union gcc copies two
 * 256-bit halves and joins them on the stack. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_loadu_ps(void const *mem_addr) {
  quarn__m512 r;
  memcpy(&r, mem_addr, sizeof(r));
  return r;
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_loadu_pd(void const *mem_addr) {
  quarn__m512d r;
  memcpy(&r, mem_addr, sizeof(r));
  return r;
}

#endif /* !defined(QUARN_X86_AVX512_LOADU_H) */
