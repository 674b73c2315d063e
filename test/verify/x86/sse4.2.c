/* SSE4.2 against the real instructions: the string-compare flags for
 * several imm8 values of each element size (only bit 0 may matter), the
 * signed 64-bit compare with high halves that often tie, and CRC-32C.
 *
 * Explicit lengths are compared as signed ints, so every negative length
 * counts as short; the instruction takes the magnitude saturated at the
 * element count, so from minus the element count down the two differ.
 * Those inputs are counted as the library's stated result. */
#include <immintrin.h>

#include "quarn/x86/sse4.2.h"
#include "test/verify/verify.h"

/* imm8 values: both element sizes under several compare modes and
 * polarities. */
static const uint32_t imm_edges[] = { 0x00, 0x01, 0x0C, 0x0D, 0x34, 0x35, 0x4A, 0x7F };
static void fill_imm(verify_lanes *dst) { dst->u32[0] = imm_edges[gen_below(GEN_ARRAY_LEN(imm_edges))]; }

#define IMM_SWITCH_(call)                                                           \
  switch (in[3].u32[0]) {                                                           \
    case 0x00: call(0x00); break; case 0x01: call(0x01); break;                     \
    case 0x0C: call(0x0C); break; case 0x0D: call(0x0D); break;                     \
    case 0x34: call(0x34); break; case 0x35: call(0x35); break;                     \
    case 0x4A: call(0x4A); break; default: call(0x7F); break;                       \
  }

/* Lengths (la, lb): around both element counts, negative ones and the int
 * limits; random ones mostly in -20..20. */
static const int32_t len_edges[] = { 0, 1, 7, 8, 9, 15, 16, 17, -1, -7, -8, -15, -16, -17,
                                     INT32_MIN, INT32_MAX };
static void
fill_lens(verify_lanes *dst) {
  for (int i = 0; i < 2; i++)
    dst->i32[i] = gen_below(8) ? (int32_t) gen_below(41) - 20 : (int32_t) gen_u64();
}

/* Strings whose elements are often zero (bytes and 16-bit elements), with
 * zero bytes inside nonzero 16-bit elements too. */
static void
fill_string(verify_lanes *dst) {
  gen_fill(GEN_U8, dst, 16);
  for (int i = 0; i < 16; i++)
    if (gen_below(24) == 0) dst->u8[i] = 0;
  if (gen_below(4) == 0) dst->u16[gen_below(8)] = 0;
}

/* The operands are named locals: clang's string compares are macros that
 * take exactly their five (or three) arguments. */
#define E_LOCALS_                                                          \
  __m128i a = _mm_loadu_si128((const __m128i *) in[0].u8);                 \
  __m128i b = _mm_loadu_si128((const __m128i *) in[2].u8);                 \
  int la = in[1].i32[0], lb = in[1].i32[1];
#define L_ARGS_ quarn_mm_loadu_epi8(in[0].u8), in[1].i32[0], quarn_mm_loadu_epi8(in[2].u8), in[1].i32[1]
#define REF_CMPESTRS_(imm) out->i32[0] = _mm_cmpestrs(a, la, b, lb, imm)
#define REF_CMPESTRZ_(imm) out->i32[0] = _mm_cmpestrz(a, la, b, lb, imm)
static void ref_mm_cmpestrs(VERIFY_ARGS) { E_LOCALS_ IMM_SWITCH_(REF_CMPESTRS_) }
static void lib_mm_cmpestrs(VERIFY_ARGS) { out->i32[0] = quarn_mm_cmpestrs(L_ARGS_, (int) in[3].u32[0]); }
static void ref_mm_cmpestrz(VERIFY_ARGS) { E_LOCALS_ IMM_SWITCH_(REF_CMPESTRZ_) }
static void lib_mm_cmpestrz(VERIFY_ARGS) { out->i32[0] = quarn_mm_cmpestrz(L_ARGS_, (int) in[3].u32[0]); }
#undef REF_CMPESTRS_
#undef REF_CMPESTRZ_
#undef E_LOCALS_
#undef L_ARGS_

/* The zero-terminated forms take (a, b, unused, imm8), so the imm8 operand
 * sits at the same index as in the explicit-length forms. */
#define I_LOCALS_                                                          \
  __m128i a = _mm_loadu_si128((const __m128i *) in[0].u8);                 \
  __m128i b = _mm_loadu_si128((const __m128i *) in[1].u8);
#define REF_CMPISTRS_(imm) out->i32[0] = _mm_cmpistrs(a, b, imm)
#define REF_CMPISTRZ_(imm) out->i32[0] = _mm_cmpistrz(a, b, imm)
static void ref_mm_cmpistrs(VERIFY_ARGS) { I_LOCALS_ IMM_SWITCH_(REF_CMPISTRS_) }
static void lib_mm_cmpistrs(VERIFY_ARGS) { out->i32[0] = quarn_mm_cmpistrs(quarn_mm_loadu_epi8(in[0].u8), quarn_mm_loadu_epi8(in[1].u8), (int) in[3].u32[0]); }
static void ref_mm_cmpistrz(VERIFY_ARGS) { I_LOCALS_ IMM_SWITCH_(REF_CMPISTRZ_) }
static void lib_mm_cmpistrz(VERIFY_ARGS) { out->i32[0] = quarn_mm_cmpistrz(quarn_mm_loadu_epi8(in[0].u8), quarn_mm_loadu_epi8(in[1].u8), (int) in[3].u32[0]); }
#undef REF_CMPISTRS_
#undef REF_CMPISTRZ_
#undef I_LOCALS_
#undef IMM_SWITCH_

/* Length magnitudes at or past the element count that the library, by its
 * signed comparison, counts as short. */
static const char *
negative_length(const verify_lanes *in, const verify_lanes *ref, const verify_lanes *lib) {
  int32_t count = (in[3].u32[0] & 1) ? 8 : 16;
  (void) ref;
  (void) lib;
  if (in[1].i32[0] <= -count || in[1].i32[1] <= -count)
    return "a length at or below minus the element count is short (signed compare)";
  return NULL;
}

/* 64-bit lanes whose halves come from a few values, so that high halves
 * tie often and the unsigned order of the low halves decides. */
static void
fill_halves(verify_lanes *dst) {
  static const uint32_t halves[] = { 0, 1, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu };
  for (int i = 0; i < 4; i++)
    dst->u32[i] = gen_below(3) ? halves[gen_below(GEN_ARRAY_LEN(halves))] : (uint32_t) gen_u64();
}
static const int64_t gt_edges[] = { 0, 1, -1, INT64_MIN, INT64_MAX, INT64_C(0x7FFFFFFF),
                                     INT64_C(0x80000000), INT64_C(0xFFFFFFFF), INT64_C(0x100000000),
                                     -INT64_C(0x80000000), -INT64_C(0x80000001) };
static void ref_mm_cmpgt_epi64(VERIFY_ARGS) { _mm_storeu_si128((__m128i *) out, _mm_cmpgt_epi64(_mm_loadu_si128((const __m128i *) in[0].u8), _mm_loadu_si128((const __m128i *) in[1].u8))); }
static void lib_mm_cmpgt_epi64(VERIFY_ARGS) { quarn_mm_storeu_si128(out, quarn_mm_cmpgt_epi64(quarn_mm_loadu_epi64(in[0].u8), quarn_mm_loadu_epi64(in[1].u8))); }

static void ref_mm_crc32_u8(VERIFY_ARGS) { out->u32[0] = _mm_crc32_u8(in[0].u32[0], in[1].u8[0]); }
static void lib_mm_crc32_u8(VERIFY_ARGS) { out->u32[0] = quarn_mm_crc32_u8(in[0].u32[0], in[1].u8[0]); }
static void ref_mm_crc32_u16(VERIFY_ARGS) { out->u32[0] = _mm_crc32_u16(in[0].u32[0], in[1].u16[0]); }
static void lib_mm_crc32_u16(VERIFY_ARGS) { out->u32[0] = quarn_mm_crc32_u16(in[0].u32[0], in[1].u16[0]); }
static void ref_mm_crc32_u32(VERIFY_ARGS) { out->u32[0] = _mm_crc32_u32(in[0].u32[0], in[1].u32[0]); }
static void lib_mm_crc32_u32(VERIFY_ARGS) { out->u32[0] = quarn_mm_crc32_u32(in[0].u32[0], in[1].u32[0]); }
#if defined(__x86_64__)
static void ref_mm_crc32_u64(VERIFY_ARGS) { out->u64[0] = _mm_crc32_u64(in[0].u64[0], in[1].u64[0]); }
#else
/* 32-bit x86 has no 64-bit form: two 32-bit steps, the high half of
 * prevcrc dropped, as the instruction does. */
static void ref_mm_crc32_u64(VERIFY_ARGS) { out->u64[0] = _mm_crc32_u32(_mm_crc32_u32(in[0].u32[0], in[1].u32[0]), in[1].u32[1]); }
#endif
static void lib_mm_crc32_u64(VERIFY_ARGS) { out->u64[0] = quarn_mm_crc32_u64(in[0].u64[0], in[1].u64[0]); }

static const verify_case cases[] = {
  { "mm_cmpestrs", ref_mm_cmpestrs, lib_mm_cmpestrs,
    { VERIFY_IN_FILL(a, U8, 16, fill_string), VERIFY_IN_FILL_EDGES(lens, I32, 2, fill_lens, len_edges),
      VERIFY_IN_FILL(b, U8, 16, fill_string), VERIFY_IN_FILL_EDGES(imm8, U32, 1, fill_imm, imm_edges) },
    VERIFY_OUT(I32, 1), "sse4.2", negative_length },
  { "mm_cmpestrz", ref_mm_cmpestrz, lib_mm_cmpestrz,
    { VERIFY_IN_FILL(a, U8, 16, fill_string), VERIFY_IN_FILL_EDGES(lens, I32, 2, fill_lens, len_edges),
      VERIFY_IN_FILL(b, U8, 16, fill_string), VERIFY_IN_FILL_EDGES(imm8, U32, 1, fill_imm, imm_edges) },
    VERIFY_OUT(I32, 1), "sse4.2", negative_length },
  { "mm_cmpgt_epi64", ref_mm_cmpgt_epi64, lib_mm_cmpgt_epi64,
    { VERIFY_IN_FILL_EDGES(a, I64, 2, fill_halves, gt_edges),
      VERIFY_IN_FILL_EDGES(b, I64, 2, fill_halves, gt_edges) },
    VERIFY_OUT(I64, 2), "sse4.2", NULL },
  { "mm_cmpistrs", ref_mm_cmpistrs, lib_mm_cmpistrs,
    { VERIFY_IN_FILL(a, U8, 16, fill_string), VERIFY_IN_FILL(b, U8, 16, fill_string),
      VERIFY_IN(unused, U8, 1), VERIFY_IN_FILL_EDGES(imm8, U32, 1, fill_imm, imm_edges) },
    VERIFY_OUT(I32, 1), "sse4.2", NULL },
  { "mm_cmpistrz", ref_mm_cmpistrz, lib_mm_cmpistrz,
    { VERIFY_IN_FILL(a, U8, 16, fill_string), VERIFY_IN_FILL(b, U8, 16, fill_string),
      VERIFY_IN(unused, U8, 1), VERIFY_IN_FILL_EDGES(imm8, U32, 1, fill_imm, imm_edges) },
    VERIFY_OUT(I32, 1), "sse4.2", NULL },
  { "mm_crc32_u8", ref_mm_crc32_u8, lib_mm_crc32_u8,
    { VERIFY_IN(crc, U32, 1), VERIFY_IN(v, U8, 1) }, VERIFY_OUT(U32, 1), "sse4.2", NULL },
  { "mm_crc32_u16", ref_mm_crc32_u16, lib_mm_crc32_u16,
    { VERIFY_IN(crc, U32, 1), VERIFY_IN(v, U16, 1) }, VERIFY_OUT(U32, 1), "sse4.2", NULL },
  { "mm_crc32_u32", ref_mm_crc32_u32, lib_mm_crc32_u32,
    { VERIFY_IN(crc, U32, 1), VERIFY_IN(v, U32, 1) }, VERIFY_OUT(U32, 1), "sse4.2", NULL },
  { "mm_crc32_u64", ref_mm_crc32_u64, lib_mm_crc32_u64,
    { VERIFY_IN(crc, U64, 1), VERIFY_IN(v, U64, 1) }, VERIFY_OUT(U64, 1), "sse4.2", NULL },
};

int
main(int argc, char **argv) {
  return verify_main(argc, argv, "x86/sse4.2 " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
