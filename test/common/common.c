/* Checks the storage assumptions every lane view of the library rests on:
 * IEEE 754 binary32/binary64 layout, a sign that is one bit, and the host's
 * byte order as the common header states it. */
#include <stdio.h>
#include <string.h>

#include "quarn/quarn-common.h"

/* One test: func returns 0 when its check holds and nonzero when it fails, and name is printed
   after the result. */
typedef struct {
  int (*func)(void);
  const char *name;
} test_suite_entry;

static int
test_quarn_ieee754_storage_f32(void) {
  const quarn_float32 pif_as_f32 = 3.14159265358979323846f;
  /* The expected binary32 bits have sign 0 and exponent field 0x80 (128 less the bias 127 gives
     2^1), so a host storing the float in another format yields different bits. */
  const uint32_t pif_as_u32 = UINT32_C(0x40490FDB);
  uint32_t v;
  /* memcpy reads the stored bits without an aliasing cast, and both sides are host-order uint32_t,
     so this tests the float format and not the byte order. */
  memcpy(&v, &pif_as_f32, sizeof(v));
  return v != pif_as_u32;
}

static int
test_quarn_ieee754_storage_f64(void) {
  const quarn_float64 pid_as_f64 = 3.14159265358979323846;
  /* Same check in binary64: exponent field 0x400 is 1024, and less the bias 1023 it again gives
     2^1. */
  const uint64_t pid_as_u64 = UINT64_C(0x400921FB54442D18);
  uint64_t v;
  memcpy(&v, &pid_as_f64, sizeof(v));
  return v != pid_as_u64;
}

static int
test_quarn_single_bit_sign_f32(void) {
  const quarn_float32 ppif_as_f32 = 3.14159265358979323846f;
  const quarn_float32 npif_as_f32 = -3.14159265358979323846f;
  uint32_t ppif_as_u32, npif_as_u32, v;
  memcpy(&ppif_as_u32, &ppif_as_f32, sizeof(ppif_as_u32));
  memcpy(&npif_as_u32, &npif_as_f32, sizeof(npif_as_u32));
  /* The XOR keeps only the bits that differ between +pi and -pi; with a one-bit sign that is
     0x80000000. */
  v = ppif_as_u32 ^ npif_as_u32;
  /* exactly one bit set: nonzero, and clearing the lowest set bit leaves 0 */
  return !((v != 0) && ((v & (v - 1)) == 0));
}

static int
test_quarn_single_bit_sign_f64(void) {
  const quarn_float64 ppif_as_f64 = 3.14159265358979323846;
  const quarn_float64 npif_as_f64 = -3.14159265358979323846;
  uint64_t ppif_as_u64, npif_as_u64, v;
  memcpy(&ppif_as_u64, &ppif_as_f64, sizeof(ppif_as_u64));
  memcpy(&npif_as_u64, &npif_as_f64, sizeof(npif_as_u64));
  /* Here a one-bit sign leaves 0x8000000000000000. */
  v = ppif_as_u64 ^ npif_as_u64;
  return !((v != 0) && ((v & (v - 1)) == 0));
}

static int
test_quarn_endian(void) {
  const uint8_t a[4] = { 1, 2, 3, 4 };
  uint32_t v;
  /* A little-endian host puts the first byte in the least significant place, so {1,2,3,4} reads as
     0x04030201; a QUARN_ENDIAN_ORDER that disagrees with the host fails here. */
  memcpy(&v, a, sizeof(v));
#if QUARN_ENDIAN_ORDER == QUARN_ENDIAN_LITTLE
  return v != UINT32_C(0x04030201);
#else
  return v != UINT32_C(0x01020304);
#endif
}

static const test_suite_entry test_suite_tests[] = {
  { test_quarn_ieee754_storage_f32, "ieee754_storage_f32" },
  { test_quarn_ieee754_storage_f64, "ieee754_storage_f64" },
  { test_quarn_single_bit_sign_f32, "single_bit_sign_f32" },
  { test_quarn_single_bit_sign_f64, "single_bit_sign_f64" },
  { test_quarn_endian, "endian" },
};

int
main(void) {
  int retval = 0;
  const size_t n = sizeof(test_suite_tests) / sizeof(test_suite_tests[0]);

  /* The plan line "1..5" comes first, then one "ok N name" or "not ok N name" per test, numbered
     from 1 in table order. */
  fprintf(stdout, "1..%zu\n", n);
  for (size_t i = 0; i < n; i++) {
    int res = test_suite_tests[i].func();
    if (res != 0) {
      /* One failure sets the exit status to 1, but the loop goes on and reports every later test. */
      retval = 1;
      fprintf(stdout, "not ok %zu %s\n", i + 1, test_suite_tests[i].name);
    } else {
      fprintf(stdout, "ok %zu %s\n", i + 1, test_suite_tests[i].name);
    }
  }
  return retval;
}
