/* 8-byte-table lookups with a fallback against the real instructions:
 * operand a is the fallback, b the table (k vectors back to back), c the
 * index bytes, drawn mostly in range with the boundaries and bytes past the
 * end mixed in. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/tbx.h"
#include "test/verify/verify.h"
#include "tools/gen/neon/lookup.h"

/* Index operands: random bytes mostly below the table's size n, and the
 * boundary bytes as edges. */
#define INDEX_OPERAND_(n)                                                   \
  static void fill_index_##n(verify_lanes *dst) {                           \
    for (unsigned i = 0; i < 16; i++) dst->u8[i] = lookup_index(n, 1, i);   \
  }                                                                         \
  static const uint8_t index_edges_##n[] = { n - 1, n, 0, 0x80, 0xFF, n + 1, 0x7F, 1 };
/* Each expansion defines fill_index_N, which fills 16 index bytes with lookup_index(N, 1, i), and
   index_edges_N. For N = 8 the edges are 7, 8, 0, 0x80, 0xFF, 9, 0x7F and 1, all within a byte
   since the largest N + 1 is 33. An index at or past N selects no table byte, so that lane keeps
   the fallback from a. Only the first 8 filled bytes reach the 64-bit index load. */
INDEX_OPERAND_(8)
INDEX_OPERAND_(16)
INDEX_OPERAND_(24)
INDEX_OPERAND_(32)
#undef INDEX_OPERAND_

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

static void ref_vtbx1_s8(VERIFY_ARGS) { vst1_s8(out->i8, vtbx1_s8(vld1_s8(in[0].i8), vld1_s8(in[1].i8), vld1_s8(in[2].i8))); }
/* The fallback a, the table b and the indices c are each one 8-byte load, and the result is stored
   from out[0] with no offset, filling the eight-lane output. */
static void ref_vtbx1_u8(VERIFY_ARGS) { vst1_u8(out->u8, vtbx1_u8(vld1_u8(in[0].u8), vld1_u8(in[1].u8), vld1_u8(in[2].u8))); }
/* Two-register table: val[0] holds bytes 0 to 7 of in[1] and val[1] holds bytes 8 to 15. So index
   10 selects in[1].u8[10], and indices of 16 and up leave a's lane in place. */
static void ref_vtbx2_s8(VERIFY_ARGS) { vst1_s8(out->i8, vtbx2_s8(vld1_s8(in[0].i8), (int8x8x2_t) { { vld1_s8(in[1].i8 + 0), vld1_s8(in[1].i8 + 8) } }, vld1_s8(in[2].i8))); }
static void ref_vtbx2_u8(VERIFY_ARGS) { vst1_u8(out->u8, vtbx2_u8(vld1_u8(in[0].u8), (uint8x8x2_t) { { vld1_u8(in[1].u8 + 0), vld1_u8(in[1].u8 + 8) } }, vld1_u8(in[2].u8))); }
/* Three registers cover bytes 0 to 23 of b, which is why the case sizes b at 24 elements. */
static void ref_vtbx3_s8(VERIFY_ARGS) { vst1_s8(out->i8, vtbx3_s8(vld1_s8(in[0].i8), (int8x8x3_t) { { vld1_s8(in[1].i8 + 0), vld1_s8(in[1].i8 + 8), vld1_s8(in[1].i8 + 16) } }, vld1_s8(in[2].i8))); }
static void ref_vtbx3_u8(VERIFY_ARGS) { vst1_u8(out->u8, vtbx3_u8(vld1_u8(in[0].u8), (uint8x8x3_t) { { vld1_u8(in[1].u8 + 0), vld1_u8(in[1].u8 + 8), vld1_u8(in[1].u8 + 16) } }, vld1_u8(in[2].u8))); }
/* Four registers span all 32 table bytes. Edge 31 is the last valid index, and 32 and 33 must fall
   back to a. */
static void ref_vtbx4_s8(VERIFY_ARGS) { vst1_s8(out->i8, vtbx4_s8(vld1_s8(in[0].i8), (int8x8x4_t) { { vld1_s8(in[1].i8 + 0), vld1_s8(in[1].i8 + 8), vld1_s8(in[1].i8 + 16), vld1_s8(in[1].i8 + 24) } }, vld1_s8(in[2].i8))); }
static void ref_vtbx4_u8(VERIFY_ARGS) { vst1_u8(out->u8, vtbx4_u8(vld1_u8(in[0].u8), (uint8x8x4_t) { { vld1_u8(in[1].u8 + 0), vld1_u8(in[1].u8 + 8), vld1_u8(in[1].u8 + 16), vld1_u8(in[1].u8 + 24) } }, vld1_u8(in[2].u8))); }
#endif

/* Library counterpart with the same operand layout; loads and stores also go through the library. */
static void lib_vtbx1_s8(VERIFY_ARGS) { quarn_vst1_s8(out->i8, quarn_vtbx1_s8(quarn_vld1_s8(in[0].i8), quarn_vld1_s8(in[1].i8), quarn_vld1_s8(in[2].i8))); }
static void lib_vtbx1_u8(VERIFY_ARGS) { quarn_vst1_u8(out->u8, quarn_vtbx1_u8(quarn_vld1_u8(in[0].u8), quarn_vld1_u8(in[1].u8), quarn_vld1_u8(in[2].u8))); }
/* The table struct is filled field by field. val[k] must come from offset 8*k of in[1], in the
   reference's order, or each index would map to a different byte. */
static void lib_vtbx2_s8(VERIFY_ARGS) {
  quarn_int8x8x2_t t;
  t.val[0] = quarn_vld1_s8(in[1].i8 + 0);
  t.val[1] = quarn_vld1_s8(in[1].i8 + 8);
  quarn_vst1_s8(out->i8, quarn_vtbx2_s8(quarn_vld1_s8(in[0].i8), t, quarn_vld1_s8(in[2].i8)));
}
static void lib_vtbx2_u8(VERIFY_ARGS) {
  quarn_uint8x8x2_t t;
  t.val[0] = quarn_vld1_u8(in[1].u8 + 0);
  t.val[1] = quarn_vld1_u8(in[1].u8 + 8);
  quarn_vst1_u8(out->u8, quarn_vtbx2_u8(quarn_vld1_u8(in[0].u8), t, quarn_vld1_u8(in[2].u8)));
}
/* The third register starts at byte 16, so index 17 reads in[1].i8[17] as it does in the
   reference. */
static void lib_vtbx3_s8(VERIFY_ARGS) {
  quarn_int8x8x3_t t;
  t.val[0] = quarn_vld1_s8(in[1].i8 + 0);
  t.val[1] = quarn_vld1_s8(in[1].i8 + 8);
  t.val[2] = quarn_vld1_s8(in[1].i8 + 16);
  quarn_vst1_s8(out->i8, quarn_vtbx3_s8(quarn_vld1_s8(in[0].i8), t, quarn_vld1_s8(in[2].i8)));
}
static void lib_vtbx3_u8(VERIFY_ARGS) {
  quarn_uint8x8x3_t t;
  t.val[0] = quarn_vld1_u8(in[1].u8 + 0);
  t.val[1] = quarn_vld1_u8(in[1].u8 + 8);
  t.val[2] = quarn_vld1_u8(in[1].u8 + 16);
  quarn_vst1_u8(out->u8, quarn_vtbx3_u8(quarn_vld1_u8(in[0].u8), t, quarn_vld1_u8(in[2].u8)));
}
/* All four registers are filled before the lookup, since any index byte below 32 may select any of
   them. */
static void lib_vtbx4_s8(VERIFY_ARGS) {
  quarn_int8x8x4_t t;
  t.val[0] = quarn_vld1_s8(in[1].i8 + 0);
  t.val[1] = quarn_vld1_s8(in[1].i8 + 8);
  t.val[2] = quarn_vld1_s8(in[1].i8 + 16);
  t.val[3] = quarn_vld1_s8(in[1].i8 + 24);
  quarn_vst1_s8(out->i8, quarn_vtbx4_s8(quarn_vld1_s8(in[0].i8), t, quarn_vld1_s8(in[2].i8)));
}
static void lib_vtbx4_u8(VERIFY_ARGS) {
  quarn_uint8x8x4_t t;
  t.val[0] = quarn_vld1_u8(in[1].u8 + 0);
  t.val[1] = quarn_vld1_u8(in[1].u8 + 8);
  t.val[2] = quarn_vld1_u8(in[1].u8 + 16);
  t.val[3] = quarn_vld1_u8(in[1].u8 + 24);
  quarn_vst1_u8(out->u8, quarn_vtbx4_u8(quarn_vld1_u8(in[0].u8), t, quarn_vld1_u8(in[2].u8)));
}

/* For vtbxk the table operand b is 8*k bytes, and the index operand uses the fill and edges for
   that size, e.g. vtbx3 pairs 24 table bytes with fill_index_24. Indices are generated as U8 even
   for the signed variants, which read the same bytes back through .i8. */
static const verify_case cases[] = {
  { "vtbx1_s8", VERIFY_NEON_REF(ref_vtbx1_s8), lib_vtbx1_s8, { VERIFY_IN(a, I8, 8), VERIFY_IN(b, I8, 8), VERIFY_IN_FILL_EDGES(c, U8, 8, fill_index_8, index_edges_8) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vtbx1_u8", VERIFY_NEON_REF(ref_vtbx1_u8), lib_vtbx1_u8, { VERIFY_IN(a, U8, 8), VERIFY_IN(b, U8, 8), VERIFY_IN_FILL_EDGES(c, U8, 8, fill_index_8, index_edges_8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vtbx2_s8", VERIFY_NEON_REF(ref_vtbx2_s8), lib_vtbx2_s8, { VERIFY_IN(a, I8, 8), VERIFY_IN(b, I8, 16), VERIFY_IN_FILL_EDGES(c, U8, 8, fill_index_16, index_edges_16) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vtbx2_u8", VERIFY_NEON_REF(ref_vtbx2_u8), lib_vtbx2_u8, { VERIFY_IN(a, U8, 8), VERIFY_IN(b, U8, 16), VERIFY_IN_FILL_EDGES(c, U8, 8, fill_index_16, index_edges_16) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vtbx3_s8", VERIFY_NEON_REF(ref_vtbx3_s8), lib_vtbx3_s8, { VERIFY_IN(a, I8, 8), VERIFY_IN(b, I8, 24), VERIFY_IN_FILL_EDGES(c, U8, 8, fill_index_24, index_edges_24) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vtbx3_u8", VERIFY_NEON_REF(ref_vtbx3_u8), lib_vtbx3_u8, { VERIFY_IN(a, U8, 8), VERIFY_IN(b, U8, 24), VERIFY_IN_FILL_EDGES(c, U8, 8, fill_index_24, index_edges_24) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vtbx4_s8", VERIFY_NEON_REF(ref_vtbx4_s8), lib_vtbx4_s8, { VERIFY_IN(a, I8, 8), VERIFY_IN(b, I8, 32), VERIFY_IN_FILL_EDGES(c, U8, 8, fill_index_32, index_edges_32) }, VERIFY_OUT(I8, 8), NULL, NULL },
  { "vtbx4_u8", VERIFY_NEON_REF(ref_vtbx4_u8), lib_vtbx4_u8, { VERIFY_IN(a, U8, 8), VERIFY_IN(b, U8, 32), VERIFY_IN_FILL_EDGES(c, U8, 8, fill_index_32, index_edges_32) }, VERIFY_OUT(U8, 8), NULL, NULL },
};

/* Entry point: runs the table through verify_main and returns its result as the exit status. */
int
main(int argc, char **argv) {
  /* The suite label joins "neon/tbx " with VERIFY_BUILD by literal concatenation. */
  return verify_main(argc, argv, "neon/tbx " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
