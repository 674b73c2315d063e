/* Lane reads against the real instructions: every lane of every vector
 * type, read back as bits (float lanes too). */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/get_lane.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>
#include "tools/gen/neon/lane-switch.h"

/* vget_lane_s8 accepts only a constant lane number, so the reference switches on the runtime index
   held in in[1].i32[0]. GEN_LANES_8_, used as the switch body, supplies the cases; each assigns to
   out->i8[0] the chosen lane of the vector loaded from in[0]. Across these references the numeric
   suffix equals the vector's lane count: GEN_LANES_4_ goes with four 16-bit lanes and
   GEN_LANES_16_ with sixteen 8-bit lanes. */
static void ref_vget_lane_s8(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_8_(out->i8[0] =, vget_lane_s8, vld1_s8(in[0].i8)) }
}
static void ref_vget_lane_s16(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_4_(out->i16[0] =, vget_lane_s16, vld1_s16(in[0].i16)) }
}
static void ref_vget_lane_s32(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_2_(out->i32[0] =, vget_lane_s32, vld1_s32(in[0].i32)) }
}
/* A 64-bit lane fills the whole 64-bit vector, so GEN_LANES_1_ is used, and the matching case
   draws its index through fill_lane_1. */
static void ref_vget_lane_s64(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_1_(out->i64[0] =, vget_lane_s64, vld1_s64(in[0].i64)) }
}
static void ref_vget_lane_u8(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_8_(out->u8[0] =, vget_lane_u8, vld1_u8(in[0].u8)) }
}
static void ref_vget_lane_u16(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_4_(out->u16[0] =, vget_lane_u16, vld1_u16(in[0].u16)) }
}
static void ref_vget_lane_u32(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_2_(out->u32[0] =, vget_lane_u32, vld1_u32(in[0].u32)) }
}
static void ref_vget_lane_u64(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_1_(out->u64[0] =, vget_lane_u64, vld1_u64(in[0].u64)) }
}
/* The chosen f32 lane is stored by plain assignment into out->f32[0]. The case declares that
   output as U32, so its bits are compared rather than its float value. */
static void ref_vget_lane_f32(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_2_(out->f32[0] =, vget_lane_f32, vld1_f32(in[0].f32)) }
}
static void ref_vget_lane_f64(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_1_(out->f64[0] =, vget_lane_f64, vld1_f64(in[0].f64)) }
}
/* The q forms switch the same way over twice as many lanes and load the 128-bit vector with vld1q.
   vgetq_lane_s8 needs sixteen cases. */
static void ref_vgetq_lane_s8(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_16_(out->i8[0] =, vgetq_lane_s8, vld1q_s8(in[0].i8)) }
}
static void ref_vgetq_lane_s16(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_8_(out->i16[0] =, vgetq_lane_s16, vld1q_s16(in[0].i16)) }
}
static void ref_vgetq_lane_s32(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_4_(out->i32[0] =, vgetq_lane_s32, vld1q_s32(in[0].i32)) }
}
static void ref_vgetq_lane_s64(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_2_(out->i64[0] =, vgetq_lane_s64, vld1q_s64(in[0].i64)) }
}
static void ref_vgetq_lane_u8(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_16_(out->u8[0] =, vgetq_lane_u8, vld1q_u8(in[0].u8)) }
}
static void ref_vgetq_lane_u16(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_8_(out->u16[0] =, vgetq_lane_u16, vld1q_u16(in[0].u16)) }
}
static void ref_vgetq_lane_u32(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_4_(out->u32[0] =, vgetq_lane_u32, vld1q_u32(in[0].u32)) }
}
static void ref_vgetq_lane_u64(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_2_(out->u64[0] =, vgetq_lane_u64, vld1q_u64(in[0].u64)) }
}
static void ref_vgetq_lane_f32(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_4_(out->f32[0] =, vgetq_lane_f32, vld1q_f32(in[0].f32)) }
}
static void ref_vgetq_lane_f64(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_2_(out->f64[0] =, vgetq_lane_f64, vld1q_f64(in[0].f64)) }
}
#endif

/* Unlike the reference, the library call takes the lane index as an ordinary runtime argument, so
   no switch is needed. Only element 0 of out is written, matching the single-lane output declared
   in the case table. */
static void lib_vget_lane_s8(VERIFY_ARGS) { out->i8[0] = quarn_vget_lane_s8(quarn_vld1_s8(in[0].i8), in[1].i32[0]); }
static void lib_vget_lane_s16(VERIFY_ARGS) { out->i16[0] = quarn_vget_lane_s16(quarn_vld1_s16(in[0].i16), in[1].i32[0]); }
static void lib_vget_lane_s32(VERIFY_ARGS) { out->i32[0] = quarn_vget_lane_s32(quarn_vld1_s32(in[0].i32), in[1].i32[0]); }
static void lib_vget_lane_s64(VERIFY_ARGS) { out->i64[0] = quarn_vget_lane_s64(quarn_vld1_s64(in[0].i64), in[1].i32[0]); }
static void lib_vget_lane_u8(VERIFY_ARGS) { out->u8[0] = quarn_vget_lane_u8(quarn_vld1_u8(in[0].u8), in[1].i32[0]); }
static void lib_vget_lane_u16(VERIFY_ARGS) { out->u16[0] = quarn_vget_lane_u16(quarn_vld1_u16(in[0].u16), in[1].i32[0]); }
static void lib_vget_lane_u32(VERIFY_ARGS) { out->u32[0] = quarn_vget_lane_u32(quarn_vld1_u32(in[0].u32), in[1].i32[0]); }
static void lib_vget_lane_u64(VERIFY_ARGS) { out->u64[0] = quarn_vget_lane_u64(quarn_vld1_u64(in[0].u64), in[1].i32[0]); }
/* The f32 lane is assigned into out->f32[0] and compared as U32 bits, as in the reference. */
static void lib_vget_lane_f32(VERIFY_ARGS) { out->f32[0] = quarn_vget_lane_f32(quarn_vld1_f32(in[0].f32), in[1].i32[0]); }
static void lib_vget_lane_f64(VERIFY_ARGS) { out->f64[0] = quarn_vget_lane_f64(quarn_vld1_f64(in[0].f64), in[1].i32[0]); }
/* The q library reads take the same runtime index, with a bound twice as large as the 64-bit form
   of the same lane type. */
static void lib_vgetq_lane_s8(VERIFY_ARGS) { out->i8[0] = quarn_vgetq_lane_s8(quarn_vld1q_s8(in[0].i8), in[1].i32[0]); }
static void lib_vgetq_lane_s16(VERIFY_ARGS) { out->i16[0] = quarn_vgetq_lane_s16(quarn_vld1q_s16(in[0].i16), in[1].i32[0]); }
static void lib_vgetq_lane_s32(VERIFY_ARGS) { out->i32[0] = quarn_vgetq_lane_s32(quarn_vld1q_s32(in[0].i32), in[1].i32[0]); }
static void lib_vgetq_lane_s64(VERIFY_ARGS) { out->i64[0] = quarn_vgetq_lane_s64(quarn_vld1q_s64(in[0].i64), in[1].i32[0]); }
static void lib_vgetq_lane_u8(VERIFY_ARGS) { out->u8[0] = quarn_vgetq_lane_u8(quarn_vld1q_u8(in[0].u8), in[1].i32[0]); }
static void lib_vgetq_lane_u16(VERIFY_ARGS) { out->u16[0] = quarn_vgetq_lane_u16(quarn_vld1q_u16(in[0].u16), in[1].i32[0]); }
static void lib_vgetq_lane_u32(VERIFY_ARGS) { out->u32[0] = quarn_vgetq_lane_u32(quarn_vld1q_u32(in[0].u32), in[1].i32[0]); }
static void lib_vgetq_lane_u64(VERIFY_ARGS) { out->u64[0] = quarn_vgetq_lane_u64(quarn_vld1q_u64(in[0].u64), in[1].i32[0]); }
static void lib_vgetq_lane_f32(VERIFY_ARGS) { out->f32[0] = quarn_vgetq_lane_f32(quarn_vld1q_f32(in[0].f32), in[1].i32[0]); }
static void lib_vgetq_lane_f64(VERIFY_ARGS) { out->f64[0] = quarn_vgetq_lane_f64(quarn_vld1q_f64(in[0].f64), in[1].i32[0]); }

/* Each fill routine writes a lane index into the first I32 of its operand, as an int32_t made from
   gen_below's result with the routine's bound. The bound matches the lane count of the vector it
   is paired with in cases: fill_lane_8 goes with vget_lane_s8 and vgetq_lane_s16, fill_lane_2 with
   vget_lane_f32 and vgetq_lane_u64. */
static void fill_lane_1(verify_lanes *dst) { dst->i32[0] = (int32_t) gen_below(1); }
/* fill_lane_2 serves every two-lane vector: 32-bit lanes in 64-bit vectors and 64-bit lanes in q
   vectors. */
static void fill_lane_2(verify_lanes *dst) { dst->i32[0] = (int32_t) gen_below(2); }
static void fill_lane_4(verify_lanes *dst) { dst->i32[0] = (int32_t) gen_below(4); }
static void fill_lane_8(verify_lanes *dst) { dst->i32[0] = (int32_t) gen_below(8); }
/* fill_lane_16 serves only the two 16-lane 8-bit q vectors, vgetq_lane_s8 and vgetq_lane_u8. */
static void fill_lane_16(verify_lanes *dst) { dst->i32[0] = (int32_t) gen_below(16); }

/* Each case has two inputs: the vector v, and the lane index, whose single I32 lane is produced by
   the named fill routine through VERIFY_IN_FILL. The output is one lane of v's type, with f32 and
   f64 declared as U32 and U64. */
static const verify_case cases[] = {
  { "vget_lane_s8", VERIFY_NEON_REF(ref_vget_lane_s8), lib_vget_lane_s8, { VERIFY_IN(v, I8, 8), VERIFY_IN_FILL(lane, I32, 1, fill_lane_8) }, VERIFY_OUT(I8, 1), NULL, NULL },
  { "vget_lane_s16", VERIFY_NEON_REF(ref_vget_lane_s16), lib_vget_lane_s16, { VERIFY_IN(v, I16, 4), VERIFY_IN_FILL(lane, I32, 1, fill_lane_4) }, VERIFY_OUT(I16, 1), NULL, NULL },
  { "vget_lane_s32", VERIFY_NEON_REF(ref_vget_lane_s32), lib_vget_lane_s32, { VERIFY_IN(v, I32, 2), VERIFY_IN_FILL(lane, I32, 1, fill_lane_2) }, VERIFY_OUT(I32, 1), NULL, NULL },
  { "vget_lane_s64", VERIFY_NEON_REF(ref_vget_lane_s64), lib_vget_lane_s64, { VERIFY_IN(v, I64, 1), VERIFY_IN_FILL(lane, I32, 1, fill_lane_1) }, VERIFY_OUT(I64, 1), NULL, NULL },
  { "vget_lane_u8", VERIFY_NEON_REF(ref_vget_lane_u8), lib_vget_lane_u8, { VERIFY_IN(v, U8, 8), VERIFY_IN_FILL(lane, I32, 1, fill_lane_8) }, VERIFY_OUT(U8, 1), NULL, NULL },
  { "vget_lane_u16", VERIFY_NEON_REF(ref_vget_lane_u16), lib_vget_lane_u16, { VERIFY_IN(v, U16, 4), VERIFY_IN_FILL(lane, I32, 1, fill_lane_4) }, VERIFY_OUT(U16, 1), NULL, NULL },
  { "vget_lane_u32", VERIFY_NEON_REF(ref_vget_lane_u32), lib_vget_lane_u32, { VERIFY_IN(v, U32, 2), VERIFY_IN_FILL(lane, I32, 1, fill_lane_2) }, VERIFY_OUT(U32, 1), NULL, NULL },
  { "vget_lane_u64", VERIFY_NEON_REF(ref_vget_lane_u64), lib_vget_lane_u64, { VERIFY_IN(v, U64, 1), VERIFY_IN_FILL(lane, I32, 1, fill_lane_1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vget_lane_f32", VERIFY_NEON_REF(ref_vget_lane_f32), lib_vget_lane_f32, { VERIFY_IN(v, F32, 2), VERIFY_IN_FILL(lane, I32, 1, fill_lane_2) }, VERIFY_OUT(U32, 1), NULL, NULL },
  { "vget_lane_f64", VERIFY_NEON_REF(ref_vget_lane_f64), lib_vget_lane_f64, { VERIFY_IN(v, F64, 1), VERIFY_IN_FILL(lane, I32, 1, fill_lane_1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vgetq_lane_s8", VERIFY_NEON_REF(ref_vgetq_lane_s8), lib_vgetq_lane_s8, { VERIFY_IN(v, I8, 16), VERIFY_IN_FILL(lane, I32, 1, fill_lane_16) }, VERIFY_OUT(I8, 1), NULL, NULL },
  { "vgetq_lane_s16", VERIFY_NEON_REF(ref_vgetq_lane_s16), lib_vgetq_lane_s16, { VERIFY_IN(v, I16, 8), VERIFY_IN_FILL(lane, I32, 1, fill_lane_8) }, VERIFY_OUT(I16, 1), NULL, NULL },
  { "vgetq_lane_s32", VERIFY_NEON_REF(ref_vgetq_lane_s32), lib_vgetq_lane_s32, { VERIFY_IN(v, I32, 4), VERIFY_IN_FILL(lane, I32, 1, fill_lane_4) }, VERIFY_OUT(I32, 1), NULL, NULL },
  { "vgetq_lane_s64", VERIFY_NEON_REF(ref_vgetq_lane_s64), lib_vgetq_lane_s64, { VERIFY_IN(v, I64, 2), VERIFY_IN_FILL(lane, I32, 1, fill_lane_2) }, VERIFY_OUT(I64, 1), NULL, NULL },
  { "vgetq_lane_u8", VERIFY_NEON_REF(ref_vgetq_lane_u8), lib_vgetq_lane_u8, { VERIFY_IN(v, U8, 16), VERIFY_IN_FILL(lane, I32, 1, fill_lane_16) }, VERIFY_OUT(U8, 1), NULL, NULL },
  { "vgetq_lane_u16", VERIFY_NEON_REF(ref_vgetq_lane_u16), lib_vgetq_lane_u16, { VERIFY_IN(v, U16, 8), VERIFY_IN_FILL(lane, I32, 1, fill_lane_8) }, VERIFY_OUT(U16, 1), NULL, NULL },
  { "vgetq_lane_u32", VERIFY_NEON_REF(ref_vgetq_lane_u32), lib_vgetq_lane_u32, { VERIFY_IN(v, U32, 4), VERIFY_IN_FILL(lane, I32, 1, fill_lane_4) }, VERIFY_OUT(U32, 1), NULL, NULL },
  { "vgetq_lane_u64", VERIFY_NEON_REF(ref_vgetq_lane_u64), lib_vgetq_lane_u64, { VERIFY_IN(v, U64, 2), VERIFY_IN_FILL(lane, I32, 1, fill_lane_2) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vgetq_lane_f32", VERIFY_NEON_REF(ref_vgetq_lane_f32), lib_vgetq_lane_f32, { VERIFY_IN(v, F32, 4), VERIFY_IN_FILL(lane, I32, 1, fill_lane_4) }, VERIFY_OUT(U32, 1), NULL, NULL },
  { "vgetq_lane_f64", VERIFY_NEON_REF(ref_vgetq_lane_f64), lib_vgetq_lane_f64, { VERIFY_IN(v, F64, 2), VERIFY_IN_FILL(lane, I32, 1, fill_lane_2) }, VERIFY_OUT(U64, 1), NULL, NULL },
};

int
main(int argc, char **argv) {
  /* Runs the cases through verify_main under the title neon/get_lane followed by VERIFY_BUILD and
     returns its status. */
  return verify_main(argc, argv, "neon/get_lane " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
