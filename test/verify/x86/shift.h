/* Shared by the lane-shift checks: count operands drawn mostly below the
 * lane width, often at and past it, and edge counts that include values
 * whose low 8 bits are small (256, 0x10000 + 1) and the top of the type. */
#if !defined(QUARN_TEST_VERIFY_X86_SHIFT_H)
#define QUARN_TEST_VERIFY_X86_SHIFT_H

#include <immintrin.h>

#include "quarn/x86/avx512/loadu.h"
#include "quarn/x86/avx512/storeu.h"
#include "test/verify/verify.h"

/* One immediate count, an unsigned int. */
static const uint32_t shift_imm_edges[] = { 0, 1, 7, 15, 16, 17, 31, 32, 33, 63, 64, 65,
                                            171, 172, 255, 256, 257, 32791, 32809, 0x10001,
                                            0x7FFFFFFF, 0x80000000, 0xFFFFFFFF };
GEN_FUNC void shift_fill_imm(verify_lanes *dst) { dst->u32[0] = (uint32_t) gen_count(gen_below(2) ? 16 : 64); }

/* A count vector: low 64 bits the count, high 64 bits anything. */
static const uint64_t shift_vec_edges[] = { 0, 1, 7, 13, 15, 16, 17, 31, 32, 63, 64, 65, 256,
                                            UINT64_C(0x100000001), UINT64_MAX };
GEN_FUNC void
shift_fill_vec(verify_lanes *dst) {
  dst->u64[0] = gen_below(4) == 0 ? gen_u64() : gen_count(gen_below(2) ? 16 : 64);
  dst->u64[1] = gen_u64();
}

/* Per-lane counts of each width. */
#define SHIFT_FILL_LANES_(name, view, width)                                  \
  GEN_FUNC void name(verify_lanes *dst) {                                    \
    for (size_t i = 0; i < 64 / (width / 8); i++)                             \
      dst->view[i] = gen_below(5) == 0 ? gen_u64() : gen_count(width);        \
  }
SHIFT_FILL_LANES_(shift_fill_lanes16, u16, 16)
SHIFT_FILL_LANES_(shift_fill_lanes32, u32, 32)
SHIFT_FILL_LANES_(shift_fill_lanes64, u64, 64)
#undef SHIFT_FILL_LANES_
static const uint16_t shift_lane16_edges[] = { 0, 1, 15, 16, 17, 255, 256, 0x8000, 0xFFFF };
static const uint32_t shift_lane32_edges[] = { 0, 1, 31, 32, 33, 255, 256, 0x80000000, 0xFFFFFFFF };
static const uint64_t shift_lane64_edges[] = { 0, 1, 63, 64, 65, 256, UINT64_C(0x100000000),
                                               UINT64_C(0x8000000000000000), UINT64_MAX };

#endif /* !defined(QUARN_TEST_VERIFY_X86_SHIFT_H) */
