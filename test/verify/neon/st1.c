/* Whole-vector and single-lane stores (st1, st1_lane) against the real
 * instructions: each store writes to one lane past the start of a buffer
 * that starts out filled with the same pattern for both, and the whole
 * buffer is compared as bits: the lanes must arrive unchanged and nothing
 * else may be written.  Lane numbers cover every lane of the vector. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/st1_lane.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

#include "tools/gen/neon/lane-switch.h"

/* Loads the lanes from the start of in with vld1 and stores them from element 1 of out, so the
   reference does not write out->i8[0] or out->i8[9]. With the ten-element I8 output declared for
   this case, the stored lanes are out->i8[1] through out->i8[8], and the two end elements must
   keep their starting pattern. */
static void ref_vst1_s8(VERIFY_ARGS) { vst1_s8(out->i8 + 1, vld1_s8(in->i8)); }
static void ref_vst1_s16(VERIFY_ARGS) { vst1_s16(out->i16 + 1, vld1_s16(in->i16)); }
static void ref_vst1_s32(VERIFY_ARGS) { vst1_s32(out->i32 + 1, vld1_s32(in->i32)); }
/* With a single 64-bit lane the store covers only out->i64[1], and the three-element output leaves
   one untouched element on each side of it. */
static void ref_vst1_s64(VERIFY_ARGS) { vst1_s64(out->i64 + 1, vld1_s64(in->i64)); }
static void ref_vst1_u8(VERIFY_ARGS) { vst1_u8(out->u8 + 1, vld1_u8(in->u8)); }
static void ref_vst1_u16(VERIFY_ARGS) { vst1_u16(out->u16 + 1, vld1_u16(in->u16)); }
static void ref_vst1_u32(VERIFY_ARGS) { vst1_u32(out->u32 + 1, vld1_u32(in->u32)); }
static void ref_vst1_u64(VERIFY_ARGS) { vst1_u64(out->u64 + 1, vld1_u64(in->u64)); }
/* The lanes pass through a float vector, but the case declares its output as U32, so a NaN or a
   negative zero matches only if the library writes exactly the same bits. */
static void ref_vst1_f32(VERIFY_ARGS) { vst1_f32(out->f32 + 1, vld1_f32(in->f32)); }
/* The f64 form has one lane, stored to out->f64[1] and read back through a three-element U64
   output. */
static void ref_vst1_f64(VERIFY_ARGS) { vst1_f64(out->f64 + 1, vld1_f64(in->f64)); }
/* The q forms move 128 bits. For sixteen byte lanes the output holds 18 elements: lanes land in
   out->i8[1] through out->i8[16], and out->i8[0] and out->i8[17] must stay as the harness filled
   them. */
static void ref_vst1q_s8(VERIFY_ARGS) { vst1q_s8(out->i8 + 1, vld1q_s8(in->i8)); }
static void ref_vst1q_s16(VERIFY_ARGS) { vst1q_s16(out->i16 + 1, vld1q_s16(in->i16)); }
static void ref_vst1q_s32(VERIFY_ARGS) { vst1q_s32(out->i32 + 1, vld1q_s32(in->i32)); }
/* With two 64-bit lanes, out->i64[1] and out->i64[2] receive the vector and out->i64[3] must keep
   its starting pattern. */
static void ref_vst1q_s64(VERIFY_ARGS) { vst1q_s64(out->i64 + 1, vld1q_s64(in->i64)); }
static void ref_vst1q_u8(VERIFY_ARGS) { vst1q_u8(out->u8 + 1, vld1q_u8(in->u8)); }
static void ref_vst1q_u16(VERIFY_ARGS) { vst1q_u16(out->u16 + 1, vld1q_u16(in->u16)); }
static void ref_vst1q_u32(VERIFY_ARGS) { vst1q_u32(out->u32 + 1, vld1q_u32(in->u32)); }
static void ref_vst1q_u64(VERIFY_ARGS) { vst1q_u64(out->u64 + 1, vld1q_u64(in->u64)); }
static void ref_vst1q_f32(VERIFY_ARGS) { vst1q_f32(out->f32 + 1, vld1q_f32(in->f32)); }
/* Two 64-bit float lanes go to out->f64[1] and out->f64[2]; the U64 output reads them back as raw
   bits. */
static void ref_vst1q_f64(VERIFY_ARGS) { vst1q_f64(out->f64 + 1, vld1q_f64(in->f64)); }
/* Stores one lane picked by the second operand: in[0] carries the vector and in[1].i32[0] carries
   the lane number. */
static void ref_vst1_lane_s8(VERIFY_ARGS) {
  /* The intrinsic takes its lane only as a compile-time constant, so the runtime lane goes through
     a switch whose cases come from GEN_LANES_8_, sized for this eight-lane vector. For example,
     lane 5 copies in[0].i8[5] into out->i8[1], while out->i8[0] and out->i8[2] must stay as
     prefilled. */
  switch (in[1].i32[0]) { GEN_LANES_8_(, vst1_lane_s8, out->i8 + 1, vld1_s8(in[0].i8)) }
}
static void ref_vst1_lane_s16(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_4_(, vst1_lane_s16, out->i16 + 1, vld1_s16(in[0].i16)) }
}
static void ref_vst1_lane_s32(VERIFY_ARGS) {
  /* With two 32-bit lanes, lane 1 sends in[0].i32[1] to out->i32[1]; every lane choice writes that
     same single element. */
  switch (in[1].i32[0]) { GEN_LANES_2_(, vst1_lane_s32, out->i32 + 1, vld1_s32(in[0].i32)) }
}
static void ref_vst1_lane_s64(VERIFY_ARGS) {
  /* GEN_LANES_1_ matches the one lane of int64x1_t, and the table draws the lane operand with
     VERIFY_IN_LANE(lane, 1). */
  switch (in[1].i32[0]) { GEN_LANES_1_(, vst1_lane_s64, out->i64 + 1, vld1_s64(in[0].i64)) }
}
static void ref_vst1_lane_u8(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_8_(, vst1_lane_u8, out->u8 + 1, vld1_u8(in[0].u8)) }
}
static void ref_vst1_lane_u16(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_4_(, vst1_lane_u16, out->u16 + 1, vld1_u16(in[0].u16)) }
}
static void ref_vst1_lane_u32(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_2_(, vst1_lane_u32, out->u32 + 1, vld1_u32(in[0].u32)) }
}
static void ref_vst1_lane_u64(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_1_(, vst1_lane_u64, out->u64 + 1, vld1_u64(in[0].u64)) }
}
static void ref_vst1_lane_f32(VERIFY_ARGS) {
  /* The chosen float lane is stored to out->f32[1]; because the case reads the output as U32, a
     stored NaN must match bit for bit. */
  switch (in[1].i32[0]) { GEN_LANES_2_(, vst1_lane_f32, out->f32 + 1, vld1_f32(in[0].f32)) }
}
static void ref_vst1_lane_f64(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_1_(, vst1_lane_f64, out->f64 + 1, vld1_f64(in[0].f64)) }
}
static void ref_vst1q_lane_s8(VERIFY_ARGS) {
  /* The 128-bit byte vector has sixteen lanes. Lane 15 takes in[0].i8[15], the last loaded byte,
     and still writes only out->i8[1]. */
  switch (in[1].i32[0]) { GEN_LANES_16_(, vst1q_lane_s8, out->i8 + 1, vld1q_s8(in[0].i8)) }
}
static void ref_vst1q_lane_s16(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_8_(, vst1q_lane_s16, out->i16 + 1, vld1q_s16(in[0].i16)) }
}
static void ref_vst1q_lane_s32(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_4_(, vst1q_lane_s32, out->i32 + 1, vld1q_s32(in[0].i32)) }
}
static void ref_vst1q_lane_s64(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_2_(, vst1q_lane_s64, out->i64 + 1, vld1q_s64(in[0].i64)) }
}
static void ref_vst1q_lane_u8(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_16_(, vst1q_lane_u8, out->u8 + 1, vld1q_u8(in[0].u8)) }
}
static void ref_vst1q_lane_u16(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_8_(, vst1q_lane_u16, out->u16 + 1, vld1q_u16(in[0].u16)) }
}
static void ref_vst1q_lane_u32(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_4_(, vst1q_lane_u32, out->u32 + 1, vld1q_u32(in[0].u32)) }
}
static void ref_vst1q_lane_u64(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_2_(, vst1q_lane_u64, out->u64 + 1, vld1q_u64(in[0].u64)) }
}
static void ref_vst1q_lane_f32(VERIFY_ARGS) {
  switch (in[1].i32[0]) { GEN_LANES_4_(, vst1q_lane_f32, out->f32 + 1, vld1q_f32(in[0].f32)) }
}
static void ref_vst1q_lane_f64(VERIFY_ARGS) {
  /* Whichever of the two float lanes is chosen goes to out->f64[1], and the U64 output compares it
     as bits. */
  switch (in[1].i32[0]) { GEN_LANES_2_(, vst1q_lane_f64, out->f64 + 1, vld1q_f64(in[0].f64)) }
}
#endif

/* Library counterpart of each whole-vector reference, with the same load from in and store at
   element 1 of out. Any difference in the output buffer, including a write to an end element,
   comes from quarn_vld1_s8 or quarn_vst1_s8. */
static void lib_vst1_s8(VERIFY_ARGS) { quarn_vst1_s8(out->i8 + 1, quarn_vld1_s8(in->i8)); }
static void lib_vst1_s16(VERIFY_ARGS) { quarn_vst1_s16(out->i16 + 1, quarn_vld1_s16(in->i16)); }
static void lib_vst1_s32(VERIFY_ARGS) { quarn_vst1_s32(out->i32 + 1, quarn_vld1_s32(in->i32)); }
static void lib_vst1_s64(VERIFY_ARGS) { quarn_vst1_s64(out->i64 + 1, quarn_vld1_s64(in->i64)); }
static void lib_vst1_u8(VERIFY_ARGS) { quarn_vst1_u8(out->u8 + 1, quarn_vld1_u8(in->u8)); }
static void lib_vst1_u16(VERIFY_ARGS) { quarn_vst1_u16(out->u16 + 1, quarn_vld1_u16(in->u16)); }
static void lib_vst1_u32(VERIFY_ARGS) { quarn_vst1_u32(out->u32 + 1, quarn_vld1_u32(in->u32)); }
static void lib_vst1_u64(VERIFY_ARGS) { quarn_vst1_u64(out->u64 + 1, quarn_vld1_u64(in->u64)); }
static void lib_vst1_f32(VERIFY_ARGS) { quarn_vst1_f32(out->f32 + 1, quarn_vld1_f32(in->f32)); }
/* The f64 value is loaded and stored through the library only; the U64 output makes the comparison
   bitwise. */
static void lib_vst1_f64(VERIFY_ARGS) { quarn_vst1_f64(out->f64 + 1, quarn_vld1_f64(in->f64)); }
/* The 128-bit library store must write exactly sixteen bytes starting at out->i8[1]. */
static void lib_vst1q_s8(VERIFY_ARGS) { quarn_vst1q_s8(out->i8 + 1, quarn_vld1q_s8(in->i8)); }
static void lib_vst1q_s16(VERIFY_ARGS) { quarn_vst1q_s16(out->i16 + 1, quarn_vld1q_s16(in->i16)); }
static void lib_vst1q_s32(VERIFY_ARGS) { quarn_vst1q_s32(out->i32 + 1, quarn_vld1q_s32(in->i32)); }
static void lib_vst1q_s64(VERIFY_ARGS) { quarn_vst1q_s64(out->i64 + 1, quarn_vld1q_s64(in->i64)); }
static void lib_vst1q_u8(VERIFY_ARGS) { quarn_vst1q_u8(out->u8 + 1, quarn_vld1q_u8(in->u8)); }
static void lib_vst1q_u16(VERIFY_ARGS) { quarn_vst1q_u16(out->u16 + 1, quarn_vld1q_u16(in->u16)); }
static void lib_vst1q_u32(VERIFY_ARGS) { quarn_vst1q_u32(out->u32 + 1, quarn_vld1q_u32(in->u32)); }
static void lib_vst1q_u64(VERIFY_ARGS) { quarn_vst1q_u64(out->u64 + 1, quarn_vld1q_u64(in->u64)); }
static void lib_vst1q_f32(VERIFY_ARGS) { quarn_vst1q_f32(out->f32 + 1, quarn_vld1q_f32(in->f32)); }
static void lib_vst1q_f64(VERIFY_ARGS) { quarn_vst1q_f64(out->f64 + 1, quarn_vld1q_f64(in->f64)); }
/* The library lane store takes the lane as an ordinary argument, so in[1].i32[0] is passed
   straight through with no switch. Its range comes from VERIFY_IN_LANE in the table entry. */
static void lib_vst1_lane_s8(VERIFY_ARGS) { quarn_vst1_lane_s8(out->i8 + 1, quarn_vld1_s8(in[0].i8), in[1].i32[0]); }
static void lib_vst1_lane_s16(VERIFY_ARGS) { quarn_vst1_lane_s16(out->i16 + 1, quarn_vld1_s16(in[0].i16), in[1].i32[0]); }
static void lib_vst1_lane_s32(VERIFY_ARGS) { quarn_vst1_lane_s32(out->i32 + 1, quarn_vld1_s32(in[0].i32), in[1].i32[0]); }
/* For one-lane vectors the table draws the lane from a range of one, so this call is checked only
   with that lane. */
static void lib_vst1_lane_s64(VERIFY_ARGS) { quarn_vst1_lane_s64(out->i64 + 1, quarn_vld1_s64(in[0].i64), in[1].i32[0]); }
static void lib_vst1_lane_u8(VERIFY_ARGS) { quarn_vst1_lane_u8(out->u8 + 1, quarn_vld1_u8(in[0].u8), in[1].i32[0]); }
static void lib_vst1_lane_u16(VERIFY_ARGS) { quarn_vst1_lane_u16(out->u16 + 1, quarn_vld1_u16(in[0].u16), in[1].i32[0]); }
static void lib_vst1_lane_u32(VERIFY_ARGS) { quarn_vst1_lane_u32(out->u32 + 1, quarn_vld1_u32(in[0].u32), in[1].i32[0]); }
static void lib_vst1_lane_u64(VERIFY_ARGS) { quarn_vst1_lane_u64(out->u64 + 1, quarn_vld1_u64(in[0].u64), in[1].i32[0]); }
static void lib_vst1_lane_f32(VERIFY_ARGS) { quarn_vst1_lane_f32(out->f32 + 1, quarn_vld1_f32(in[0].f32), in[1].i32[0]); }
static void lib_vst1_lane_f64(VERIFY_ARGS) { quarn_vst1_lane_f64(out->f64 + 1, quarn_vld1_f64(in[0].f64), in[1].i32[0]); }
/* For sixteen lanes the runtime lane must still reach out->i8[1] and leave out->i8[0] and
   out->i8[2] untouched. */
static void lib_vst1q_lane_s8(VERIFY_ARGS) { quarn_vst1q_lane_s8(out->i8 + 1, quarn_vld1q_s8(in[0].i8), in[1].i32[0]); }
static void lib_vst1q_lane_s16(VERIFY_ARGS) { quarn_vst1q_lane_s16(out->i16 + 1, quarn_vld1q_s16(in[0].i16), in[1].i32[0]); }
static void lib_vst1q_lane_s32(VERIFY_ARGS) { quarn_vst1q_lane_s32(out->i32 + 1, quarn_vld1q_s32(in[0].i32), in[1].i32[0]); }
static void lib_vst1q_lane_s64(VERIFY_ARGS) { quarn_vst1q_lane_s64(out->i64 + 1, quarn_vld1q_s64(in[0].i64), in[1].i32[0]); }
static void lib_vst1q_lane_u8(VERIFY_ARGS) { quarn_vst1q_lane_u8(out->u8 + 1, quarn_vld1q_u8(in[0].u8), in[1].i32[0]); }
static void lib_vst1q_lane_u16(VERIFY_ARGS) { quarn_vst1q_lane_u16(out->u16 + 1, quarn_vld1q_u16(in[0].u16), in[1].i32[0]); }
static void lib_vst1q_lane_u32(VERIFY_ARGS) { quarn_vst1q_lane_u32(out->u32 + 1, quarn_vld1q_u32(in[0].u32), in[1].i32[0]); }
static void lib_vst1q_lane_u64(VERIFY_ARGS) { quarn_vst1q_lane_u64(out->u64 + 1, quarn_vld1q_u64(in[0].u64), in[1].i32[0]); }
static void lib_vst1q_lane_f32(VERIFY_ARGS) { quarn_vst1q_lane_f32(out->f32 + 1, quarn_vld1q_f32(in[0].f32), in[1].i32[0]); }
static void lib_vst1q_lane_f64(VERIFY_ARGS) { quarn_vst1q_lane_f64(out->f64 + 1, quarn_vld1q_f64(in[0].f64), in[1].i32[0]); }

/* Each entry gives the intrinsic name, the reference wrapped in VERIFY_NEON_REF (the ref_
   functions exist only when VERIFY_NEON_REFERENCE is defined), the library function, the input
   operands, and the output type and count. Whole-vector stores get lanes + 2 output elements, e.g.
   4 + 2 = 6 for vst1_s16; lane stores get 3. Float cases declare U32 or U64 outputs of the same
   width. */
static const verify_case cases[] = {
  { "vst1_s8", VERIFY_NEON_REF(ref_vst1_s8), lib_vst1_s8, { VERIFY_IN(val, I8, 8) }, VERIFY_OUT(I8, 10), NULL, NULL },
  { "vst1_s16", VERIFY_NEON_REF(ref_vst1_s16), lib_vst1_s16, { VERIFY_IN(val, I16, 4) }, VERIFY_OUT(I16, 6), NULL, NULL },
  { "vst1_s32", VERIFY_NEON_REF(ref_vst1_s32), lib_vst1_s32, { VERIFY_IN(val, I32, 2) }, VERIFY_OUT(I32, 4), NULL, NULL },
  { "vst1_s64", VERIFY_NEON_REF(ref_vst1_s64), lib_vst1_s64, { VERIFY_IN(val, I64, 1) }, VERIFY_OUT(I64, 3), NULL, NULL },
  { "vst1_u8", VERIFY_NEON_REF(ref_vst1_u8), lib_vst1_u8, { VERIFY_IN(val, U8, 8) }, VERIFY_OUT(U8, 10), NULL, NULL },
  { "vst1_u16", VERIFY_NEON_REF(ref_vst1_u16), lib_vst1_u16, { VERIFY_IN(val, U16, 4) }, VERIFY_OUT(U16, 6), NULL, NULL },
  { "vst1_u32", VERIFY_NEON_REF(ref_vst1_u32), lib_vst1_u32, { VERIFY_IN(val, U32, 2) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vst1_u64", VERIFY_NEON_REF(ref_vst1_u64), lib_vst1_u64, { VERIFY_IN(val, U64, 1) }, VERIFY_OUT(U64, 3), NULL, NULL },
  { "vst1_f32", VERIFY_NEON_REF(ref_vst1_f32), lib_vst1_f32, { VERIFY_IN(val, F32, 2) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vst1_f64", VERIFY_NEON_REF(ref_vst1_f64), lib_vst1_f64, { VERIFY_IN(val, F64, 1) }, VERIFY_OUT(U64, 3), NULL, NULL },
  { "vst1q_s8", VERIFY_NEON_REF(ref_vst1q_s8), lib_vst1q_s8, { VERIFY_IN(val, I8, 16) }, VERIFY_OUT(I8, 18), NULL, NULL },
  { "vst1q_s16", VERIFY_NEON_REF(ref_vst1q_s16), lib_vst1q_s16, { VERIFY_IN(val, I16, 8) }, VERIFY_OUT(I16, 10), NULL, NULL },
  { "vst1q_s32", VERIFY_NEON_REF(ref_vst1q_s32), lib_vst1q_s32, { VERIFY_IN(val, I32, 4) }, VERIFY_OUT(I32, 6), NULL, NULL },
  { "vst1q_s64", VERIFY_NEON_REF(ref_vst1q_s64), lib_vst1q_s64, { VERIFY_IN(val, I64, 2) }, VERIFY_OUT(I64, 4), NULL, NULL },
  { "vst1q_u8", VERIFY_NEON_REF(ref_vst1q_u8), lib_vst1q_u8, { VERIFY_IN(val, U8, 16) }, VERIFY_OUT(U8, 18), NULL, NULL },
  { "vst1q_u16", VERIFY_NEON_REF(ref_vst1q_u16), lib_vst1q_u16, { VERIFY_IN(val, U16, 8) }, VERIFY_OUT(U16, 10), NULL, NULL },
  { "vst1q_u32", VERIFY_NEON_REF(ref_vst1q_u32), lib_vst1q_u32, { VERIFY_IN(val, U32, 4) }, VERIFY_OUT(U32, 6), NULL, NULL },
  { "vst1q_u64", VERIFY_NEON_REF(ref_vst1q_u64), lib_vst1q_u64, { VERIFY_IN(val, U64, 2) }, VERIFY_OUT(U64, 4), NULL, NULL },
  { "vst1q_f32", VERIFY_NEON_REF(ref_vst1q_f32), lib_vst1q_f32, { VERIFY_IN(val, F32, 4) }, VERIFY_OUT(U32, 6), NULL, NULL },
  { "vst1q_f64", VERIFY_NEON_REF(ref_vst1q_f64), lib_vst1q_f64, { VERIFY_IN(val, F64, 2) }, VERIFY_OUT(U64, 4), NULL, NULL },
  { "vst1_lane_s8", VERIFY_NEON_REF(ref_vst1_lane_s8), lib_vst1_lane_s8, { VERIFY_IN(val, I8, 8), VERIFY_IN_LANE(lane, 8) }, VERIFY_OUT(I8, 3), NULL, NULL },
  { "vst1_lane_s16", VERIFY_NEON_REF(ref_vst1_lane_s16), lib_vst1_lane_s16, { VERIFY_IN(val, I16, 4), VERIFY_IN_LANE(lane, 4) }, VERIFY_OUT(I16, 3), NULL, NULL },
  { "vst1_lane_s32", VERIFY_NEON_REF(ref_vst1_lane_s32), lib_vst1_lane_s32, { VERIFY_IN(val, I32, 2), VERIFY_IN_LANE(lane, 2) }, VERIFY_OUT(I32, 3), NULL, NULL },
  { "vst1_lane_s64", VERIFY_NEON_REF(ref_vst1_lane_s64), lib_vst1_lane_s64, { VERIFY_IN(val, I64, 1), VERIFY_IN_LANE(lane, 1) }, VERIFY_OUT(I64, 3), NULL, NULL },
  { "vst1_lane_u8", VERIFY_NEON_REF(ref_vst1_lane_u8), lib_vst1_lane_u8, { VERIFY_IN(val, U8, 8), VERIFY_IN_LANE(lane, 8) }, VERIFY_OUT(U8, 3), NULL, NULL },
  { "vst1_lane_u16", VERIFY_NEON_REF(ref_vst1_lane_u16), lib_vst1_lane_u16, { VERIFY_IN(val, U16, 4), VERIFY_IN_LANE(lane, 4) }, VERIFY_OUT(U16, 3), NULL, NULL },
  { "vst1_lane_u32", VERIFY_NEON_REF(ref_vst1_lane_u32), lib_vst1_lane_u32, { VERIFY_IN(val, U32, 2), VERIFY_IN_LANE(lane, 2) }, VERIFY_OUT(U32, 3), NULL, NULL },
  { "vst1_lane_u64", VERIFY_NEON_REF(ref_vst1_lane_u64), lib_vst1_lane_u64, { VERIFY_IN(val, U64, 1), VERIFY_IN_LANE(lane, 1) }, VERIFY_OUT(U64, 3), NULL, NULL },
  { "vst1_lane_f32", VERIFY_NEON_REF(ref_vst1_lane_f32), lib_vst1_lane_f32, { VERIFY_IN(val, F32, 2), VERIFY_IN_LANE(lane, 2) }, VERIFY_OUT(U32, 3), NULL, NULL },
  { "vst1_lane_f64", VERIFY_NEON_REF(ref_vst1_lane_f64), lib_vst1_lane_f64, { VERIFY_IN(val, F64, 1), VERIFY_IN_LANE(lane, 1) }, VERIFY_OUT(U64, 3), NULL, NULL },
  { "vst1q_lane_s8", VERIFY_NEON_REF(ref_vst1q_lane_s8), lib_vst1q_lane_s8, { VERIFY_IN(val, I8, 16), VERIFY_IN_LANE(lane, 16) }, VERIFY_OUT(I8, 3), NULL, NULL },
  { "vst1q_lane_s16", VERIFY_NEON_REF(ref_vst1q_lane_s16), lib_vst1q_lane_s16, { VERIFY_IN(val, I16, 8), VERIFY_IN_LANE(lane, 8) }, VERIFY_OUT(I16, 3), NULL, NULL },
  { "vst1q_lane_s32", VERIFY_NEON_REF(ref_vst1q_lane_s32), lib_vst1q_lane_s32, { VERIFY_IN(val, I32, 4), VERIFY_IN_LANE(lane, 4) }, VERIFY_OUT(I32, 3), NULL, NULL },
  { "vst1q_lane_s64", VERIFY_NEON_REF(ref_vst1q_lane_s64), lib_vst1q_lane_s64, { VERIFY_IN(val, I64, 2), VERIFY_IN_LANE(lane, 2) }, VERIFY_OUT(I64, 3), NULL, NULL },
  { "vst1q_lane_u8", VERIFY_NEON_REF(ref_vst1q_lane_u8), lib_vst1q_lane_u8, { VERIFY_IN(val, U8, 16), VERIFY_IN_LANE(lane, 16) }, VERIFY_OUT(U8, 3), NULL, NULL },
  { "vst1q_lane_u16", VERIFY_NEON_REF(ref_vst1q_lane_u16), lib_vst1q_lane_u16, { VERIFY_IN(val, U16, 8), VERIFY_IN_LANE(lane, 8) }, VERIFY_OUT(U16, 3), NULL, NULL },
  { "vst1q_lane_u32", VERIFY_NEON_REF(ref_vst1q_lane_u32), lib_vst1q_lane_u32, { VERIFY_IN(val, U32, 4), VERIFY_IN_LANE(lane, 4) }, VERIFY_OUT(U32, 3), NULL, NULL },
  { "vst1q_lane_u64", VERIFY_NEON_REF(ref_vst1q_lane_u64), lib_vst1q_lane_u64, { VERIFY_IN(val, U64, 2), VERIFY_IN_LANE(lane, 2) }, VERIFY_OUT(U64, 3), NULL, NULL },
  { "vst1q_lane_f32", VERIFY_NEON_REF(ref_vst1q_lane_f32), lib_vst1q_lane_f32, { VERIFY_IN(val, F32, 4), VERIFY_IN_LANE(lane, 4) }, VERIFY_OUT(U32, 3), NULL, NULL },
  { "vst1q_lane_f64", VERIFY_NEON_REF(ref_vst1q_lane_f64), lib_vst1q_lane_f64, { VERIFY_IN(val, F64, 2), VERIFY_IN_LANE(lane, 2) }, VERIFY_OUT(U64, 3), NULL, NULL },
};

/* Entry point: passes the arguments, a suite label, the case table and its length to verify_main
   and returns its result as the exit status. */
int
main(int argc, char **argv) {
  /* The label is joined by string-literal concatenation, so VERIFY_BUILD has to expand to a string
     literal; the count comes from GEN_ARRAY_LEN over the table. */
  return verify_main(argc, argv, "neon/st1 " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
