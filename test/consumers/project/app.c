/* A C program that takes quarn in as a project would: it compiles and links
   with what the quarn target (or quarn.pc) gives it and nothing else.  The
   functions below reach the C math library on some targets (fmaf without an
   FMA unit, sqrtf under clang and at -O0, floorf at -O0 on AArch64), and the
   consumer builds run at -O0.  The expected lanes are worked out by hand. */
#include <stdio.h>
#include <string.h>

#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/rndm.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/x86/avx512/fmadd.h"
#include "quarn/x86/avx512/set1.h"
#include "quarn/x86/avx512/storeu.h"
#include "quarn/x86/sse.h"

/* inputs pass through volatile so the compiler cannot fold the calls away */
static void load(float *dst, const volatile float *src, int n) {
  int i;
  for (i = 0; i < n; i++) dst[i] = src[i];
}

/* bit-for-bit, so a -0.0 is not taken for 0.0 */
static int check(const char *what, const float *got, const float *want, int n) {
  int i;
  if (memcmp(got, want, (size_t)n * sizeof *got) == 0) {
    printf("ok: %s\n", what);
    return 0;
  }
  printf("FAILED: %s:", what);
  for (i = 0; i < n; i++) printf(" %a (want %a)", (double)got[i], (double)want[i]);
  printf("\n");
  return 1;
}

int main(void) {
  static const volatile float sqrt_in[4] = {4.0f, 9.0f, 2.25f, 0.0f};
  static const float sqrt_want[4] = {2.0f, 3.0f, 1.5f, 0.0f};
  /* 1 + 2^-12 squared is 1 + 2^-11 + 2^-24, which rounds (a tie, to even)
     to 1 + 2^-11 on its own: only a fused multiply-add leaves 2^-24 */
  static const volatile float fma_in[2] = {1.000244140625f, -1.00048828125f};
  /* floor rounds toward minus infinity */
  static const volatile float floor_in[4] = {2.5f, -2.5f, 1.75f, -0.5f};
  static const float floor_want[4] = {2.0f, -3.0f, 1.0f, -1.0f};
  float in[4], got[16], fma_want[16];
  int i, failed = 0;

  load(in, sqrt_in, 4);
  quarn_mm_storeu_ps(got, quarn_mm_sqrt_ps(quarn_mm_loadu_ps(in)));
  failed += check("quarn_mm_sqrt_ps", got, sqrt_want, 4);

  load(in, fma_in, 2);
  quarn_mm512_storeu_ps(got, quarn_mm512_fmadd_ps(quarn_mm512_set1_ps(in[0]),
                                                  quarn_mm512_set1_ps(in[0]),
                                                  quarn_mm512_set1_ps(in[1])));
  for (i = 0; i < 16; i++) fma_want[i] = 5.9604644775390625e-08f; /* 2^-24 */
  failed += check("quarn_mm512_fmadd_ps", got, fma_want, 16);

  load(in, floor_in, 4);
  quarn_vst1q_f32(got, quarn_vrndmq_f32(quarn_vld1q_f32(in)));
  failed += check("quarn_vrndmq_f32", got, floor_want, 4);

  return failed ? 1 : 0;
}
