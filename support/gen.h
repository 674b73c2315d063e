/* What the row generators, the differential checks and the benchmarks
 * share: lane kinds, a seeded random source, the edge values of each lane
 * type, C literals of lanes and the CPU feature checks.
 *
 * Inputs come from a seeded generator (same seed, same values, on every
 * host) mixed with the edge values of each lane type.  Lanes print as
 * literals that compile as C99 and C++11:
 *   - 64-bit lanes as INT64_C(...) / UINT64_C(...), type limits by name
 *     (INT8_MIN, UINT16_MAX ...), so -128 never appears as 0x80;
 *   - floats as the shortest decimal that reads back to the same bits
 *     (never a hexadecimal float), NaN and infinities as NAN, -NAN,
 *     INFINITY, -INFINITY;
 *   - masks in hex with the exact-width macro (UINT16_C(0x00ff)).
 * tools/gen/selftest/literals.c reads every form back, as C and C++, on
 * each host.  Code that runs an instruction passes its inputs through
 * gen_opaque(), so the compiler cannot fold it away.
 *
 * This header is for the tools, the checks and the benchmarks only; the
 * library never includes it. */
#if !defined(QUARN_SUPPORT_GEN_H)
#define QUARN_SUPPORT_GEN_H

#include <float.h>
#include <inttypes.h>
#include <math.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define GEN_FUNC static __attribute__((__unused__))
#define GEN_ARRAY_LEN(a) (sizeof(a) / sizeof((a)[0]))

/* Hides a buffer's contents from the optimiser: after this the compiler
 * must assume the memory at p changed, so nothing computed from it can be
 * folded at compile time. */
#define gen_opaque(p) __asm__ __volatile__("" : : "r"(p) : "memory")

/* ---- lane kinds --------------------------------------------------------- */

/* Lanes of every type, and masks (unsigned, printed in hex with their
 * exact-width macro). */
typedef enum {
  GEN_I8, GEN_I16, GEN_I32, GEN_I64,
  GEN_U8, GEN_U16, GEN_U32, GEN_U64,
  GEN_F32, GEN_F64,
  GEN_M8, GEN_M16, GEN_M32, GEN_M64
} gen_kind;

GEN_FUNC size_t
gen_kind_size(gen_kind k) {
  static const size_t sizes[] = { 1, 2, 4, 8, 1, 2, 4, 8, 4, 8, 1, 2, 4, 8 };
  return sizes[k];
}

GEN_FUNC const char *
gen_kind_name(gen_kind k) {
  static const char *const names[] = { "i8", "i16", "i32", "i64", "u8", "u16",
                                       "u32", "u64", "f32", "f64", "mask8",
                                       "mask16", "mask32", "mask64" };
  return names[k];
}

/* ---- seeded random numbers (splitmix64) --------------------------------- */

static uint64_t gen_state_ = 1;

GEN_FUNC void
gen_seed(uint64_t seed) {
  gen_state_ = seed;
}

GEN_FUNC uint64_t
gen_u64(void) {
  uint64_t z = (gen_state_ += UINT64_C(0x9E3779B97F4A7C15));
  z = (z ^ (z >> 30)) * UINT64_C(0xBF58476D1CE4E5B9);
  z = (z ^ (z >> 27)) * UINT64_C(0x94D049BB133111EB);
  return z ^ (z >> 31);
}

/* 0 .. n-1 (n > 0); the bias of the modulo is irrelevant here. */
GEN_FUNC uint64_t
gen_below(uint64_t n) {
  return gen_u64() % n;
}

/* ---- edge values -------------------------------------------------------- */

static const int8_t gen_edges_i8[] = {
  0, -1, 1, INT8_MIN, INT8_MAX, INT8_MIN + 1, INT8_MAX - 1, 64, -64, 2, -2
};
static const int16_t gen_edges_i16[] = {
  0, -1, 1, INT16_MIN, INT16_MAX, INT16_MIN + 1, INT16_MAX - 1, 128, -128,
  255, 256, -129, 16384, -16384
};
static const int32_t gen_edges_i32[] = {
  0, -1, 1, INT32_MIN, INT32_MAX, INT32_MIN + 1, INT32_MAX - 1, 128, -128,
  32767, 32768, -32768, -32769, 65535, 65536, 1073741824, -1073741824
};
static const int64_t gen_edges_i64[] = {
  0, -1, 1, INT64_MIN, INT64_MAX, INT64_MIN + 1, INT64_MAX - 1,
  INT32_MAX, (int64_t) INT32_MAX + 1, INT32_MIN, (int64_t) INT32_MIN - 1,
  UINT32_MAX, (int64_t) UINT32_MAX + 1, INT64_C(4611686018427387904)
};
static const uint8_t gen_edges_u8[] = {
  0, 1, 2, UINT8_MAX, UINT8_MAX - 1, 127, 128, 129, 64, 15, 16
};
static const uint16_t gen_edges_u16[] = {
  0, 1, 2, UINT16_MAX, UINT16_MAX - 1, 127, 128, 255, 256, 32767, 32768, 32769
};
static const uint32_t gen_edges_u32[] = {
  0, 1, 2, UINT32_MAX, UINT32_MAX - 1, 255, 256, 65535, 65536, 0x7FFFFFFFu,
  0x80000000u, 0x80000001u, 31, 32, 33
};
static const uint64_t gen_edges_u64[] = {
  0, 1, 2, UINT64_MAX, UINT64_MAX - 1, UINT32_MAX, (uint64_t) UINT32_MAX + 1,
  UINT64_C(0x7FFFFFFFFFFFFFFF), UINT64_C(0x8000000000000000),
  UINT64_C(0x8000000000000001), 63, 64, 65
};
/* Signed zeros, ties for rounding, the smallest and largest normals, the
 * smallest and largest denormals, the edges of integer conversion, NaN and
 * infinities.  The denormals are written as quotients, which are exact. */
static const float gen_edges_f32[] = {
  0.0f, -0.0f, 1.0f, -1.0f, 0.5f, -0.5f, 1.5f, -1.5f, 2.5f, -2.5f,
  0.49999997f, -0.49999997f, 8388607.5f, 16777216.0f,
  FLT_MIN, -FLT_MIN, FLT_MIN / 8388608.0f, -(FLT_MIN / 8388608.0f),
  FLT_MIN - FLT_MIN / 8388608.0f, FLT_MAX, -FLT_MAX,
  2147483648.0f, -2147483648.0f, 2147483520.0f, 4294967296.0f,
  NAN, -NAN, INFINITY, -INFINITY
};
static const double gen_edges_f64[] = {
  0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5,
  0.49999999999999994, -0.49999999999999994, 4503599627370495.5,
  9007199254740992.0, DBL_MIN, -DBL_MIN, DBL_MIN / 4503599627370496.0,
  -(DBL_MIN / 4503599627370496.0), DBL_MIN - DBL_MIN / 4503599627370496.0,
  DBL_MAX, -DBL_MAX, 2147483648.0, -2147483649.0, 9223372036854775808.0,
  -9223372036854775808.0, 18446744073709551616.0, NAN, -NAN, INFINITY,
  -INFINITY
};

/* Masks: none, all, alternating, lowest, highest, one half. */
static const uint8_t gen_edges_m8[] = { 0, 0xFF, 0x55, 0xAA, 0x01, 0x80, 0x0F, 0xF0 };
static const uint16_t gen_edges_m16[] = { 0, 0xFFFF, 0x5555, 0xAAAA, 0x0001, 0x8000,
                                          0x00FF, 0xFF00 };
static const uint32_t gen_edges_m32[] = { 0, 0xFFFFFFFFu, 0x55555555u, 0xAAAAAAAAu, 1,
                                          0x80000000u, 0x0000FFFFu, 0xFFFF0000u };
static const uint64_t gen_edges_m64[] = {
  0, UINT64_MAX, UINT64_C(0x5555555555555555), UINT64_C(0xAAAAAAAAAAAAAAAA), 1,
  UINT64_C(0x8000000000000000), UINT64_C(0x00000000FFFFFFFF), UINT64_C(0xFFFFFFFF00000000)
};

/* The edge list of a kind: its address and count. */
GEN_FUNC const void *
gen_edges(gen_kind k, size_t *count) {
  switch (k) {
#define GEN_EDGES_CASE_(K, arr) case K: *count = GEN_ARRAY_LEN(arr); return arr;
    GEN_EDGES_CASE_(GEN_I8, gen_edges_i8)
    GEN_EDGES_CASE_(GEN_I16, gen_edges_i16)
    GEN_EDGES_CASE_(GEN_I32, gen_edges_i32)
    GEN_EDGES_CASE_(GEN_I64, gen_edges_i64)
    GEN_EDGES_CASE_(GEN_U8, gen_edges_u8)
    GEN_EDGES_CASE_(GEN_U16, gen_edges_u16)
    GEN_EDGES_CASE_(GEN_U32, gen_edges_u32)
    GEN_EDGES_CASE_(GEN_U64, gen_edges_u64)
    GEN_EDGES_CASE_(GEN_F32, gen_edges_f32)
    GEN_EDGES_CASE_(GEN_F64, gen_edges_f64)
    GEN_EDGES_CASE_(GEN_M8, gen_edges_m8)
    GEN_EDGES_CASE_(GEN_M16, gen_edges_m16)
    GEN_EDGES_CASE_(GEN_M32, gen_edges_m32)
    GEN_EDGES_CASE_(GEN_M64, gen_edges_m64)
#undef GEN_EDGES_CASE_
  }
  *count = 0;
  return NULL;
}

/* ---- random lanes -------------------------------------------------------- */

/* A float that tests care about: a quarter each of edge values, arbitrary
 * bit patterns (NaNs with payloads and denormals included), values with two
 * decimals in [-1000, 1000] and multiples of 0.5 in [-16, 16] (ties). */
GEN_FUNC float
gen_f32(void) {
  float f;
  uint32_t bits;
  switch (gen_below(4)) {
    case 0: return gen_edges_f32[gen_below(GEN_ARRAY_LEN(gen_edges_f32))];
    case 1: bits = (uint32_t) gen_u64(); memcpy(&f, &bits, sizeof(f)); return f;
    case 2: return (float) ((double) ((int64_t) gen_below(200001) - 100000) / 100.0);
    default: return (float) ((int64_t) gen_below(65) - 32) * 0.5f;
  }
}

GEN_FUNC double
gen_f64(void) {
  double d;
  uint64_t bits;
  switch (gen_below(4)) {
    case 0: return gen_edges_f64[gen_below(GEN_ARRAY_LEN(gen_edges_f64))];
    case 1: bits = gen_u64(); memcpy(&d, &bits, sizeof(d)); return d;
    case 2: return (double) ((int64_t) gen_below(200001) - 100000) / 100.0;
    default: return (double) ((int64_t) gen_below(65) - 32) * 0.5;
  }
}

/* A value with two decimals in [lo, hi] (the "plain numbers" of the load
 * and store tables). */
GEN_FUNC float
gen_f32_range(int lo, int hi) {
  int64_t k = (int64_t) lo * 100 + (int64_t) gen_below((uint64_t) (hi - lo) * 100 + 1);
  return (float) ((double) k / 100.0);
}

GEN_FUNC double
gen_f64_range(int lo, int hi) {
  int64_t k = (int64_t) lo * 100 + (int64_t) gen_below((uint64_t) (hi - lo) * 100 + 1);
  return (double) k / 100.0;
}

/* n lanes of kind k: integers and masks are random with one lane in four
 * an edge value; floats follow gen_f32/gen_f64. */
GEN_FUNC void
gen_fill(gen_kind k, void *dst, size_t n) {
  size_t size = gen_kind_size(k), count;
  const unsigned char *edges = (const unsigned char *) gen_edges(k, &count);
  unsigned char *d = (unsigned char *) dst;
  for (size_t i = 0; i < n; i++) {
    if (k == GEN_F32) {
      float f = gen_f32();
      memcpy(d + i * size, &f, size);
    } else if (k == GEN_F64) {
      double f = gen_f64();
      memcpy(d + i * size, &f, size);
    } else if (gen_below(4) == 0) {
      memcpy(d + i * size, edges + gen_below(count) * size, size);
    } else {
      uint64_t r = gen_u64();
      memcpy(d + i * size, &r, size); /* little-endian: the low bytes */
    }
  }
}

/* n lanes taken from a list of `count` values of kind k, lane i being
 * value (start + i), cycling: walking start over 0 .. count-1 puts every
 * value in every lane.  For a family's own edge values. */
GEN_FUNC void
gen_fill_from(gen_kind k, void *dst, size_t n, const void *list, size_t count, size_t start) {
  size_t size = gen_kind_size(k);
  for (size_t i = 0; i < n; i++)
    memcpy((unsigned char *) dst + i * size,
           (const unsigned char *) list + ((start + i) % count) * size, size);
}

/* The same from the edge list of k. */
GEN_FUNC void
gen_fill_edges(gen_kind k, void *dst, size_t n, size_t start) {
  size_t count;
  const void *edges = gen_edges(k, &count);
  gen_fill_from(k, dst, n, edges, count, start);
}

/* A shift count for lanes of `width` bits: mostly below the width, often
 * exactly at the edges (0, width-1, width, width+1, 2*width, 255, 256). */
GEN_FUNC uint64_t
gen_count(unsigned width) {
  const uint64_t edges[] = { 0, 1, width - 1u, width, width + 1u, 2u * width, 255, 256 };
  if (gen_below(3) == 0) return edges[gen_below(GEN_ARRAY_LEN(edges))];
  return gen_below(width);
}

/* A table index into `entries` entries: mostly valid, often just past the
 * end, at 0x80 and at the top of the byte. */
GEN_FUNC uint8_t
gen_index(unsigned entries) {
  const unsigned edges[] = { 0, entries - 1u, entries, entries + 1u, 0x7F, 0x80, 0xFF };
  if (gen_below(3) == 0) return (uint8_t) edges[gen_below(GEN_ARRAY_LEN(edges))];
  return (uint8_t) gen_below(entries);
}

/* A mask of `bits` bits: all clear, all set, alternating or random. */
GEN_FUNC uint64_t
gen_mask(unsigned bits) {
  uint64_t all = bits >= 64 ? UINT64_MAX : (UINT64_C(1) << bits) - 1;
  const uint64_t edges[] = { 0, UINT64_MAX, UINT64_C(0x5555555555555555),
                             UINT64_C(0xAAAAAAAAAAAAAAAA), 1, UINT64_C(0x8000000000000000) >> (64 - bits) };
  if (gen_below(4) == 0) return edges[gen_below(GEN_ARRAY_LEN(edges))] & all;
  return gen_u64() & all;
}

/* ---- C literals ---------------------------------------------------------- */

#define GEN_LITERAL_MAX 48

GEN_FUNC void
gen_fail_(const char *what, const char *text) {
  fprintf(stderr, "gen: internal error: %s (%s)\n", what, text);
  exit(3);
}

/* The shortest %.Ng that reads back to exactly x; suffix "f" or "". */
GEN_FUNC void
gen_format_float_(char *buf, double x, int is_f32) {
  const char *suffix = is_f32 ? "f" : "";
  if (isnan(x)) {
    /* the payload is free in every comparison; the sign is kept so that an
     * input row holds the NaN it was generated from */
    strcpy(buf, signbit(x) ? "-NAN" : "NAN");
    return;
  }
  if (isinf(x)) {
    strcpy(buf, x < 0 ? "-INFINITY" : "INFINITY");
    return;
  }
  for (int prec = is_f32 ? 6 : 15; prec <= (is_f32 ? 9 : 17); prec++) {
    char num[32];
    snprintf(num, sizeof(num), "%.*g", prec, x);
    int same = is_f32 ? (strtof(num, NULL) == (float) x) : (strtod(num, NULL) == x);
    if (same && (signbit(x) != 0) == (num[0] == '-')) {
      /* "1" is not a float literal: give it a fraction unless it has an exponent */
      const char *dot = strpbrk(num, ".e");
      snprintf(buf, GEN_LITERAL_MAX, "%s%s%s", num, dot ? "" : ".0", suffix);
      return;
    }
  }
  gen_fail_("no exact decimal for a float", "");
}

/* A mask of `bits` bits (8, 16, 32, 64) in hex with its exact-width macro. */
GEN_FUNC void
gen_format_mask(char *buf, uint64_t mask, unsigned bits) {
  snprintf(buf, GEN_LITERAL_MAX, "UINT%u_C(0x%0*" PRIx64 ")", bits, (int) (bits / 4), mask);
}

/* One lane as a C literal that compiles as C99 and C++11 with its value. */
GEN_FUNC void
gen_format(char *buf, gen_kind k, const void *lane) {
  int8_t i8; int16_t i16; int32_t i32; int64_t i64;
  uint8_t u8; uint16_t u16; uint32_t u32; uint64_t u64;
  float f32; double f64;
  switch (k) {
    case GEN_I8:
      memcpy(&i8, lane, 1);
      if (i8 == INT8_MIN) strcpy(buf, "INT8_MIN");
      else if (i8 == INT8_MAX) strcpy(buf, "INT8_MAX");
      else snprintf(buf, GEN_LITERAL_MAX, "%d", (int) i8);
      return;
    case GEN_I16:
      memcpy(&i16, lane, 2);
      if (i16 == INT16_MIN) strcpy(buf, "INT16_MIN");
      else if (i16 == INT16_MAX) strcpy(buf, "INT16_MAX");
      else snprintf(buf, GEN_LITERAL_MAX, "%d", (int) i16);
      return;
    case GEN_I32:
      memcpy(&i32, lane, 4);
      if (i32 == INT32_MIN) strcpy(buf, "INT32_MIN");
      else if (i32 == INT32_MAX) strcpy(buf, "INT32_MAX");
      else snprintf(buf, GEN_LITERAL_MAX, "%" PRId32, i32);
      return;
    case GEN_I64:
      memcpy(&i64, lane, 8);
      if (i64 == INT64_MIN) strcpy(buf, "INT64_MIN");
      else if (i64 == INT64_MAX) strcpy(buf, "INT64_MAX");
      else snprintf(buf, GEN_LITERAL_MAX, "INT64_C(%" PRId64 ")", i64);
      return;
    case GEN_U8:
      memcpy(&u8, lane, 1);
      if (u8 == UINT8_MAX) strcpy(buf, "UINT8_MAX");
      else snprintf(buf, GEN_LITERAL_MAX, "%u", (unsigned) u8);
      return;
    case GEN_U16:
      memcpy(&u16, lane, 2);
      if (u16 == UINT16_MAX) strcpy(buf, "UINT16_MAX");
      else snprintf(buf, GEN_LITERAL_MAX, "%u", (unsigned) u16);
      return;
    case GEN_U32:
      memcpy(&u32, lane, 4);
      /* a U suffix keeps values above INT32_MAX unsigned int on every host */
      if (u32 == UINT32_MAX) strcpy(buf, "UINT32_MAX");
      else snprintf(buf, GEN_LITERAL_MAX, "%" PRIu32 "%s", u32, u32 > INT32_MAX ? "U" : "");
      return;
    case GEN_U64:
      memcpy(&u64, lane, 8);
      if (u64 == UINT64_MAX) strcpy(buf, "UINT64_MAX");
      else snprintf(buf, GEN_LITERAL_MAX, "UINT64_C(%" PRIu64 ")", u64);
      return;
    case GEN_F32:
      memcpy(&f32, lane, 4);
      gen_format_float_(buf, f32, 1);
      return;
    case GEN_F64:
      memcpy(&f64, lane, 8);
      gen_format_float_(buf, f64, 0);
      return;
    case GEN_M8:
    case GEN_M16:
    case GEN_M32:
    case GEN_M64:
      u64 = 0;
      memcpy(&u64, lane, gen_kind_size(k)); /* little-endian: the low bytes */
      gen_format_mask(buf, u64, (unsigned) gen_kind_size(k) * 8);
      return;
  }
  gen_fail_("unknown lane kind", "");
}

/* ---- CPU features ------------------------------------------------------- */

#if defined(__x86_64__) || defined(__i386__)
#  include <cpuid.h>
/* One CPUID feature bit (leaf, sub-leaf 0; reg 1 = EBX, 2 = ECX, 3 = EDX),
 * for the features not every compiler's __builtin_cpu_supports names. */
GEN_FUNC int
gen_x86_cpuid_bit_(unsigned leaf, int reg, int bit) {
  unsigned r[4] = { 0, 0, 0, 0 };
  if (!__get_cpuid_count(leaf, 0, &r[0], &r[1], &r[2], &r[3])) return 0;
  return (int) ((r[reg] >> bit) & 1u);
}

/* Whether this CPU has one x86 feature, named as in /proc/cpuinfo without
 * the underscore ("avx512f", "avx512vp2intersect").  An unknown name counts
 * as missing. */
GEN_FUNC int
gen_x86_has(const char *f) {
  __builtin_cpu_init();
  /* Scalar and VEX forms that -march code may use; the VEX ones are only
   * asked for together with avx, which also checks the OS saves the
   * registers. */
  if (!strcmp(f, "bmi")) return __builtin_cpu_supports("bmi");
  if (!strcmp(f, "bmi2")) return __builtin_cpu_supports("bmi2");
  if (!strcmp(f, "lzcnt")) return gen_x86_cpuid_bit_(0x80000001u, 2, 5);
  if (!strcmp(f, "movbe")) return gen_x86_cpuid_bit_(1, 2, 22);
  if (!strcmp(f, "f16c")) return gen_x86_cpuid_bit_(1, 2, 29);
  if (!strcmp(f, "gfni")) return __builtin_cpu_supports("gfni");
  if (!strcmp(f, "vaes")) return gen_x86_cpuid_bit_(7, 2, 9);
  if (!strcmp(f, "vpclmulqdq")) return __builtin_cpu_supports("vpclmulqdq");
  if (!strcmp(f, "sse2")) return __builtin_cpu_supports("sse2");
  if (!strcmp(f, "sse3")) return __builtin_cpu_supports("sse3");
  if (!strcmp(f, "ssse3")) return __builtin_cpu_supports("ssse3");
  if (!strcmp(f, "sse4.1")) return __builtin_cpu_supports("sse4.1");
  if (!strcmp(f, "sse4.2")) return __builtin_cpu_supports("sse4.2");
  if (!strcmp(f, "popcnt")) return __builtin_cpu_supports("popcnt");
  if (!strcmp(f, "avx")) return __builtin_cpu_supports("avx");
  if (!strcmp(f, "avx2")) return __builtin_cpu_supports("avx2");
  if (!strcmp(f, "fma")) return __builtin_cpu_supports("fma");
  if (!strcmp(f, "avx512f")) return __builtin_cpu_supports("avx512f");
  if (!strcmp(f, "avx512bw")) return __builtin_cpu_supports("avx512bw");
  if (!strcmp(f, "avx512dq")) return __builtin_cpu_supports("avx512dq");
  if (!strcmp(f, "avx512vl")) return __builtin_cpu_supports("avx512vl");
  if (!strcmp(f, "avx512cd")) return __builtin_cpu_supports("avx512cd");
  if (!strcmp(f, "avx512vbmi")) return __builtin_cpu_supports("avx512vbmi");
  if (!strcmp(f, "avx512vbmi2")) return __builtin_cpu_supports("avx512vbmi2");
  if (!strcmp(f, "avx512ifma")) return __builtin_cpu_supports("avx512ifma");
  if (!strcmp(f, "avx512vnni")) return __builtin_cpu_supports("avx512vnni");
  if (!strcmp(f, "avx512bitalg")) return __builtin_cpu_supports("avx512bitalg");
  if (!strcmp(f, "avx512vpopcntdq")) return __builtin_cpu_supports("avx512vpopcntdq");
  if (!strcmp(f, "avx512vp2intersect")) return __builtin_cpu_supports("avx512vp2intersect");
  return 0;
}
#endif

#if defined(__aarch64__) && defined(__linux__)
#  include <sys/auxv.h>
/* Whether this AArch64 CPU (or qemu's model of one) has an extension the
 * NEON tools may need beyond the base: "dotprod", "rdm", "fp16", "i8mm".
 * An unknown name counts as missing. */
GEN_FUNC int
gen_arm_has(const char *f) {
  unsigned long hwcap = getauxval(16 /* AT_HWCAP */), hwcap2 = getauxval(26 /* AT_HWCAP2 */);
  if (!strcmp(f, "dotprod")) return (hwcap >> 20) & 1;          /* HWCAP_ASIMDDP */
  if (!strcmp(f, "rdm")) return (hwcap >> 12) & 1;              /* HWCAP_ASIMDRDM */
  if (!strcmp(f, "fp16")) return ((hwcap >> 9) & (hwcap >> 10)) & 1; /* FPHP, ASIMDHP */
  if (!strcmp(f, "i8mm")) return (hwcap2 >> 13) & 1;            /* HWCAP2_I8MM */
  return 0;
}
#endif

/* The first feature of a space-separated list that this machine lacks, or
 * NULL when it has them all (x86 names on x86, AArch64 extension names on
 * AArch64).  Elsewhere, where the instructions do not run at all, nothing
 * is checked here. */
GEN_FUNC const char *
gen_missing_feature(const char *features) {
#if defined(__x86_64__) || defined(__i386__) || (defined(__aarch64__) && defined(__linux__))
  static char name[32];
  const char *p = features ? features : "";
  while (*p) {
    size_t len = strcspn(p, " ");
    if (len > 0 && len < sizeof(name)) {
      memcpy(name, p, len);
      name[len] = '\0';
#  if defined(__aarch64__)
      if (!gen_arm_has(name)) return name;
#  else
      if (!gen_x86_has(name)) return name;
#  endif
    }
    p += len;
    while (*p == ' ') p++;
  }
#else
  (void) features;
#endif
  return NULL;
}

#endif /* !defined(QUARN_SUPPORT_GEN_H) */
