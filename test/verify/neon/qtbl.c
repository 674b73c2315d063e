/* 16-byte-table lookups against the real instructions: operand t is the
 * table (k vectors back to back), idx the index bytes, drawn mostly in
 * range with the boundaries and bytes past the end mixed in. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/qtbl.h"
#include "test/verify/verify.h"
#include "tools/gen/neon/lookup.h"

/* Index operands: random bytes mostly below the table's size n, and the
 * boundary bytes as edges. */
#define INDEX_OPERAND_(n)                                                   \
  static void fill_index_##n(verify_lanes *dst) {                           \
    for (unsigned i = 0; i < 16; i++) dst->u8[i] = lookup_index(n, 1, i);   \
  }                                                                         \
  static const uint8_t index_edges_##n[] = { n - 1, n, 0, 0x80, 0xFF, n + 1, 0x7F, 1 };
/* Defines fill_index_n and index_edges_n for each table size the rows use: 16, 32, 48 and 64
   bytes, one to four vectors. fill_index_n writes all 16 u8 lanes, though d-form rows load only
   the first 8. For n = 32 the edges are {31, 32, 0, 0x80, 0xFF, 33, 0x7F, 1}. Since n is at most
   64, only n-1, 0 and 1 are in range; n, n+1, 0x7F, 0x80 and 0xFF all fall past the end. */
INDEX_OPERAND_(16)
INDEX_OPERAND_(32)
INDEX_OPERAND_(48)
INDEX_OPERAND_(64)
#undef INDEX_OPERAND_

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

static void ref_vqtbl1_s8(VERIFY_ARGS) { vst1_s8(out->i8, vqtbl1_s8(vld1q_s8(in->i8), vld1_u8(in[1].u8))); }
/* The table comes from operand 0 (in->u8 is in[0].u8) and the indices from operand 1; output lane
   i is table byte idx[i] when idx[i] is below 16 and 0 otherwise, so indices {0, 15, 16, 0xFF}
   give {t[0], t[15], 0, 0}. */
static void ref_vqtbl1_u8(VERIFY_ARGS) { vst1_u8(out->u8, vqtbl1_u8(vld1q_u8(in->u8), vld1_u8(in[1].u8))); }
/* Multi-vector tables are k consecutive 16-byte slices of operand 0 at offsets 0, 16, 32 and 48,
   so table byte j is in->i8[j]: index 20 reads slice 1 lane 4, and with two vectors any index of
   32 or more gives 0. */
static void ref_vqtbl2_s8(VERIFY_ARGS) { vst1_s8(out->i8, vqtbl2_s8((int8x16x2_t) { { vld1q_s8(in->i8 + 0), vld1q_s8(in->i8 + 16) } }, vld1_u8(in[1].u8))); }
static void ref_vqtbl2_u8(VERIFY_ARGS) { vst1_u8(out->u8, vqtbl2_u8((uint8x16x2_t) { { vld1q_u8(in->u8 + 0), vld1q_u8(in->u8 + 16) } }, vld1_u8(in[1].u8))); }
static void ref_vqtbl3_s8(VERIFY_ARGS) { vst1_s8(out->i8, vqtbl3_s8((int8x16x3_t) { { vld1q_s8(in->i8 + 0), vld1q_s8(in->i8 + 16), vld1q_s8(in->i8 + 32) } }, vld1_u8(in[1].u8))); }
static void ref_vqtbl3_u8(VERIFY_ARGS) { vst1_u8(out->u8, vqtbl3_u8((uint8x16x3_t) { { vld1q_u8(in->u8 + 0), vld1q_u8(in->u8 + 16), vld1q_u8(in->u8 + 32) } }, vld1_u8(in[1].u8))); }
/* With four vectors the table is 64 bytes and indices 0 to 63 are valid. */
static void ref_vqtbl4_s8(VERIFY_ARGS) { vst1_s8(out->i8, vqtbl4_s8((int8x16x4_t) { { vld1q_s8(in->i8 + 0), vld1q_s8(in->i8 + 16), vld1q_s8(in->i8 + 32), vld1q_s8(in->i8 + 48) } }, vld1_u8(in[1].u8))); }
static void ref_vqtbl4_u8(VERIFY_ARGS) { vst1_u8(out->u8, vqtbl4_u8((uint8x16x4_t) { { vld1q_u8(in->u8 + 0), vld1q_u8(in->u8 + 16), vld1q_u8(in->u8 + 32), vld1q_u8(in->u8 + 48) } }, vld1_u8(in[1].u8))); }
/* The q forms take sixteen index bytes and produce sixteen results; the table is loaded exactly as
   in the d forms. */
static void ref_vqtbl1q_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vqtbl1q_s8(vld1q_s8(in->i8), vld1q_u8(in[1].u8))); }
static void ref_vqtbl1q_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vqtbl1q_u8(vld1q_u8(in->u8), vld1q_u8(in[1].u8))); }
static void ref_vqtbl2q_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vqtbl2q_s8((int8x16x2_t) { { vld1q_s8(in->i8 + 0), vld1q_s8(in->i8 + 16) } }, vld1q_u8(in[1].u8))); }
static void ref_vqtbl2q_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vqtbl2q_u8((uint8x16x2_t) { { vld1q_u8(in->u8 + 0), vld1q_u8(in->u8 + 16) } }, vld1q_u8(in[1].u8))); }
static void ref_vqtbl3q_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vqtbl3q_s8((int8x16x3_t) { { vld1q_s8(in->i8 + 0), vld1q_s8(in->i8 + 16), vld1q_s8(in->i8 + 32) } }, vld1q_u8(in[1].u8))); }
static void ref_vqtbl3q_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vqtbl3q_u8((uint8x16x3_t) { { vld1q_u8(in->u8 + 0), vld1q_u8(in->u8 + 16), vld1q_u8(in->u8 + 32) } }, vld1q_u8(in[1].u8))); }
static void ref_vqtbl4q_s8(VERIFY_ARGS) { vst1q_s8(out->i8, vqtbl4q_s8((int8x16x4_t) { { vld1q_s8(in->i8 + 0), vld1q_s8(in->i8 + 16), vld1q_s8(in->i8 + 32), vld1q_s8(in->i8 + 48) } }, vld1q_u8(in[1].u8))); }
static void ref_vqtbl4q_u8(VERIFY_ARGS) { vst1q_u8(out->u8, vqtbl4q_u8((uint8x16x4_t) { { vld1q_u8(in->u8 + 0), vld1q_u8(in->u8 + 16), vld1q_u8(in->u8 + 32), vld1q_u8(in->u8 + 48) } }, vld1q_u8(in[1].u8))); }
#endif

/* The lib_ twins read the table from operand 0 and the indices from operand 1, as their ref_ twins
   do. */
static void lib_vqtbl1_s8(VERIFY_ARGS) { quarn_vst1_s8(out->i8, quarn_vqtbl1_s8(quarn_vld1q_s8(in->i8), quarn_vld1_u8(in[1].u8))); }
static void lib_vqtbl1_u8(VERIFY_ARGS) { quarn_vst1_u8(out->u8, quarn_vqtbl1_u8(quarn_vld1q_u8(in->u8), quarn_vld1_u8(in[1].u8))); }
/* val[] is filled in the same slice order as the ref_ brace initialiser; swapping two slices would
   swap which index ranges read them and break agreement with the reference. */
static void lib_vqtbl2_s8(VERIFY_ARGS) {
  quarn_int8x16x2_t t;
  t.val[0] = quarn_vld1q_s8(in->i8 + 0);
  t.val[1] = quarn_vld1q_s8(in->i8 + 16);
  quarn_vst1_s8(out->i8, quarn_vqtbl2_s8(t, quarn_vld1_u8(in[1].u8)));
}
static void lib_vqtbl2_u8(VERIFY_ARGS) {
  quarn_uint8x16x2_t t;
  t.val[0] = quarn_vld1q_u8(in->u8 + 0);
  t.val[1] = quarn_vld1q_u8(in->u8 + 16);
  quarn_vst1_u8(out->u8, quarn_vqtbl2_u8(t, quarn_vld1_u8(in[1].u8)));
}
/* Three slices at offsets 0, 16 and 32 cover indices 0 to 47. */
static void lib_vqtbl3_s8(VERIFY_ARGS) {
  quarn_int8x16x3_t t;
  t.val[0] = quarn_vld1q_s8(in->i8 + 0);
  t.val[1] = quarn_vld1q_s8(in->i8 + 16);
  t.val[2] = quarn_vld1q_s8(in->i8 + 32);
  quarn_vst1_s8(out->i8, quarn_vqtbl3_s8(t, quarn_vld1_u8(in[1].u8)));
}
static void lib_vqtbl3_u8(VERIFY_ARGS) {
  quarn_uint8x16x3_t t;
  t.val[0] = quarn_vld1q_u8(in->u8 + 0);
  t.val[1] = quarn_vld1q_u8(in->u8 + 16);
  t.val[2] = quarn_vld1q_u8(in->u8 + 32);
  quarn_vst1_u8(out->u8, quarn_vqtbl3_u8(t, quarn_vld1_u8(in[1].u8)));
}
/* Four slices at offsets 0, 16, 32 and 48 cover indices 0 to 63. */
static void lib_vqtbl4_s8(VERIFY_ARGS) {
  quarn_int8x16x4_t t;
  t.val[0] = quarn_vld1q_s8(in->i8 + 0);
  t.val[1] = quarn_vld1q_s8(in->i8 + 16);
  t.val[2] = quarn_vld1q_s8(in->i8 + 32);
  t.val[3] = quarn_vld1q_s8(in->i8 + 48);
  quarn_vst1_s8(out->i8, quarn_vqtbl4_s8(t, quarn_vld1_u8(in[1].u8)));
}
static void lib_vqtbl4_u8(VERIFY_ARGS) {
  quarn_uint8x16x4_t t;
  t.val[0] = quarn_vld1q_u8(in->u8 + 0);
  t.val[1] = quarn_vld1q_u8(in->u8 + 16);
  t.val[2] = quarn_vld1q_u8(in->u8 + 32);
  t.val[3] = quarn_vld1q_u8(in->u8 + 48);
  quarn_vst1_u8(out->u8, quarn_vqtbl4_u8(t, quarn_vld1_u8(in[1].u8)));
}
/* The single-vector q forms need no struct and pass one vld1q load as the table. */
static void lib_vqtbl1q_s8(VERIFY_ARGS) { quarn_vst1q_s8(out->i8, quarn_vqtbl1q_s8(quarn_vld1q_s8(in->i8), quarn_vld1q_u8(in[1].u8))); }
static void lib_vqtbl1q_u8(VERIFY_ARGS) { quarn_vst1q_u8(out->u8, quarn_vqtbl1q_u8(quarn_vld1q_u8(in->u8), quarn_vld1q_u8(in[1].u8))); }
static void lib_vqtbl2q_s8(VERIFY_ARGS) {
  quarn_int8x16x2_t t;
  t.val[0] = quarn_vld1q_s8(in->i8 + 0);
  t.val[1] = quarn_vld1q_s8(in->i8 + 16);
  quarn_vst1q_s8(out->i8, quarn_vqtbl2q_s8(t, quarn_vld1q_u8(in[1].u8)));
}
static void lib_vqtbl2q_u8(VERIFY_ARGS) {
  quarn_uint8x16x2_t t;
  t.val[0] = quarn_vld1q_u8(in->u8 + 0);
  t.val[1] = quarn_vld1q_u8(in->u8 + 16);
  quarn_vst1q_u8(out->u8, quarn_vqtbl2q_u8(t, quarn_vld1q_u8(in[1].u8)));
}
static void lib_vqtbl3q_s8(VERIFY_ARGS) {
  quarn_int8x16x3_t t;
  t.val[0] = quarn_vld1q_s8(in->i8 + 0);
  t.val[1] = quarn_vld1q_s8(in->i8 + 16);
  t.val[2] = quarn_vld1q_s8(in->i8 + 32);
  quarn_vst1q_s8(out->i8, quarn_vqtbl3q_s8(t, quarn_vld1q_u8(in[1].u8)));
}
static void lib_vqtbl3q_u8(VERIFY_ARGS) {
  quarn_uint8x16x3_t t;
  t.val[0] = quarn_vld1q_u8(in->u8 + 0);
  t.val[1] = quarn_vld1q_u8(in->u8 + 16);
  t.val[2] = quarn_vld1q_u8(in->u8 + 32);
  quarn_vst1q_u8(out->u8, quarn_vqtbl3q_u8(t, quarn_vld1q_u8(in[1].u8)));
}
static void lib_vqtbl4q_s8(VERIFY_ARGS) {
  quarn_int8x16x4_t t;
  t.val[0] = quarn_vld1q_s8(in->i8 + 0);
  t.val[1] = quarn_vld1q_s8(in->i8 + 16);
  t.val[2] = quarn_vld1q_s8(in->i8 + 32);
  t.val[3] = quarn_vld1q_s8(in->i8 + 48);
  quarn_vst1q_s8(out->i8, quarn_vqtbl4q_s8(t, quarn_vld1q_u8(in[1].u8)));
}
/* Like its ref_ twin, the last case builds a 64-byte unsigned table and takes sixteen indices. */
static void lib_vqtbl4q_u8(VERIFY_ARGS) {
  quarn_uint8x16x4_t t;
  t.val[0] = quarn_vld1q_u8(in->u8 + 0);
  t.val[1] = quarn_vld1q_u8(in->u8 + 16);
  t.val[2] = quarn_vld1q_u8(in->u8 + 32);
  t.val[3] = quarn_vld1q_u8(in->u8 + 48);
  quarn_vst1q_u8(out->u8, quarn_vqtbl4q_u8(t, quarn_vld1q_u8(in[1].u8)));
}

/* In each row t has 16*k lanes, matching the k vld1q loads, and idx is U8 with 8 or 16 lanes built
   from fill_index_n and index_edges_n whose n equals t's byte count, so the boundaries fall at
   this table's end; the output type follows t's signedness, and the indices are always unsigned. */
static const verify_case cases[] = {
  { "vqtbl1_s8", VERIFY_NEON_REF(ref_vqtbl1_s8), lib_vqtbl1_s8, { VERIFY_IN(t, I8, 16), VERIFY_IN_FILL_EDGES(idx, U8, 8, fill_index_16, index_edges_16) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vqtbl1_u8", VERIFY_NEON_REF(ref_vqtbl1_u8), lib_vqtbl1_u8, { VERIFY_IN(t, U8, 16), VERIFY_IN_FILL_EDGES(idx, U8, 8, fill_index_16, index_edges_16) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vqtbl2_s8", VERIFY_NEON_REF(ref_vqtbl2_s8), lib_vqtbl2_s8, { VERIFY_IN(t, I8, 32), VERIFY_IN_FILL_EDGES(idx, U8, 8, fill_index_32, index_edges_32) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vqtbl2_u8", VERIFY_NEON_REF(ref_vqtbl2_u8), lib_vqtbl2_u8, { VERIFY_IN(t, U8, 32), VERIFY_IN_FILL_EDGES(idx, U8, 8, fill_index_32, index_edges_32) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vqtbl3_s8", VERIFY_NEON_REF(ref_vqtbl3_s8), lib_vqtbl3_s8, { VERIFY_IN(t, I8, 48), VERIFY_IN_FILL_EDGES(idx, U8, 8, fill_index_48, index_edges_48) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vqtbl3_u8", VERIFY_NEON_REF(ref_vqtbl3_u8), lib_vqtbl3_u8, { VERIFY_IN(t, U8, 48), VERIFY_IN_FILL_EDGES(idx, U8, 8, fill_index_48, index_edges_48) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vqtbl4_s8", VERIFY_NEON_REF(ref_vqtbl4_s8), lib_vqtbl4_s8, { VERIFY_IN(t, I8, 64), VERIFY_IN_FILL_EDGES(idx, U8, 8, fill_index_64, index_edges_64) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vqtbl4_u8", VERIFY_NEON_REF(ref_vqtbl4_u8), lib_vqtbl4_u8, { VERIFY_IN(t, U8, 64), VERIFY_IN_FILL_EDGES(idx, U8, 8, fill_index_64, index_edges_64) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vqtbl1q_s8", VERIFY_NEON_REF(ref_vqtbl1q_s8), lib_vqtbl1q_s8, { VERIFY_IN(t, I8, 16), VERIFY_IN_FILL_EDGES(idx, U8, 16, fill_index_16, index_edges_16) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vqtbl1q_u8", VERIFY_NEON_REF(ref_vqtbl1q_u8), lib_vqtbl1q_u8, { VERIFY_IN(t, U8, 16), VERIFY_IN_FILL_EDGES(idx, U8, 16, fill_index_16, index_edges_16) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vqtbl2q_s8", VERIFY_NEON_REF(ref_vqtbl2q_s8), lib_vqtbl2q_s8, { VERIFY_IN(t, I8, 32), VERIFY_IN_FILL_EDGES(idx, U8, 16, fill_index_32, index_edges_32) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vqtbl2q_u8", VERIFY_NEON_REF(ref_vqtbl2q_u8), lib_vqtbl2q_u8, { VERIFY_IN(t, U8, 32), VERIFY_IN_FILL_EDGES(idx, U8, 16, fill_index_32, index_edges_32) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vqtbl3q_s8", VERIFY_NEON_REF(ref_vqtbl3q_s8), lib_vqtbl3q_s8, { VERIFY_IN(t, I8, 48), VERIFY_IN_FILL_EDGES(idx, U8, 16, fill_index_48, index_edges_48) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vqtbl3q_u8", VERIFY_NEON_REF(ref_vqtbl3q_u8), lib_vqtbl3q_u8, { VERIFY_IN(t, U8, 48), VERIFY_IN_FILL_EDGES(idx, U8, 16, fill_index_48, index_edges_48) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vqtbl4q_s8", VERIFY_NEON_REF(ref_vqtbl4q_s8), lib_vqtbl4q_s8, { VERIFY_IN(t, I8, 64), VERIFY_IN_FILL_EDGES(idx, U8, 16, fill_index_64, index_edges_64) }, VERIFY_OUT(I8, 16), NULL, NULL },
  { "vqtbl4q_u8", VERIFY_NEON_REF(ref_vqtbl4q_u8), lib_vqtbl4q_u8, { VERIFY_IN(t, U8, 64), VERIFY_IN_FILL_EDGES(idx, U8, 16, fill_index_64, index_edges_64) }, VERIFY_OUT(U8, 16), NULL, NULL },
};

/* Runs every row through verify_main under the "neon/qtbl" label with VERIFY_BUILD appended; its
   result is the exit status. */
int
main(int argc, char **argv) {
  return verify_main(argc, argv, "neon/qtbl " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
