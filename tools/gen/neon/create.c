/* Rows of neon-create-test: vcreate_<t> builds a 64-bit vector from the
 * bits of a uint64_t, run under qemu-aarch64.
 *
 *   tools/gen/gen.sh neon create [test ...]
 *
 * Row: a (uint64_t), r (one lane): the result's 64 bits as uint64_t
 * (through vreinterpret_u64_<t>), its lane for s64 (int64_t) and f64.
 * The first rows are edges: bytes 1..8 from the least significant up, a
 * pair of float NaN patterns (a quiet NaN with a payload below a negative
 * one), the sign bit alone and a double signalling NaN; then random bits. */
#include <arm_neon.h>

#include "tools/gen/rows.h"

static const uint64_t edges[] = {
  UINT64_C(0x0807060504030201), UINT64_C(0x7FC00001FFC00000),
  UINT64_C(0x8000000000000000), UINT64_C(0x7FF0000000000001)
};

static uint64_t
gen_bits(size_t row) {
  return row < GEN_ARRAY_LEN(edges) ? edges[row] : gen_u64();
}

/* Tests whose row holds the bits: r = vreinterpret_u64_<t>(vcreate_<t>(a)). */
#define GEN_CREATE_BITS_(name, CREATE, REINTERPRET)                        \
  static void rows_##name(size_t rows) {                                  \
    for (size_t row = 0; row < rows; row++) {                             \
      volatile uint64_t a = gen_bits(row);                                \
      uint64_t r = vget_lane_u64(REINTERPRET(CREATE(a)), 0);              \
      gen_opaque(&r);                                                     \
      gen_row_begin();                                                    \
      gen_field_mask(a, 64);                                              \
      gen_field_u64(&r, 1);                                               \
      gen_row_end();                                                      \
    }                                                                     \
  }

GEN_CREATE_BITS_(vcreate_s8, vcreate_s8, vreinterpret_u64_s8)
GEN_CREATE_BITS_(vcreate_s16, vcreate_s16, vreinterpret_u64_s16)
GEN_CREATE_BITS_(vcreate_s32, vcreate_s32, vreinterpret_u64_s32)
GEN_CREATE_BITS_(vcreate_u8, vcreate_u8, vreinterpret_u64_u8)
GEN_CREATE_BITS_(vcreate_u16, vcreate_u16, vreinterpret_u64_u16)
GEN_CREATE_BITS_(vcreate_u32, vcreate_u32, vreinterpret_u64_u32)
GEN_CREATE_BITS_(vcreate_u64, vcreate_u64, /* already u64 */)
GEN_CREATE_BITS_(vcreate_f32, vcreate_f32, vreinterpret_u64_f32)
#undef GEN_CREATE_BITS_

static void
rows_vcreate_s64(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    volatile uint64_t a = gen_bits(row);
    int64_t r = vget_lane_s64(vcreate_s64(a), 0);
    gen_opaque(&r);
    gen_row_begin();
    gen_field_mask(a, 64);
    gen_field_i64(&r, 1);
    gen_row_end();
  }
}

static void
rows_vcreate_f64(size_t rows) {
  for (size_t row = 0; row < rows; row++) {
    volatile uint64_t a = gen_bits(row);
    double r = vget_lane_f64(vcreate_f64(a), 0);
    gen_opaque(&r);
    gen_row_begin();
    gen_field_mask(a, 64);
    gen_field_f64(&r, 1);
    gen_row_end();
  }
}

#define GEN_TEST_(name) { #name, rows_##name, NULL }
static const gen_test tests[] = {
  GEN_TEST_(vcreate_s8), GEN_TEST_(vcreate_s16), GEN_TEST_(vcreate_s32),
  GEN_TEST_(vcreate_s64), GEN_TEST_(vcreate_u8), GEN_TEST_(vcreate_u16),
  GEN_TEST_(vcreate_u32), GEN_TEST_(vcreate_u64), GEN_TEST_(vcreate_f32),
  GEN_TEST_(vcreate_f64),
};
#undef GEN_TEST_

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "neon", "create", tests, GEN_ARRAY_LEN(tests));
}
