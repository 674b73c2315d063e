/* Shifts right by a constant count against the real instructions: every
 * count from 1 to the lane width.  The count must be a constant for the
 * instruction, and the library is called the same way, so both sides
 * switch over it. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/shr_n.h"
#include "test/verify/verify.h"

/* Case-list generators. Each takes a macro X and applies it to every count. Each wider list
   appends to the narrower one, so COUNTS_64_ yields 1 through 64 in ascending order. */
#define COUNTS_8_(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8)
#define COUNTS_16_(X) COUNTS_8_(X) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16)
#define COUNTS_32_(X) COUNTS_16_(X) X(17) X(18) X(19) X(20) X(21) X(22) X(23) X(24) \
  X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32)
#define COUNTS_64_(X) COUNTS_32_(X) X(33) X(34) X(35) X(36) X(37) X(38) X(39) X(40) \
  X(41) X(42) X(43) X(44) X(45) X(46) X(47) X(48) X(49) X(50) X(51) X(52) X(53) X(54) \
  X(55) X(56) X(57) X(58) X(59) X(60) X(61) X(62) X(63) X(64)

/* Counts 1 .. width: the edges 1, half, width - 1 and width, then random. */
#define FILL_COUNT_(W)                                                        \
  static void fill_count_##W(verify_lanes *dst) {                             \
    dst->i32[0] = (int32_t) gen_below(W) + 1;                                 \
  }                                                                           \
  static const int32_t count_edges_##W[] = { 1, 2, W / 2, W - 1, W };
/* Expands to fill_count_8 and count_edges_8 = {1, 2, 4, 7, 8}. For width 64 the edges are {1, 2,
   32, 63, 64}. The count is stored in an i32 lane for every lane width. */
FILL_COUNT_(8)
FILL_COUNT_(16)
FILL_COUNT_(32)
FILL_COUNT_(64)
#undef FILL_COUNT_

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

static void ref_vshr_n_s64(VERIFY_ARGS) {
/* X is defined afresh in each function, so COUNTS_64_ expands to case 1 through case 64. Each case
   passes k as a literal, as the instruction requires, and #undef clears X for the next function. */
#define X(k) case k: vst1_s64(out->i64, vshr_n_s64(vld1_s64(in[0].i64), k)); break;
  /* The count is read from the first i32 lane of the second input. A value outside 1..64 matches
     no case, so nothing is stored into out. */
  switch (in[1].i32[0]) { COUNTS_64_(X) }
#undef X
}

/* Signed shifts are arithmetic, so they round toward minus infinity. For example 100 >> 3 gives
   12, -5 >> 1 gives -3, and a shift by the full width 8 turns -128 into -1 and 127 into 0. */
static void ref_vshrq_n_s8(VERIFY_ARGS) {
#define X(k) case k: vst1q_s8(out->i8, vshrq_n_s8(vld1q_s8(in[0].i8), k)); break;
  /* Only counts 1..8 are listed, which is the legal range for 8-bit lanes. */
  switch (in[1].i32[0]) { COUNTS_8_(X) }
#undef X
}

static void ref_vshrq_n_s16(VERIFY_ARGS) {
#define X(k) case k: vst1q_s16(out->i16, vshrq_n_s16(vld1q_s16(in[0].i16), k)); break;
  switch (in[1].i32[0]) { COUNTS_16_(X) }
#undef X
}

static void ref_vshrq_n_s32(VERIFY_ARGS) {
#define X(k) case k: vst1q_s32(out->i32, vshrq_n_s32(vld1q_s32(in[0].i32), k)); break;
  switch (in[1].i32[0]) { COUNTS_32_(X) }
#undef X
}

static void ref_vshrq_n_s64(VERIFY_ARGS) {
#define X(k) case k: vst1q_s64(out->i64, vshrq_n_s64(vld1q_s64(in[0].i64), k)); break;
  switch (in[1].i32[0]) { COUNTS_64_(X) }
#undef X
}

/* Unsigned shifts fill with zeros. 0x8000 >> 15 gives 1, and a full 16-bit shift makes every lane
   0. */
static void ref_vshrq_n_u16(VERIFY_ARGS) {
#define X(k) case k: vst1q_u16(out->u16, vshrq_n_u16(vld1q_u16(in[0].u16), k)); break;
  switch (in[1].i32[0]) { COUNTS_16_(X) }
#undef X
}

static void ref_vshrq_n_u32(VERIFY_ARGS) {
#define X(k) case k: vst1q_u32(out->u32, vshrq_n_u32(vld1q_u32(in[0].u32), k)); break;
  switch (in[1].i32[0]) { COUNTS_32_(X) }
#undef X
}

static void ref_vshrq_n_u64(VERIFY_ARGS) {
#define X(k) case k: vst1q_u64(out->u64, vshrq_n_u64(vld1q_u64(in[0].u64), k)); break;
  switch (in[1].i32[0]) { COUNTS_64_(X) }
#undef X
}
#endif

/* Library side uses the same switch and case lists as the reference. Every count therefore reaches
   a literal-count call on both sides, or on neither. */
static void lib_vshr_n_s64(VERIFY_ARGS) {
#define X(k) case k: quarn_vst1_s64(out->i64, quarn_vshr_n_s64(quarn_vld1_s64(in[0].i64), k)); break;
  /* An out-of-range count leaves out unwritten here too, just as in the reference. */
  switch (in[1].i32[0]) { COUNTS_64_(X) }
#undef X
}

static void lib_vshrq_n_s8(VERIFY_ARGS) {
#define X(k) case k: quarn_vst1q_s8(out->i8, quarn_vshrq_n_s8(quarn_vld1q_s8(in[0].i8), k)); break;
  switch (in[1].i32[0]) { COUNTS_8_(X) }
#undef X
}

static void lib_vshrq_n_s16(VERIFY_ARGS) {
#define X(k) case k: quarn_vst1q_s16(out->i16, quarn_vshrq_n_s16(quarn_vld1q_s16(in[0].i16), k)); break;
  switch (in[1].i32[0]) { COUNTS_16_(X) }
#undef X
}

static void lib_vshrq_n_s32(VERIFY_ARGS) {
#define X(k) case k: quarn_vst1q_s32(out->i32, quarn_vshrq_n_s32(quarn_vld1q_s32(in[0].i32), k)); break;
  switch (in[1].i32[0]) { COUNTS_32_(X) }
#undef X
}

static void lib_vshrq_n_s64(VERIFY_ARGS) {
#define X(k) case k: quarn_vst1q_s64(out->i64, quarn_vshrq_n_s64(quarn_vld1q_s64(in[0].i64), k)); break;
  switch (in[1].i32[0]) { COUNTS_64_(X) }
#undef X
}

static void lib_vshrq_n_u16(VERIFY_ARGS) {
#define X(k) case k: quarn_vst1q_u16(out->u16, quarn_vshrq_n_u16(quarn_vld1q_u16(in[0].u16), k)); break;
  switch (in[1].i32[0]) { COUNTS_16_(X) }
#undef X
}

static void lib_vshrq_n_u32(VERIFY_ARGS) {
#define X(k) case k: quarn_vst1q_u32(out->u32, quarn_vshrq_n_u32(quarn_vld1q_u32(in[0].u32), k)); break;
  switch (in[1].i32[0]) { COUNTS_32_(X) }
#undef X
}

static void lib_vshrq_n_u64(VERIFY_ARGS) {
#define X(k) case k: quarn_vst1q_u64(out->u64, quarn_vshrq_n_u64(quarn_vld1q_u64(in[0].u64), k)); break;
  switch (in[1].i32[0]) { COUNTS_64_(X) }
#undef X
}

/* Every row has two inputs: the vector a, and n, a single I32 lane. n is filled at random by
   fill_count_W for that lane width, with count_edges_W as its fixed edge values. Rows with 64-bit
   lanes share the width-64 filler and edges. */
static const verify_case cases[] = {
  { "vshr_n_s64", VERIFY_NEON_REF(ref_vshr_n_s64), lib_vshr_n_s64,
    { VERIFY_IN(a, I64, 1), VERIFY_IN_FILL_EDGES(n, I32, 1, fill_count_64, count_edges_64) },
    VERIFY_OUT(I64, 1), NULL, NULL },
  { "vshrq_n_s8", VERIFY_NEON_REF(ref_vshrq_n_s8), lib_vshrq_n_s8,
    { VERIFY_IN(a, I8, 16), VERIFY_IN_FILL_EDGES(n, I32, 1, fill_count_8, count_edges_8) },
    VERIFY_OUT(I8, 16), NULL, NULL },
  { "vshrq_n_s16", VERIFY_NEON_REF(ref_vshrq_n_s16), lib_vshrq_n_s16,
    { VERIFY_IN(a, I16, 8), VERIFY_IN_FILL_EDGES(n, I32, 1, fill_count_16, count_edges_16) },
    VERIFY_OUT(I16, 8), NULL, NULL },
  { "vshrq_n_s32", VERIFY_NEON_REF(ref_vshrq_n_s32), lib_vshrq_n_s32,
    { VERIFY_IN(a, I32, 4), VERIFY_IN_FILL_EDGES(n, I32, 1, fill_count_32, count_edges_32) },
    VERIFY_OUT(I32, 4), NULL, NULL },
  { "vshrq_n_s64", VERIFY_NEON_REF(ref_vshrq_n_s64), lib_vshrq_n_s64,
    { VERIFY_IN(a, I64, 2), VERIFY_IN_FILL_EDGES(n, I32, 1, fill_count_64, count_edges_64) },
    VERIFY_OUT(I64, 2), NULL, NULL },
  { "vshrq_n_u16", VERIFY_NEON_REF(ref_vshrq_n_u16), lib_vshrq_n_u16,
    { VERIFY_IN(a, U16, 8), VERIFY_IN_FILL_EDGES(n, I32, 1, fill_count_16, count_edges_16) },
    VERIFY_OUT(U16, 8), NULL, NULL },
  { "vshrq_n_u32", VERIFY_NEON_REF(ref_vshrq_n_u32), lib_vshrq_n_u32,
    { VERIFY_IN(a, U32, 4), VERIFY_IN_FILL_EDGES(n, I32, 1, fill_count_32, count_edges_32) },
    VERIFY_OUT(U32, 4), NULL, NULL },
  { "vshrq_n_u64", VERIFY_NEON_REF(ref_vshrq_n_u64), lib_vshrq_n_u64,
    { VERIFY_IN(a, U64, 2), VERIFY_IN_FILL_EDGES(n, I32, 1, fill_count_64, count_edges_64) },
    VERIFY_OUT(U64, 2), NULL, NULL },
};

int
main(int argc, char **argv) {
  /* The label joins the family name with VERIFY_BUILD, and the table goes to verify_main, whose
     result becomes the exit status. */
  return verify_main(argc, argv, "neon/shr_n " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
