// The C++ side of the consumer check (app.c says why): a 128-bit fused
// multiply-add (fmaf without an FMA unit), rounding to nearest with ties to
// even (nearbyintf) and toward zero (truncf).  Expected lanes by hand.
#include <cstdio>
#include <cstring>

#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/rnd.h"
#include "quarn/arm/neon/rndi.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/x86/fma.h"
#include "quarn/x86/sse.h"

namespace {

// inputs pass through volatile so the compiler cannot fold the calls away
void load(float (&dst)[4], const volatile float (&src)[4]) {
  for (int i = 0; i < 4; i++) dst[i] = src[i];
}

// bit-for-bit, so a -0.0 is not taken for 0.0
int check(const char *what, const float (&got)[4], const float (&want)[4]) {
  if (std::memcmp(got, want, sizeof got) == 0) {
    std::printf("ok: %s\n", what);
    return 0;
  }
  std::printf("FAILED: %s:", what);
  for (int i = 0; i < 4; i++)
    std::printf(" %a (want %a)", static_cast<double>(got[i]), static_cast<double>(want[i]));
  std::printf("\n");
  return 1;
}

}  // namespace

int main() {
  // (1 + 2^-12)^2 - (1 + 2^-11) is 2^-24 with one rounding and 0 with two;
  // 3 * 0.5 + 0.25 is exact either way
  static const volatile float fma_a[4] = {1.000244140625f, 3.0f, 1.000244140625f, 3.0f};
  static const volatile float fma_b[4] = {1.000244140625f, 0.5f, 1.000244140625f, 0.5f};
  static const volatile float fma_c[4] = {-1.00048828125f, 0.25f, -1.00048828125f, 0.25f};
  static const float fma_want[4] = {5.9604644775390625e-08f, 1.75f, 5.9604644775390625e-08f, 1.75f};
  static const volatile float round_in[4] = {2.5f, -2.5f, 3.5f, -0.5f};
  static const float nearest_want[4] = {2.0f, -2.0f, 4.0f, -0.0f};
  static const float trunc_want[4] = {2.0f, -2.0f, 3.0f, -0.0f};
  float a[4], b[4], c[4], got[4];
  int failed = 0;

  load(a, fma_a);
  load(b, fma_b);
  load(c, fma_c);
  quarn_mm_storeu_ps(got, quarn_mm_fmadd_ps(quarn_mm_loadu_ps(a), quarn_mm_loadu_ps(b),
                                            quarn_mm_loadu_ps(c)));
  failed += check("quarn_mm_fmadd_ps", got, fma_want);

  load(a, round_in);
  quarn_vst1q_f32(got, quarn_vrndiq_f32(quarn_vld1q_f32(a)));
  failed += check("quarn_vrndiq_f32", got, nearest_want);
  quarn_vst1q_f32(got, quarn_vrndq_f32(quarn_vld1q_f32(a)));
  failed += check("quarn_vrndq_f32", got, trunc_want);

  return failed ? 1 : 0;
}
