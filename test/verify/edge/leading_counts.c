/* Leading zero and sign counts of every 8- and 16-bit value and of the
 * ends of every power-of-two run of 32-bit values.  The counts are worked
 * out by hand per run: a value in [2^k, 2^(k+1)) has w - 1 - k leading
 * zeros and 0 has w; for 0 <= v < 2^(w-1) the sign count of v and of ~v is
 * one less than that zero count (0 and -1 count w - 1).  The x86 forms count through float
 * exponents, nibble tables and saturating steps, whose faults sit at the
 * ends of a run (a conversion that rounds 2^(k+1) - 1 up) or at single
 * values (a table entry): the 8- and 16-bit runs are taken whole, the
 * 32-bit ones at both ends, next to them and in the middle.  Every build
 * runs this, also those that replay no recorded instructions.
 *
 * Inputs reach the calls through a volatile copy, so nothing is folded. */
#include "quarn/arm/neon/cls.h"
#include "quarn/arm/neon/clz.h"
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "test/arm/neon/test-neon.h"

typedef struct {
  uint32_t first, last;
  int zeros;
} run;

static const run runs8[] = {
  { 0, 0, 8 }, { 1, 1, 7 }, { 2, 3, 6 }, { 4, 7, 5 }, { 8, 15, 4 },
  { 16, 31, 3 }, { 32, 63, 2 }, { 64, 127, 1 }, { 128, 255, 0 },
};

static const run runs16[] = {
  { 0, 0, 16 }, { 1, 1, 15 }, { 2, 3, 14 }, { 4, 7, 13 }, { 8, 15, 12 },
  { 16, 31, 11 }, { 32, 63, 10 }, { 64, 127, 9 }, { 128, 255, 8 },
  { 256, 511, 7 }, { 512, 1023, 6 }, { 1024, 2047, 5 }, { 2048, 4095, 4 },
  { 4096, 8191, 3 }, { 8192, 16383, 2 }, { 16384, 32767, 1 }, { 32768, 65535, 0 },
};

static const run runs32[] = {
  { 0, 0, 32 }, { 1, 1, 31 }, { 2, 3, 30 }, { 4, 7, 29 }, { 8, 15, 28 },
  { 16, 31, 27 }, { 32, 63, 26 }, { 64, 127, 25 }, { 128, 255, 24 },
  { 256, 511, 23 }, { 512, 1023, 22 }, { 1024, 2047, 21 }, { 2048, 4095, 20 },
  { 4096, 8191, 19 }, { 8192, 16383, 18 }, { 16384, 32767, 17 },
  { 32768, 65535, 16 }, { 65536, 131071, 15 }, { 131072, 262143, 14 },
  { 262144, 524287, 13 }, { 524288, 1048575, 12 }, { 1048576, 2097151, 11 },
  { 2097152, 4194303, 10 }, { 4194304, 8388607, 9 }, { 8388608, 16777215, 8 },
  { 16777216, 33554431, 7 }, { 33554432, 67108863, 6 },
  { 67108864, 134217727, 5 }, { 134217728, 268435455, 4 },
  { 268435456, 536870911, 3 }, { 536870912, 1073741823, 2 },
  { UINT32_C(1073741824), UINT32_C(2147483647), 1 },
  { UINT32_C(2147483648), UINT32_C(4294967295), 0 },
};

#define MAX_VALUES_ 65536

/* The values to count and their counts: zero counts in v/zeros, sign
 * counts in s/signs (each value below 2^(w-1) and its complement). */
typedef struct {
  uint32_t v[MAX_VALUES_], s[MAX_VALUES_];
  int zeros[MAX_VALUES_], signs[MAX_VALUES_];
  size_t nv, ns;
} cases;

static cases all;

static void
add_value(uint32_t x, int zeros, uint32_t mask) {
  volatile uint32_t box = x;
  all.v[all.nv] = box;
  all.zeros[all.nv++] = zeros;
  if (zeros > 0) {
    all.s[all.ns] = box;
    all.signs[all.ns++] = zeros - 1;
    all.s[all.ns] = ~box & mask;
    all.signs[all.ns++] = zeros - 1;
  }
}

static void
collect(const run *runs, size_t n, uint32_t mask, int whole) {
  all.nv = all.ns = 0;
  for (size_t i = 0; i < n; i++) {
    const run r = runs[i];
    if (whole) {
      for (uint32_t x = r.first;; x++) {
        add_value(x, r.zeros, mask);
        if (x == r.last) break;
      }
    } else {
      const uint32_t at[5] = { r.first, r.first + (r.first < r.last), r.first + (r.last - r.first) / 2,
                               r.last - (r.first < r.last), r.last };
      for (int k = 0; k < 5; k++) add_value(at[k], r.zeros, mask);
    }
  }
}

/* One call of the 128-bit form and one of the 64-bit form on the first
 * half of the same lanes, the results as int. */
#define DEFINE_COUNT_(name, T, U, n, fq, fd, ldq, ld, stq, st)      \
  static void                                                        \
  name(const uint32_t *in, int *q, int *d) {                         \
    U u[n];                                                          \
    T a[n], r[n], h[n / 2];                                          \
    for (size_t j = 0; j < n; j++) u[j] = QUARN_STATIC_CAST(U, in[j]); \
    memcpy(a, u, sizeof(a));                                         \
    stq(r, fq(ldq(a)));                                              \
    st(h, fd(ld(a)));                                                \
    for (size_t j = 0; j < n; j++) q[j] = QUARN_STATIC_CAST(int, r[j]); \
    for (size_t j = 0; j < n / 2; j++) d[j] = QUARN_STATIC_CAST(int, h[j]); \
  }
DEFINE_COUNT_(count_clz8, uint8_t, uint8_t, 16, quarn_vclzq_u8, quarn_vclz_u8, quarn_vld1q_u8, quarn_vld1_u8, quarn_vst1q_u8, quarn_vst1_u8)
DEFINE_COUNT_(count_cls8, int8_t, uint8_t, 16, quarn_vclsq_s8, quarn_vcls_s8, quarn_vld1q_s8, quarn_vld1_s8, quarn_vst1q_s8, quarn_vst1_s8)
DEFINE_COUNT_(count_clz16, uint16_t, uint16_t, 8, quarn_vclzq_u16, quarn_vclz_u16, quarn_vld1q_u16, quarn_vld1_u16, quarn_vst1q_u16, quarn_vst1_u16)
DEFINE_COUNT_(count_cls16, int16_t, uint16_t, 8, quarn_vclsq_s16, quarn_vcls_s16, quarn_vld1q_s16, quarn_vld1_s16, quarn_vst1q_s16, quarn_vst1_s16)
DEFINE_COUNT_(count_clz32, uint32_t, uint32_t, 4, quarn_vclzq_u32, quarn_vclz_u32, quarn_vld1q_u32, quarn_vld1_u32, quarn_vst1q_u32, quarn_vst1_u32)
DEFINE_COUNT_(count_cls32, int32_t, uint32_t, 4, quarn_vclsq_s32, quarn_vcls_s32, quarn_vld1q_s32, quarn_vld1_s32, quarn_vst1q_s32, quarn_vst1_s32)
#undef DEFINE_COUNT_

static int
check_lanes(size_t lanes, size_t i, const uint32_t *in, const int *want, const int *got, const char *name,
            const char *form) {
  for (size_t j = 0; j < lanes; j++) {
    if (got[j] != want[j]) {
      quarn_test_debug_printf_("%s (%s): lane %zu of call %zu: value 0x%lx counts %d, expected %d\n", name, form,
                               j, i, QUARN_STATIC_CAST(unsigned long, in[j]), got[j], want[j]);
      return 1;
    }
  }
  return 0;
}

/* Lane j of call i takes value i + j of the list, wrapping around, so
 * every value passes through every lane. */
static int
check_counts(const uint32_t *v, const int *want, size_t n, size_t lanes,
             void (*count)(const uint32_t *, int *, int *), const char *name) {
  for (size_t i = 0; i < n; i++) {
    uint32_t in[16];
    int w[16], q[16], d[8];
    for (size_t j = 0; j < lanes; j++) {
      in[j] = v[(i + j) % n];
      w[j] = want[(i + j) % n];
    }
    count(in, q, d);
    if (check_lanes(lanes, i, in, w, q, name, "128-bit") || check_lanes(lanes / 2, i, in, w, d, name, "64-bit"))
      return 1;
  }
  return 0;
}

static int
test_quarn_vclz_vcls_8(void) {
  collect(runs8, QUARN_TEST_ARRAY_LEN(runs8), 0xFF, 1);
  return check_counts(all.v, all.zeros, all.nv, 16, count_clz8, "vclz_u8") ||
         check_counts(all.s, all.signs, all.ns, 16, count_cls8, "vcls_s8");
}

static int
test_quarn_vclz_vcls_16(void) {
  collect(runs16, QUARN_TEST_ARRAY_LEN(runs16), 0xFFFF, 1);
  return check_counts(all.v, all.zeros, all.nv, 8, count_clz16, "vclz_u16") ||
         check_counts(all.s, all.signs, all.ns, 8, count_cls16, "vcls_s16");
}

static int
test_quarn_vclz_vcls_32(void) {
  collect(runs32, QUARN_TEST_ARRAY_LEN(runs32), UINT32_C(0xFFFFFFFF), 0);
  return check_counts(all.v, all.zeros, all.nv, 4, count_clz32, "vclz_u32") ||
         check_counts(all.s, all.signs, all.ns, 4, count_cls32, "vcls_s32");
}

#undef MAX_VALUES_

static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vclz_vcls_8, "vclz vcls every 8-bit value" },
  { test_quarn_vclz_vcls_16, "vclz vcls every 16-bit value" },
  { test_quarn_vclz_vcls_32, "vclz vcls 32-bit run ends" },
};

#include "test/arm/neon/test-neon-footer.h"
