/* Sums across a vector against the real instructions.  Integer sums must
 * match bit for bit.  The library adds float lanes strictly in lane order
 * from +0, while the instruction pairs them (a0+a1, then for four lanes
 * (a0+a1)+(a2+a3)), so float results may differ in rounding, in the sign
 * of a zero sum and in overflow: such inputs are accepted only when the
 * library's result is exactly the lane-order sum, and are counted. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/addv.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Unlike the widening sums, the result keeps the lane width, so integer sums wrap: eight int8
   lanes of 100 total 800, which int8 holds as 800 - 3 × 256 = 32. */
static void ref_vaddv_s8(VERIFY_ARGS) { out->i8[0] = vaddv_s8(vld1_s8(in->i8)); }
static void ref_vaddv_s16(VERIFY_ARGS) { out->i16[0] = vaddv_s16(vld1_s16(in->i16)); }
static void ref_vaddv_s32(VERIFY_ARGS) { out->i32[0] = vaddv_s32(vld1_s32(in->i32)); }
static void ref_vaddv_u8(VERIFY_ARGS) { out->u8[0] = vaddv_u8(vld1_u8(in->u8)); }
static void ref_vaddv_u16(VERIFY_ARGS) { out->u16[0] = vaddv_u16(vld1_u16(in->u16)); }
static void ref_vaddv_u32(VERIFY_ARGS) { out->u32[0] = vaddv_u32(vld1_u32(in->u32)); }
/* With two lanes the instruction computes a0 + a1 while the lane-order sum is (+0 + a0) + a1;
   these differ only in the sign of zero, e.g. lanes -0 and -0 give -0 from the instruction and +0
   from the lane-order sum. */
static void ref_vaddv_f32(VERIFY_ARGS) { out->f32[0] = vaddv_f32(vld1_f32(in->f32)); }
static void ref_vaddvq_s8(VERIFY_ARGS) { out->i8[0] = vaddvq_s8(vld1q_s8(in->i8)); }
static void ref_vaddvq_s16(VERIFY_ARGS) { out->i16[0] = vaddvq_s16(vld1q_s16(in->i16)); }
static void ref_vaddvq_s32(VERIFY_ARGS) { out->i32[0] = vaddvq_s32(vld1q_s32(in->i32)); }
/* Two 64-bit lanes also wrap: INT64_MAX and 1 sum to INT64_MIN. */
static void ref_vaddvq_s64(VERIFY_ARGS) { out->i64[0] = vaddvq_s64(vld1q_s64(in->i64)); }
static void ref_vaddvq_u8(VERIFY_ARGS) { out->u8[0] = vaddvq_u8(vld1q_u8(in->u8)); }
static void ref_vaddvq_u16(VERIFY_ARGS) { out->u16[0] = vaddvq_u16(vld1q_u16(in->u16)); }
static void ref_vaddvq_u32(VERIFY_ARGS) { out->u32[0] = vaddvq_u32(vld1q_u32(in->u32)); }
static void ref_vaddvq_u64(VERIFY_ARGS) { out->u64[0] = vaddvq_u64(vld1q_u64(in->u64)); }
/* Four lanes make the grouping matter: for lanes 1e8, 1, -1e8, 1 the lane-order sum rounds 1e8 + 1
   back to 1e8 (float spacing there is 8), reaches 0 and ends at 1, while (1e8 + 1) + (-1e8 + 1)
   rounds to 1e8 + -1e8 = 0. */
static void ref_vaddvq_f32(VERIFY_ARGS) { out->f32[0] = vaddvq_f32(vld1q_f32(in->f32)); }
static void ref_vaddvq_f64(VERIFY_ARGS) { out->f64[0] = vaddvq_f64(vld1q_f64(in->f64)); }
#endif

/* The library wrappers mirror the reference ones and write only output lane 0. */
static void lib_vaddv_s8(VERIFY_ARGS) { out->i8[0] = quarn_vaddv_s8(quarn_vld1_s8(in->i8)); }
static void lib_vaddv_s16(VERIFY_ARGS) { out->i16[0] = quarn_vaddv_s16(quarn_vld1_s16(in->i16)); }
static void lib_vaddv_s32(VERIFY_ARGS) { out->i32[0] = quarn_vaddv_s32(quarn_vld1_s32(in->i32)); }
static void lib_vaddv_u8(VERIFY_ARGS) { out->u8[0] = quarn_vaddv_u8(quarn_vld1_u8(in->u8)); }
static void lib_vaddv_u16(VERIFY_ARGS) { out->u16[0] = quarn_vaddv_u16(quarn_vld1_u16(in->u16)); }
static void lib_vaddv_u32(VERIFY_ARGS) { out->u32[0] = quarn_vaddv_u32(quarn_vld1_u32(in->u32)); }
static void lib_vaddv_f32(VERIFY_ARGS) { out->f32[0] = quarn_vaddv_f32(quarn_vld1_f32(in->f32)); }
static void lib_vaddvq_s8(VERIFY_ARGS) { out->i8[0] = quarn_vaddvq_s8(quarn_vld1q_s8(in->i8)); }
static void lib_vaddvq_s16(VERIFY_ARGS) { out->i16[0] = quarn_vaddvq_s16(quarn_vld1q_s16(in->i16)); }
static void lib_vaddvq_s32(VERIFY_ARGS) { out->i32[0] = quarn_vaddvq_s32(quarn_vld1q_s32(in->i32)); }
static void lib_vaddvq_s64(VERIFY_ARGS) { out->i64[0] = quarn_vaddvq_s64(quarn_vld1q_s64(in->i64)); }
static void lib_vaddvq_u8(VERIFY_ARGS) { out->u8[0] = quarn_vaddvq_u8(quarn_vld1q_u8(in->u8)); }
static void lib_vaddvq_u16(VERIFY_ARGS) { out->u16[0] = quarn_vaddvq_u16(quarn_vld1q_u16(in->u16)); }
static void lib_vaddvq_u32(VERIFY_ARGS) { out->u32[0] = quarn_vaddvq_u32(quarn_vld1q_u32(in->u32)); }
static void lib_vaddvq_u64(VERIFY_ARGS) { out->u64[0] = quarn_vaddvq_u64(quarn_vld1q_u64(in->u64)); }
static void lib_vaddvq_f32(VERIFY_ARGS) { out->f32[0] = quarn_vaddvq_f32(quarn_vld1q_f32(in->f32)); }
static void lib_vaddvq_f64(VERIFY_ARGS) { out->f64[0] = quarn_vaddvq_f64(quarn_vld1q_f64(in->f64)); }

/* The lane-order sum from +0, one rounding per addition. */
static const char *
sum_in_lane_order_f32(const verify_lanes *in, const verify_lanes *ref, const verify_lanes *lib, unsigned n) {
  /* volatile makes each partial sum be stored to and read back from a float object, so every
     addition is rounded to float before the next one and none is kept at wider precision. */
  volatile float s = 0.0f;
  (void) ref;
  /* Overflow can differ too: lanes FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX give infinity here, since
     the running sum stays infinite, while the paired sum is infinity + -infinity, a NaN. */
  for (unsigned i = 0; i < n; i++) s = s + in->f32[i];
  float r = s;
  /* Any two NaNs count as equal whatever their sign or payload, since only isnan is tested; other
     values go through memcmp, which, unlike ==, tells +0 from -0. A returned string accepts the
     mismatch with that reason; NULL does not. */
  if (isnan(r) ? isnan(lib->f32[0]) : !memcmp(&r, &lib->f32[0], sizeof(r)))
    return "float lanes are summed strictly in lane order from +0";
  return NULL;
}
static const char *
sum_in_lane_order_f64(const verify_lanes *in, const verify_lanes *ref, const verify_lanes *lib, unsigned n) {
  volatile double s = 0.0;
  (void) ref;
  /* Same strict lane-order loop for double lanes, again through a volatile accumulator. */
  for (unsigned i = 0; i < n; i++) s = s + in->f64[i];
  double r = s;
  if (isnan(r) ? isnan(lib->f64[0]) : !memcmp(&r, &lib->f64[0], sizeof(r)))
    return "float lanes are summed strictly in lane order from +0";
  return NULL;
}
/* Fits the three-pointer callback form by fixing the lane count at 2, the input size of vaddv_f32. */
static const char *
order_f32x2(const verify_lanes *in, const verify_lanes *ref, const verify_lanes *lib) {
  return sum_in_lane_order_f32(in, ref, lib, 2);
}
/* Four float lanes, the input size of vaddvq_f32. */
static const char *
order_f32x4(const verify_lanes *in, const verify_lanes *ref, const verify_lanes *lib) {
  return sum_in_lane_order_f32(in, ref, lib, 4);
}
/* Two double lanes, the input size of vaddvq_f64. */
static const char *
order_f64x2(const verify_lanes *in, const verify_lanes *ref, const verify_lanes *lib) {
  return sum_in_lane_order_f64(in, ref, lib, 2);
}

/* Only the three float entries set the last field to a lane-order callback; integer entries leave
   it NULL and get no such excuse. */
static const verify_case cases[] = {
  { "vaddv_s8", VERIFY_NEON_REF(ref_vaddv_s8), lib_vaddv_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(I8, 1), NULL, NULL },
  { "vaddv_s16", VERIFY_NEON_REF(ref_vaddv_s16), lib_vaddv_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(I16, 1), NULL, NULL },
  { "vaddv_s32", VERIFY_NEON_REF(ref_vaddv_s32), lib_vaddv_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(I32, 1), NULL, NULL },
  { "vaddv_u8", VERIFY_NEON_REF(ref_vaddv_u8), lib_vaddv_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U8, 1), NULL, NULL },
  { "vaddv_u16", VERIFY_NEON_REF(ref_vaddv_u16), lib_vaddv_u16, { VERIFY_IN(a, U16, 4) }, VERIFY_OUT(U16, 1), NULL, NULL },
  { "vaddv_u32", VERIFY_NEON_REF(ref_vaddv_u32), lib_vaddv_u32, { VERIFY_IN(a, U32, 2) }, VERIFY_OUT(U32, 1), NULL, NULL },
  { "vaddv_f32", VERIFY_NEON_REF(ref_vaddv_f32), lib_vaddv_f32, { VERIFY_IN(a, F32, 2) }, VERIFY_OUT(F32, 1), NULL, order_f32x2 },
  { "vaddvq_s8", VERIFY_NEON_REF(ref_vaddvq_s8), lib_vaddvq_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(I8, 1), NULL, NULL },
  { "vaddvq_s16", VERIFY_NEON_REF(ref_vaddvq_s16), lib_vaddvq_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(I16, 1), NULL, NULL },
  { "vaddvq_s32", VERIFY_NEON_REF(ref_vaddvq_s32), lib_vaddvq_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(I32, 1), NULL, NULL },
  { "vaddvq_s64", VERIFY_NEON_REF(ref_vaddvq_s64), lib_vaddvq_s64, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(I64, 1), NULL, NULL },
  { "vaddvq_u8", VERIFY_NEON_REF(ref_vaddvq_u8), lib_vaddvq_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U8, 1), NULL, NULL },
  { "vaddvq_u16", VERIFY_NEON_REF(ref_vaddvq_u16), lib_vaddvq_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U16, 1), NULL, NULL },
  { "vaddvq_u32", VERIFY_NEON_REF(ref_vaddvq_u32), lib_vaddvq_u32, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U32, 1), NULL, NULL },
  { "vaddvq_u64", VERIFY_NEON_REF(ref_vaddvq_u64), lib_vaddvq_u64, { VERIFY_IN(a, U64, 2) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vaddvq_f32", VERIFY_NEON_REF(ref_vaddvq_f32), lib_vaddvq_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(F32, 1), NULL, order_f32x4 },
  { "vaddvq_f64", VERIFY_NEON_REF(ref_vaddvq_f64), lib_vaddvq_f64, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(F64, 1), NULL, order_f64x2 },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/addv " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
