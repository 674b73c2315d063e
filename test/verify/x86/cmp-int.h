/* Shared by the integer compare-to-mask checks: two random 512-bit
 * operands rarely agree in a lane, so a third operand `same` picks lanes
 * of b to be copied from a (bit i: lane i), giving equal lanes in every
 * input. */
#if !defined(QUARN_TEST_VERIFY_X86_CMP_INT_H)
#define QUARN_TEST_VERIFY_X86_CMP_INT_H

#include <immintrin.h>
#include <string.h>

#include "quarn/x86/avx512/loadu.h"
#include "test/verify/verify.h"

static void
cmp_int_operands(const verify_lanes *in, size_t size, unsigned char a[64], unsigned char b[64]) {
  uint64_t same = in[2].u64[0];
  memcpy(a, in[0].u8, 64);
  memcpy(b, in[1].u8, 64);
  for (size_t i = 0; i < 64 / size; i++) {
    if ((same >> i) & 1) memcpy(b + i * size, a + i * size, size);
  }
}

/* ref_<name> and lib_<name> of a plain compare on lanes of size bytes. */
#define CMP_INT_PAIR_(name, size, view)                                                     \
  static void ref_##name(VERIFY_ARGS) {                                                     \
    unsigned char a[64], b[64];                                                             \
    cmp_int_operands(in, size, a, b);                                                       \
    out->view[0] = _##name(_mm512_loadu_si512(a), _mm512_loadu_si512(b));                  \
  }                                                                                         \
  static void lib_##name(VERIFY_ARGS) {                                                     \
    unsigned char a[64], b[64];                                                             \
    cmp_int_operands(in, size, a, b);                                                       \
    out->view[0] = quarn_##name(quarn_mm512_loadu_si512(a), quarn_mm512_loadu_si512(b));   \
  }

#endif /* !defined(QUARN_TEST_VERIFY_X86_CMP_INT_H) */
