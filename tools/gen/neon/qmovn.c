/* Rows of vqmovn_<t>: a in wide lanes, the result r in narrow lanes; the
 * edge rows hold values at and past the narrow limits.
 *
 *   tools/gen/gen.sh neon qmovn [test ...] [--seed N] [--rows N] */
#include <arm_neon.h>

#include "tools/gen/neon/lanewise.h"

/* vld1q_s16 reads 8 int16 lanes (16 bytes) from a, vqmovn_s16 clamps each lane to int8, and
   vst1_s8 writes 8 bytes to r. For example, 300 becomes 127, -200 becomes -128 and 100 stays 100. */
static void
op_vqmovn_s16(const void *a, const void *b, void *r) {
  (void) b;
  vst1_s8(r, vqmovn_s16(vld1q_s16(a)));
}

static void
rows_vqmovn_s16(size_t rows) {
  /* Input and output both count 8 lanes, but of 16 and 8 bits, so a spans 16 bytes and r spans 8. */
  const lw_field in[] = { { GEN_I16, 8 } }, out = { GEN_I8, 8 };
  lw_rows(rows, in, 1, out, 0, op_vqmovn_s16);
}

static void
op_vqmovn_s32(const void *a, const void *b, void *r) {
  (void) b;
  vst1_s16(r, vqmovn_s32(vld1q_s32(a)));
}

static void
rows_vqmovn_s32(size_t rows) {
  const lw_field in[] = { { GEN_I32, 4 } }, out = { GEN_I16, 4 };
  lw_rows(rows, in, 1, out, 0, op_vqmovn_s32);
}

/* Two int64 lanes narrow to two int32 lanes; for example, 2^32 becomes 2147483647. */
static void
op_vqmovn_s64(const void *a, const void *b, void *r) {
  (void) b;
  vst1_s32(r, vqmovn_s64(vld1q_s64(a)));
}

static void
rows_vqmovn_s64(size_t rows) {
  const lw_field in[] = { { GEN_I64, 2 } }, out = { GEN_I32, 2 };
  lw_rows(rows, in, 1, out, 0, op_vqmovn_s64);
}

/* Unsigned narrowing clamps only at the top: 256 and 65535 both become 255. */
static void
op_vqmovn_u16(const void *a, const void *b, void *r) {
  (void) b;
  vst1_u8(r, vqmovn_u16(vld1q_u16(a)));
}

static void
rows_vqmovn_u16(size_t rows) {
  const lw_field in[] = { { GEN_U16, 8 } }, out = { GEN_U8, 8 };
  lw_rows(rows, in, 1, out, 0, op_vqmovn_u16);
}

static void
op_vqmovn_u32(const void *a, const void *b, void *r) {
  (void) b;
  vst1_u16(r, vqmovn_u32(vld1q_u32(a)));
}

static void
rows_vqmovn_u32(size_t rows) {
  const lw_field in[] = { { GEN_U32, 4 } }, out = { GEN_U16, 4 };
  lw_rows(rows, in, 1, out, 0, op_vqmovn_u32);
}

static void
op_vqmovn_u64(const void *a, const void *b, void *r) {
  (void) b;
  vst1_u32(r, vqmovn_u64(vld1q_u64(a)));
}

static void
rows_vqmovn_u64(size_t rows) {
  const lw_field in[] = { { GEN_U64, 2 } }, out = { GEN_U32, 2 };
  /* For u64, 2^32 becomes 4294967295 and 5 stays 5. */
  lw_rows(rows, in, 1, out, 0, op_vqmovn_u64);
}

/* Six tests, one per signed and unsigned input width. */
static const gen_test tests[] = {
  { "vqmovn_s16", rows_vqmovn_s16, NULL },
  { "vqmovn_s32", rows_vqmovn_s32, NULL },
  { "vqmovn_s64", rows_vqmovn_s64, NULL },
  { "vqmovn_u16", rows_vqmovn_u16, NULL },
  { "vqmovn_u32", rows_vqmovn_u32, NULL },
  { "vqmovn_u64", rows_vqmovn_u64, NULL },
};

int
main(int argc, char **argv) {
  /* The strings "neon" and "qmovn" match the gen.sh command in the header. */
  return gen_main(argc, argv, "neon", "qmovn", tests, GEN_ARRAY_LEN(tests));
}
