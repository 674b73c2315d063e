/* gen.h's literal forms, read back: the rows below are printed by the
 * generator from gen.h's edge lists, and this program (built as C and C++
 * on every host, with the suite's warnings as errors) checks that each
 * literal compiles to exactly the value it was printed from: every bit,
 * signed zeros and denormals included; a NaN for a NaN of the same sign
 * (the payload is free). */
#include "support/gen.h"

/* One array per kind, each sized to its edge list in gen.h, in the order the row prints its
   fields. Initialization is positional, so a field with fewer literals than its list leaves the
   tail zero, and one with more fails to compile. */
typedef struct {
  int8_t i8[GEN_ARRAY_LEN(gen_edges_i8)];
  int16_t i16[GEN_ARRAY_LEN(gen_edges_i16)];
  int32_t i32[GEN_ARRAY_LEN(gen_edges_i32)];
  int64_t i64[GEN_ARRAY_LEN(gen_edges_i64)];
  uint8_t u8[GEN_ARRAY_LEN(gen_edges_u8)];
  uint16_t u16[GEN_ARRAY_LEN(gen_edges_u16)];
  uint32_t u32[GEN_ARRAY_LEN(gen_edges_u32)];
  uint64_t u64[GEN_ARRAY_LEN(gen_edges_u64)];
  float f32[GEN_ARRAY_LEN(gen_edges_f32)];
  double f64[GEN_ARRAY_LEN(gen_edges_f64)];
  uint8_t m8[GEN_ARRAY_LEN(gen_edges_m8)];
  uint16_t m16[GEN_ARRAY_LEN(gen_edges_m16)];
  uint32_t m32[GEN_ARRAY_LEN(gen_edges_m32)];
  uint64_t m64[GEN_ARRAY_LEN(gen_edges_m64)];
} literals;

/* A single printed row, compared lane by lane in main with the edge lists it was printed from. */
static const literals rows[] = {
  /* tools/gen/gen.sh x86 literals edges --seed 1 --rows 1 */
    { { 0, -1, 1, INT8_MIN, INT8_MAX, -127, 126, 64, -64, 2, -2 },
      { 0, -1, 1, INT16_MIN, INT16_MAX, -32767, 32766, 128, -128, 255, 256, -129, 16384, -16384 },
      { 0, -1, 1, INT32_MIN, INT32_MAX, -2147483647, 2147483646, 128, -128, 32767, 32768, -32768, -32769, 65535, 65536, 1073741824, -1073741824 },
      { INT64_C(0), INT64_C(-1), INT64_C(1), INT64_MIN, INT64_MAX, INT64_C(-9223372036854775807), INT64_C(9223372036854775806), INT64_C(2147483647), INT64_C(2147483648), INT64_C(-2147483648), INT64_C(-2147483649), INT64_C(4294967295), INT64_C(4294967296), INT64_C(4611686018427387904) },
      { 0, 1, 2, UINT8_MAX, 254, 127, 128, 129, 64, 15, 16 },
      { 0, 1, 2, UINT16_MAX, 65534, 127, 128, 255, 256, 32767, 32768, 32769 },
      { 0, 1, 2, UINT32_MAX, 4294967294U, 255, 256, 65535, 65536, 2147483647, 2147483648U, 2147483649U, 31, 32, 33 },
      { UINT64_C(0), UINT64_C(1), UINT64_C(2), UINT64_MAX, UINT64_C(18446744073709551614), UINT64_C(4294967295), UINT64_C(4294967296), UINT64_C(9223372036854775807), UINT64_C(9223372036854775808), UINT64_C(9223372036854775809), UINT64_C(63), UINT64_C(64), UINT64_C(65) },
      { 0.0f, -0.0f, 1.0f, -1.0f, 0.5f, -0.5f, 1.5f, -1.5f, 2.5f, -2.5f, 0.49999997f, -0.49999997f, 8388607.5f, 16777216.0f, 1.1754944e-38f, -1.1754944e-38f, 1.4013e-45f, -1.4013e-45f, 1.1754942e-38f, 3.4028235e+38f, -3.4028235e+38f, 2.1474836e+09f, -2.1474836e+09f, 2.1474835e+09f, 4.2949673e+09f, NAN, -NAN, INFINITY, -INFINITY },
      { 0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994, -0.49999999999999994, 4503599627370495.5, 9007199254740992.0, 2.2250738585072014e-308, -2.2250738585072014e-308, 4.94065645841247e-324, -4.94065645841247e-324, 2.225073858507201e-308, 1.7976931348623157e+308, -1.7976931348623157e+308, 2147483648.0, -2147483649.0, 9.223372036854776e+18, -9.223372036854776e+18, 1.8446744073709552e+19, NAN, -NAN, INFINITY, -INFINITY },
      { UINT8_C(0x00), UINT8_C(0xff), UINT8_C(0x55), UINT8_C(0xaa), UINT8_C(0x01), UINT8_C(0x80), UINT8_C(0x0f), UINT8_C(0xf0) },
      { UINT16_C(0x0000), UINT16_C(0xffff), UINT16_C(0x5555), UINT16_C(0xaaaa), UINT16_C(0x0001), UINT16_C(0x8000), UINT16_C(0x00ff), UINT16_C(0xff00) },
      { UINT32_C(0x00000000), UINT32_C(0xffffffff), UINT32_C(0x55555555), UINT32_C(0xaaaaaaaa), UINT32_C(0x00000001), UINT32_C(0x80000000), UINT32_C(0x0000ffff), UINT32_C(0xffff0000) },
      { UINT64_C(0x0000000000000000), UINT64_C(0xffffffffffffffff), UINT64_C(0x5555555555555555), UINT64_C(0xaaaaaaaaaaaaaaaa), UINT64_C(0x0000000000000001), UINT64_C(0x8000000000000000), UINT64_C(0x00000000ffffffff), UINT64_C(0xffffffff00000000) } },
};

/* NaNs with the sign bit set that read back as such. */
static size_t negative_nans;

/* Returns 1 if any of the n lanes differs, reporting every bad lane rather than stopping at the
   first; a holds the literals and b the edge values. */
static int
same(gen_kind k, const void *a, const void *b, size_t n) {
  size_t size = gen_kind_size(k);
  int bad = 0;
  for (size_t i = 0; i < n; i++) {
    const unsigned char *x = (const unsigned char *) a + i * size, *y = (const unsigned char *) b + i * size;
    if (k == GEN_F32 || k == GEN_F64) {
      double dx, dy;
      if (k == GEN_F32) {
        float fx, fy;
        memcpy(&fx, x, 4);
        memcpy(&fy, y, 4);
        /* Widening float to double keeps a NaN a NaN and keeps its sign, so one test below serves
           both widths. */
        dx = fx;
        dy = fy;
      } else {
        memcpy(&dx, x, 8);
        memcpy(&dy, y, 8);
      }
      /* a NaN reads back as a NaN of the same sign; its payload is free */
      if (isnan(dx) && isnan(dy) && !signbit(dx) == !signbit(dy)) {
        /* Counted from a; the signs matched, so b's NaN is negative too. */
        if (signbit(dx)) negative_nans++;
        continue;
      }
    }
    /* Bytes rather than ==: 0.0f == -0.0f holds although their bytes differ, and a denormal must
       match in every bit. A NaN facing a number, or a NaN of the other sign, also reaches this
       test and fails. */
    if (memcmp(x, y, size)) {
      printf("gen literals: %s lane %zu does not read back\n", gen_kind_name(k), i);
      bad = 1;
    }
  }
  return bad;
}

int
main(void) {
  const literals *r = &rows[0];
  int bad = 0;
  /* bad collects results with |=, so every kind is checked and reported before main returns. */
  bad |= same(GEN_I8, r->i8, gen_edges_i8, GEN_ARRAY_LEN(gen_edges_i8));
  bad |= same(GEN_I16, r->i16, gen_edges_i16, GEN_ARRAY_LEN(gen_edges_i16));
  bad |= same(GEN_I32, r->i32, gen_edges_i32, GEN_ARRAY_LEN(gen_edges_i32));
  bad |= same(GEN_I64, r->i64, gen_edges_i64, GEN_ARRAY_LEN(gen_edges_i64));
  bad |= same(GEN_U8, r->u8, gen_edges_u8, GEN_ARRAY_LEN(gen_edges_u8));
  bad |= same(GEN_U16, r->u16, gen_edges_u16, GEN_ARRAY_LEN(gen_edges_u16));
  bad |= same(GEN_U32, r->u32, gen_edges_u32, GEN_ARRAY_LEN(gen_edges_u32));
  bad |= same(GEN_U64, r->u64, gen_edges_u64, GEN_ARRAY_LEN(gen_edges_u64));
  bad |= same(GEN_F32, r->f32, gen_edges_f32, GEN_ARRAY_LEN(gen_edges_f32));
  /* same() accepts two NaNs of matching sign, so an edge list whose NaNs are all positive would
     pass without this count; at least one f32 NaN with the sign bit set must read back. */
  if (negative_nans == 0) {
    printf("gen literals: no f32 NaN with the sign bit set among the edges\n");
    bad = 1;
  }
  /* Reset so the f32 count cannot satisfy the f64 check. */
  negative_nans = 0;
  bad |= same(GEN_F64, r->f64, gen_edges_f64, GEN_ARRAY_LEN(gen_edges_f64));
  if (negative_nans == 0) {
    printf("gen literals: no f64 NaN with the sign bit set among the edges\n");
    bad = 1;
  }
  /* Mask fields are plain unsigned integers, so they are compared bit for bit like the integer
     kinds. */
  bad |= same(GEN_M8, r->m8, gen_edges_m8, GEN_ARRAY_LEN(gen_edges_m8));
  bad |= same(GEN_M16, r->m16, gen_edges_m16, GEN_ARRAY_LEN(gen_edges_m16));
  bad |= same(GEN_M32, r->m32, gen_edges_m32, GEN_ARRAY_LEN(gen_edges_m32));
  bad |= same(GEN_M64, r->m64, gen_edges_m64, GEN_ARRAY_LEN(gen_edges_m64));
  printf("gen literals: %s\n", bad ? "FAILED" : "every literal reads back to its value");
  /* Exit status 1 on any lane that fails to read back or a missing negative NaN, 0 otherwise. */
  return bad;
}
