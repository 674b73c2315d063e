/* Floating-point compares against the real instructions: every one of the
 * 32 predicates at 128 and 512 bits, and the equal and less-than
 * shorthands, on lanes with NaNs (any payload, either sign), infinities,
 * signed zeros and denormals, with equal lanes from the edge pairs. */
#include <immintrin.h>

#include "quarn/x86/avx512/cmp.h"
#include "quarn/x86/avx512/cmpeq.h"
#include "quarn/x86/avx512/cmplt.h"
#include "quarn/x86/avx512/loadu.h"
#include "test/verify/verify.h"

/* The 32 predicate encodings, 0 through 31, given as the edge values of each imm8 input alongside
   the random draws from fill_predicate. */
static const uint32_t predicates[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                       16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31 };
/* Writes a draw from gen_below(32) into lane 0 only. The imm_ helpers below have cases just for
   0..31, so a larger value would reach their abort. */
static void fill_predicate(verify_lanes *dst) { dst->u32[0] = (uint32_t) gen_below(32); }

/* One switch case per predicate. The intrinsics take the predicate as a compile-time constant, so
   a run-time imm8 must be matched to a literal p before the call. */
#define P_(f, p) case p: return f(a, b, p);
/* Expands inside a function whose parameters are named a, b and imm8. Every case returns, so
   control reaches abort only when imm8 is 32 or more. */
#define ALL_P_(f)                                                                        \
  switch (imm8) {                                                                        \
    P_(f, 0) P_(f, 1) P_(f, 2) P_(f, 3) P_(f, 4) P_(f, 5) P_(f, 6) P_(f, 7) P_(f, 8)     \
    P_(f, 9) P_(f, 10) P_(f, 11) P_(f, 12) P_(f, 13) P_(f, 14) P_(f, 15) P_(f, 16)       \
    P_(f, 17) P_(f, 18) P_(f, 19) P_(f, 20) P_(f, 21) P_(f, 22) P_(f, 23) P_(f, 24)      \
    P_(f, 25) P_(f, 26) P_(f, 27) P_(f, 28) P_(f, 29) P_(f, 30) P_(f, 31)                \
  }                                                                                      \
  abort();
/* The 128-bit compares yield a vector, not a mask: each lane is all ones where the predicate holds
   and zero elsewhere. */
static __m128 imm_cmp_ps128(__m128 a, __m128 b, uint32_t imm8) { ALL_P_(_mm_cmp_ps) }
static __m128d imm_cmp_pd128(__m128d a, __m128d b, uint32_t imm8) { ALL_P_(_mm_cmp_pd) }
/* The 512-bit forms return one mask bit per lane: 16 bits for floats here, 8 for doubles on the
   next line. */
static __mmask16 imm_cmp_ps(__m512 a, __m512 b, uint32_t imm8) { ALL_P_(_mm512_cmp_ps_mask) }
static __mmask8 imm_cmp_pd(__m512d a, __m512d b, uint32_t imm8) { ALL_P_(_mm512_cmp_pd_mask) }
#undef ALL_P_
#undef P_

/* The predicate comes from lane 0 of the third input. The all-ones result lanes are stored through
   the float view, while the case declares the output as U32 lanes. */
static void ref_mm_cmp_ps(VERIFY_ARGS) { _mm_storeu_ps(out->f32, imm_cmp_ps128(_mm_loadu_ps(in[0].f32), _mm_loadu_ps(in[1].f32), in[2].u32[0])); }
/* The library form gets the predicate as a plain int at run time, so its own predicate dispatch
   runs here, with no switch in front of it. */
static void lib_mm_cmp_ps(VERIFY_ARGS) { quarn_mm_storeu_ps(out->f32, quarn_mm_cmp_ps(quarn_mm_loadu_ps(in[0].f32), quarn_mm_loadu_ps(in[1].f32), (int) in[2].u32[0])); }
/* Doubles: two lanes, each all ones or zero, declared U64 in the case. */
static void ref_mm_cmp_pd(VERIFY_ARGS) { _mm_storeu_pd(out->f64, imm_cmp_pd128(_mm_loadu_pd(in[0].f64), _mm_loadu_pd(in[1].f64), in[2].u32[0])); }
static void lib_mm_cmp_pd(VERIFY_ARGS) { quarn_mm_storeu_pd(out->f64, quarn_mm_cmp_pd(quarn_mm_loadu_pd(in[0].f64), quarn_mm_loadu_pd(in[1].f64), (int) in[2].u32[0])); }
/* The 16-bit mask goes to the first u16 lane of the output. */
static void ref_mm512_cmp_ps_mask(VERIFY_ARGS) { out->u16[0] = imm_cmp_ps(_mm512_loadu_ps(in[0].f32), _mm512_loadu_ps(in[1].f32), in[2].u32[0]); }
static void lib_mm512_cmp_ps_mask(VERIFY_ARGS) { out->u16[0] = quarn_mm512_cmp_ps_mask(quarn_mm512_loadu_ps(in[0].f32), quarn_mm512_loadu_ps(in[1].f32), (int) in[2].u32[0]); }
/* Eight doubles give an 8-bit mask, kept in u8[0]. */
static void ref_mm512_cmp_pd_mask(VERIFY_ARGS) { out->u8[0] = imm_cmp_pd(_mm512_loadu_pd(in[0].f64), _mm512_loadu_pd(in[1].f64), in[2].u32[0]); }
static void lib_mm512_cmp_pd_mask(VERIFY_ARGS) { out->u8[0] = quarn_mm512_cmp_pd_mask(quarn_mm512_loadu_pd(in[0].f64), quarn_mm512_loadu_pd(in[1].f64), (int) in[2].u32[0]); }

/* Defines both sides of a fixed-predicate compare: m is the mask width, t the input lane view and
   sfx the load suffix. For example, SHORT_(mm512_cmplt_pd_mask, 8, f64, pd) makes ref call
   _mm512_cmplt_pd_mask on _mm512_loadu_pd of in[0].f64 and in[1].f64 and store the mask in
   out->u8[0]. */
#define SHORT_(name, m, t, sfx)                                                                 \
  static void ref_##name(VERIFY_ARGS) { out->u##m[0] = _##name(_mm512_loadu_##sfx(in[0].t), _mm512_loadu_##sfx(in[1].t)); } \
  static void lib_##name(VERIFY_ARGS) { out->u##m[0] = quarn_##name(quarn_mm512_loadu_##sfx(in[0].t), quarn_mm512_loadu_##sfx(in[1].t)); }
/* Equal and less-than are ordered predicates, so a lane where either operand is a NaN gives a
   clear bit. -0.0 and +0.0 compare equal. */
SHORT_(mm512_cmpeq_ps_mask, 16, f32, ps)
SHORT_(mm512_cmpeq_pd_mask, 8, f64, pd)
SHORT_(mm512_cmplt_ps_mask, 16, f32, ps)
SHORT_(mm512_cmplt_pd_mask, 8, f64, pd)
#undef SHORT_

static const verify_case cases[] = {
  { "mm_cmp_ps", ref_mm_cmp_ps, lib_mm_cmp_ps,
    { VERIFY_IN(a, F32, 4), VERIFY_IN(b, F32, 4), VERIFY_IN_FILL_EDGES(imm8, U32, 1, fill_predicate, predicates) },
    VERIFY_OUT(U32, 4), "avx", NULL },
  { "mm_cmp_pd", ref_mm_cmp_pd, lib_mm_cmp_pd,
    { VERIFY_IN(a, F64, 2), VERIFY_IN(b, F64, 2), VERIFY_IN_FILL_EDGES(imm8, U32, 1, fill_predicate, predicates) },
    VERIFY_OUT(U64, 2), "avx", NULL },
  { "mm512_cmp_ps_mask", ref_mm512_cmp_ps_mask, lib_mm512_cmp_ps_mask,
    { VERIFY_IN(a, F32, 16), VERIFY_IN(b, F32, 16), VERIFY_IN_FILL_EDGES(imm8, U32, 1, fill_predicate, predicates) },
    VERIFY_OUT(M16, 1), NULL, NULL },
  { "mm512_cmp_pd_mask", ref_mm512_cmp_pd_mask, lib_mm512_cmp_pd_mask,
    { VERIFY_IN(a, F64, 8), VERIFY_IN(b, F64, 8), VERIFY_IN_FILL_EDGES(imm8, U32, 1, fill_predicate, predicates) },
    VERIFY_OUT(M8, 1), NULL, NULL },
  { "mm512_cmpeq_ps_mask", ref_mm512_cmpeq_ps_mask, lib_mm512_cmpeq_ps_mask,
    { VERIFY_IN(a, F32, 16), VERIFY_IN(b, F32, 16) }, VERIFY_OUT(M16, 1), NULL, NULL },
  { "mm512_cmpeq_pd_mask", ref_mm512_cmpeq_pd_mask, lib_mm512_cmpeq_pd_mask,
    { VERIFY_IN(a, F64, 8), VERIFY_IN(b, F64, 8) }, VERIFY_OUT(M8, 1), NULL, NULL },
  { "mm512_cmplt_ps_mask", ref_mm512_cmplt_ps_mask, lib_mm512_cmplt_ps_mask,
    { VERIFY_IN(a, F32, 16), VERIFY_IN(b, F32, 16) }, VERIFY_OUT(M16, 1), NULL, NULL },
  { "mm512_cmplt_pd_mask", ref_mm512_cmplt_pd_mask, lib_mm512_cmplt_pd_mask,
    { VERIFY_IN(a, F64, 8), VERIFY_IN(b, F64, 8) }, VERIFY_OUT(M8, 1), NULL, NULL },
};

/* Passes the table and its length to verify_main, as the other checks do. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/cmp " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
