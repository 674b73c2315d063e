/* Indexed 8-bit dot products against the real instructions (Armv8.2 dot
 * product extension); every group of b is selected.  quarn's laneq forms
 * are 128 bits throughout, the instruction vdotq_laneq_<t>. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/dot_lane.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* The instruction takes the lane as a constant. */
static void ref_vdot_lane_s32(VERIFY_ARGS) {
  /* The lane argument to the reference intrinsic must be a constant, so the runtime lane from
     in[3].i32[0] is turned into one literal call per possible value. */
  int32x2_t r = vld1_s32(in[0].i32);
  int8x8_t a = vld1_s8(in[1].i8), b = vld1_s8(in[2].i8);
  /* Zero picks group 0, and any other value picks group 1. Group k is bytes 4k to 4k+3 of b, used
     against every four-byte group of a. */
  vst1_s32(out->i32, in[3].i32[0] == 0 ? vdot_lane_s32(r, a, b, 0) : vdot_lane_s32(r, a, b, 1));
}
static void ref_vdot_lane_u32(VERIFY_ARGS) {
  uint32x2_t r = vld1_u32(in[0].u32);
  uint8x8_t a = vld1_u8(in[1].u8), b = vld1_u8(in[2].u8);
  vst1_u32(out->u32, in[3].i32[0] == 0 ? vdot_lane_u32(r, a, b, 0) : vdot_lane_u32(r, a, b, 1));
}
/* The reference here is vdotq_laneq_s32, the 128-bit form with a 128-bit b, matching quarn's laneq
   form. */
static void ref_vdot_laneq_s32(VERIFY_ARGS) {
  int32x4_t r = vld1q_s32(in[0].i32);
  int8x16_t a = vld1q_s8(in[1].i8), b = vld1q_s8(in[2].i8);
  /* Cases 0 to 2 pick those groups; default covers 3 and any other value. */
  switch (in[3].i32[0]) {
    case 0: vst1q_s32(out->i32, vdotq_laneq_s32(r, a, b, 0)); break;
    case 1: vst1q_s32(out->i32, vdotq_laneq_s32(r, a, b, 1)); break;
    case 2: vst1q_s32(out->i32, vdotq_laneq_s32(r, a, b, 2)); break;
    default: vst1q_s32(out->i32, vdotq_laneq_s32(r, a, b, 3)); break;
  }
}
/* The unsigned laneq form uses the same dispatch as the signed one. */
static void ref_vdot_laneq_u32(VERIFY_ARGS) {
  uint32x4_t r = vld1q_u32(in[0].u32);
  uint8x16_t a = vld1q_u8(in[1].u8), b = vld1q_u8(in[2].u8);
  switch (in[3].i32[0]) {
    case 0: vst1q_u32(out->u32, vdotq_laneq_u32(r, a, b, 0)); break;
    case 1: vst1q_u32(out->u32, vdotq_laneq_u32(r, a, b, 1)); break;
    case 2: vst1q_u32(out->u32, vdotq_laneq_u32(r, a, b, 2)); break;
    default: vst1q_u32(out->u32, vdotq_laneq_u32(r, a, b, 3)); break;
  }
}
#endif

/* The library receives the lane as an ordinary runtime int, with no dispatch. */
static void lib_vdot_lane_s32(VERIFY_ARGS) {
  quarn_vst1_s32(out->i32, quarn_vdot_lane_s32(quarn_vld1_s32(in[0].i32), quarn_vld1_s8(in[1].i8),
                                               quarn_vld1_s8(in[2].i8), in[3].i32[0]));
}
static void lib_vdot_lane_u32(VERIFY_ARGS) {
  quarn_vst1_u32(out->u32, quarn_vdot_lane_u32(quarn_vld1_u32(in[0].u32), quarn_vld1_u8(in[1].u8),
                                               quarn_vld1_u8(in[2].u8), in[3].i32[0]));
}
/* quarn's laneq form takes 128-bit r, a and b, the same shapes the reference loads. */
static void lib_vdot_laneq_s32(VERIFY_ARGS) {
  quarn_vst1q_s32(out->i32, quarn_vdot_laneq_s32(quarn_vld1q_s32(in[0].i32), quarn_vld1q_s8(in[1].i8),
                                                 quarn_vld1q_s8(in[2].i8), in[3].i32[0]));
}
static void lib_vdot_laneq_u32(VERIFY_ARGS) {
  quarn_vst1q_u32(out->u32, quarn_vdot_laneq_u32(quarn_vld1q_u32(in[0].u32), quarn_vld1q_u8(in[1].u8),
                                                 quarn_vld1q_u8(in[2].u8), in[3].i32[0]));
}

/* VERIFY_IN_LANE gives the number of selectable groups of b: 2 for 8-byte b and 4 for 16-byte b.
   These match the branches of the reference dispatch. */
static const verify_case cases[] = {
  { "vdot_lane_s32", VERIFY_NEON_REF(ref_vdot_lane_s32), lib_vdot_lane_s32,
    { VERIFY_IN(r, I32, 2), VERIFY_IN(a, I8, 8), VERIFY_IN(b, I8, 8), VERIFY_IN_LANE(lane, 2) },
    VERIFY_OUT(I32, 2), "dotprod", NULL },
  { "vdot_lane_u32", VERIFY_NEON_REF(ref_vdot_lane_u32), lib_vdot_lane_u32,
    { VERIFY_IN(r, U32, 2), VERIFY_IN(a, U8, 8), VERIFY_IN(b, U8, 8), VERIFY_IN_LANE(lane, 2) },
    VERIFY_OUT(U32, 2), "dotprod", NULL },
  { "vdot_laneq_s32", VERIFY_NEON_REF(ref_vdot_laneq_s32), lib_vdot_laneq_s32,
    { VERIFY_IN(r, I32, 4), VERIFY_IN(a, I8, 16), VERIFY_IN(b, I8, 16), VERIFY_IN_LANE(lane, 4) },
    VERIFY_OUT(I32, 4), "dotprod", NULL },
  { "vdot_laneq_u32", VERIFY_NEON_REF(ref_vdot_laneq_u32), lib_vdot_laneq_u32,
    { VERIFY_IN(r, U32, 4), VERIFY_IN(a, U8, 16), VERIFY_IN(b, U8, 16), VERIFY_IN_LANE(lane, 4) },
    VERIFY_OUT(U32, 4), "dotprod", NULL },
};

/* main passes the table to verify_main and returns its result. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/dot_lane " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
