/* The differential check harness checks itself: its comparison (bits,
 * NaN against NaN, signed zeros, bytes written past the result) and the
 * outcome verify_main reports for agreeing, differing and unrunnable
 * functions.  The adapters below are stand-ins, not library functions. */
#include "test/verify/verify.h"

static int failures = 0;

#define EXPECT(cond)                                                   \
  do {                                                                 \
    if (!(cond)) {                                                     \
      printf("harness: FAILED %s:%d: %s\n", __FILE__, __LINE__, #cond); \
      failures++;                                                      \
    }                                                                  \
  } while (0)

static void copy_f32(VERIFY_ARGS) { memcpy(out->f32, in[0].f32, 4 * sizeof(float)); }
static void copy_f32_top_lane_zeroed(VERIFY_ARGS) {
  copy_f32(in, out);
  out->f32[3] = 0.0f;
}
static void copy_f32_one_more(VERIFY_ARGS) { memcpy(out->f32, in[0].f32, 5 * sizeof(float)); }

static const verify_case agree[] = {
  { "copy", copy_f32, copy_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
};
static const verify_case differ[] = {
  { "copy", copy_f32, copy_f32_top_lane_zeroed, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
};
static const verify_case overrun[] = {
  { "copy", copy_f32, copy_f32_one_more, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
};
static const verify_case unrunnable[] = {
#if defined(__x86_64__) || defined(__i386__)
  { "copy", copy_f32, copy_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U32, 4), "no-such-feature", NULL },
#endif
  { "copy_without_instruction", NULL, copy_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
};

static const char *
top_lane_stated(const verify_lanes *in, const verify_lanes *ref, const verify_lanes *lib) {
  (void) in;
  (void) ref;
  return lib->f32[3] == 0.0f ? "the top lane is defined as 0 here" : NULL;
}
static const verify_case stated[] = {
  { "copy", copy_f32, copy_f32_top_lane_zeroed, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U32, 4), NULL, top_lane_stated },
};

int
main(void) {
  static verify_lanes a, b;
  const verify_arg f32x4 = VERIFY_OUT(F32, 4), u32x4 = VERIFY_OUT(U32, 4);
  char *argv[] = { (char *) "harness", (char *) "--inputs", (char *) "50", NULL };
  int argc = 3;

  /* comparison */
  memset(&a, 0xA5, sizeof(a));
  memset(&b, 0xA5, sizeof(b));
  EXPECT(verify_first_difference(&f32x4, &a, &b) == -1);
  a.f32[1] = NAN;
  b.f32[1] = -NAN;
  EXPECT(verify_first_difference(&f32x4, &a, &b) == -1); /* any NaN matches */
  EXPECT(verify_first_difference(&u32x4, &a, &b) == 1);  /* as bits they differ */
  a.f32[1] = b.f32[1] = 1.0f;
  a.f32[2] = 0.0f;
  b.f32[2] = -0.0f;
  EXPECT(verify_first_difference(&f32x4, &a, &b) == 2); /* signed zeros differ */
  b.f32[2] = 0.0f;
  b.u8[200] = 0;
  EXPECT(verify_first_difference(&f32x4, &a, &b) == 4); /* written past the lanes */

  /* outcomes */
  EXPECT(verify_main(argc, argv, "harness/agree", agree, GEN_ARRAY_LEN(agree)) == 0);
  EXPECT(verify_main(argc, argv, "harness/differ", differ, GEN_ARRAY_LEN(differ)) == 1);
  EXPECT(verify_main(argc, argv, "harness/overrun", overrun, GEN_ARRAY_LEN(overrun)) == 1);
  EXPECT(verify_main(argc, argv, "harness/unrunnable", unrunnable, GEN_ARRAY_LEN(unrunnable)) ==
         VERIFY_SKIP_STATUS);
  EXPECT(verify_main(argc, argv, "harness/stated", stated, GEN_ARRAY_LEN(stated)) == 0);

  printf("harness: %s\n", failures ? "FAILED" : "the check harness reports what it finds");
  return failures != 0;
}
