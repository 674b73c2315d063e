/* Leading zero and sign counts of every 8- and 16-bit value and of the
 * ends of every power-of-two run of 32-bit values.  The counts are worked
 * out by hand per run: a value in [2^k, 2^(k+1)) has w - 1 - k leading
 * zeros and 0 has w; for 0 <= v < 2^(w-1) the sign count of v and of ~v is
 * one less (0 and -1 count w - 1).  The x86 forms count through float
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

/* Lane j of call i takes value (i + j) of the list, wrapping around. */
static int
check_lanes(size_t lanes, size_t i, const uint32_t *in, const int *want, const int *got, const char *name) {
  for (size_t j = 0; j < lanes; j++) {
    if (got[j] != want[j]) {
      quarn_test_debug_printf_("%s: lane %zu of call %zu: value 0x%lx counts %d, expected %d\n", name, j, i,
                               QUARN_STATIC_CAST(unsigned long, in[j]), got[j], want[j]);
      return 1;
    }
  }
  return 0;
}

#define LANES_(v, n, i, j) (v)[((i) + (j)) % (n)]

static int
test_quarn_vclz_vcls_8(void) {
  collect(runs8, QUARN_TEST_ARRAY_LEN(runs8), 0xFF, 1);
  for (size_t i = 0; i < all.nv; i++) {
    uint8_t a[16], r[16], h[8];
    uint32_t in[16];
    int want[16], got[16], got64[8];
    for (size_t j = 0; j < 16; j++) {
      in[j] = LANES_(all.v, all.nv, i, j);
      a[j] = QUARN_STATIC_CAST(uint8_t, in[j]);
      want[j] = LANES_(all.zeros, all.nv, i, j);
    }
    quarn_vst1q_u8(r, quarn_vclzq_u8(quarn_vld1q_u8(a)));
    quarn_vst1_u8(h, quarn_vclz_u8(quarn_vld1_u8(a)));
    for (size_t j = 0; j < 16; j++) got[j] = r[j];
    for (size_t j = 0; j < 8; j++) got64[j] = h[j];
    if (check_lanes(16, i, in, want, got, "vclzq_u8") || check_lanes(8, i, in, want, got64, "vclz_u8"))
      return 1;
  }
  for (size_t i = 0; i < all.ns; i++) {
    int8_t a[16], r[16], h[8];
    uint8_t u[16];
    uint32_t in[16];
    int want[16], got[16], got64[8];
    for (size_t j = 0; j < 16; j++) {
      in[j] = LANES_(all.s, all.ns, i, j);
      u[j] = QUARN_STATIC_CAST(uint8_t, in[j]);
      want[j] = LANES_(all.signs, all.ns, i, j);
    }
    memcpy(a, u, sizeof(a));
    quarn_vst1q_s8(r, quarn_vclsq_s8(quarn_vld1q_s8(a)));
    quarn_vst1_s8(h, quarn_vcls_s8(quarn_vld1_s8(a)));
    for (size_t j = 0; j < 16; j++) got[j] = r[j];
    for (size_t j = 0; j < 8; j++) got64[j] = h[j];
    if (check_lanes(16, i, in, want, got, "vclsq_s8") || check_lanes(8, i, in, want, got64, "vcls_s8"))
      return 1;
  }
  return 0;
}

static int
test_quarn_vclz_vcls_16(void) {
  collect(runs16, QUARN_TEST_ARRAY_LEN(runs16), 0xFFFF, 1);
  for (size_t i = 0; i < all.nv; i++) {
    uint16_t a[8], r[8], h[4];
    uint32_t in[8];
    int want[8], got[8], got64[4];
    for (size_t j = 0; j < 8; j++) {
      in[j] = LANES_(all.v, all.nv, i, j);
      a[j] = QUARN_STATIC_CAST(uint16_t, in[j]);
      want[j] = LANES_(all.zeros, all.nv, i, j);
    }
    quarn_vst1q_u16(r, quarn_vclzq_u16(quarn_vld1q_u16(a)));
    quarn_vst1_u16(h, quarn_vclz_u16(quarn_vld1_u16(a)));
    for (size_t j = 0; j < 8; j++) got[j] = r[j];
    for (size_t j = 0; j < 4; j++) got64[j] = h[j];
    if (check_lanes(8, i, in, want, got, "vclzq_u16") || check_lanes(4, i, in, want, got64, "vclz_u16"))
      return 1;
  }
  for (size_t i = 0; i < all.ns; i++) {
    int16_t a[8], r[8], h[4];
    uint16_t u[8];
    uint32_t in[8];
    int want[8], got[8], got64[4];
    for (size_t j = 0; j < 8; j++) {
      in[j] = LANES_(all.s, all.ns, i, j);
      u[j] = QUARN_STATIC_CAST(uint16_t, in[j]);
      want[j] = LANES_(all.signs, all.ns, i, j);
    }
    memcpy(a, u, sizeof(a));
    quarn_vst1q_s16(r, quarn_vclsq_s16(quarn_vld1q_s16(a)));
    quarn_vst1_s16(h, quarn_vcls_s16(quarn_vld1_s16(a)));
    for (size_t j = 0; j < 8; j++) got[j] = r[j];
    for (size_t j = 0; j < 4; j++) got64[j] = h[j];
    if (check_lanes(8, i, in, want, got, "vclsq_s16") || check_lanes(4, i, in, want, got64, "vcls_s16"))
      return 1;
  }
  return 0;
}

static int
test_quarn_vclz_vcls_32(void) {
  collect(runs32, QUARN_TEST_ARRAY_LEN(runs32), UINT32_C(0xFFFFFFFF), 0);
  for (size_t i = 0; i < all.nv; i++) {
    uint32_t a[4], r[4], h[2];
    int want[4], got[4], got64[2];
    for (size_t j = 0; j < 4; j++) {
      a[j] = LANES_(all.v, all.nv, i, j);
      want[j] = LANES_(all.zeros, all.nv, i, j);
    }
    quarn_vst1q_u32(r, quarn_vclzq_u32(quarn_vld1q_u32(a)));
    quarn_vst1_u32(h, quarn_vclz_u32(quarn_vld1_u32(a)));
    for (size_t j = 0; j < 4; j++) got[j] = QUARN_STATIC_CAST(int, r[j]);
    for (size_t j = 0; j < 2; j++) got64[j] = QUARN_STATIC_CAST(int, h[j]);
    if (check_lanes(4, i, a, want, got, "vclzq_u32") || check_lanes(2, i, a, want, got64, "vclz_u32"))
      return 1;
  }
  for (size_t i = 0; i < all.ns; i++) {
    uint32_t in[4];
    int32_t a[4], r[4], h[2];
    int want[4], got[4], got64[2];
    for (size_t j = 0; j < 4; j++) {
      in[j] = LANES_(all.s, all.ns, i, j);
      memcpy(&a[j], &in[j], sizeof(a[j]));
      want[j] = LANES_(all.signs, all.ns, i, j);
    }
    quarn_vst1q_s32(r, quarn_vclsq_s32(quarn_vld1q_s32(a)));
    quarn_vst1_s32(h, quarn_vcls_s32(quarn_vld1_s32(a)));
    for (size_t j = 0; j < 4; j++) got[j] = r[j];
    for (size_t j = 0; j < 2; j++) got64[j] = h[j];
    if (check_lanes(4, i, in, want, got, "vclsq_s32") || check_lanes(2, i, in, want, got64, "vcls_s32"))
      return 1;
  }
  return 0;
}

#undef LANES_
#undef MAX_VALUES_

static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vclz_vcls_8, "vclz vcls every 8-bit value" },
  { test_quarn_vclz_vcls_16, "vclz vcls every 16-bit value" },
  { test_quarn_vclz_vcls_32, "vclz vcls 32-bit run ends" },
};

#include "test/arm/neon/test-neon-footer.h"
