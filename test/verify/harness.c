/* The differential check harness checks itself: its comparison (bits,
 * NaN against NaN, signed zeros, bytes written past the result), the
 * outcome verify_main reports for agreeing, differing, overrunning and
 * unrunnable functions, and the report's text.  The adapters below are
 * stand-ins, not library functions; the reports go to a temporary file. */
#include "test/verify/verify.h"

/* Counts failed checks; EXPECT never stops the run, so one run reports every failed check and
   main's status reflects them all. */
static int failures = 0;

/* Prints the file, line and text of a condition that is false, counts it, then carries on. */
#define EXPECT(cond)                                                   \
  do {                                                                 \
    if (!(cond)) {                                                     \
      printf("harness: FAILED %s:%d: %s\n", __FILE__, __LINE__, #cond); \
      failures++;                                                      \
    }                                                                  \
  } while (0)

/* The shared reference: copies the four float lanes of operand a unchanged. */
static void copy_f32(VERIFY_ARGS) { memcpy(out->f32, in[0].f32, 4 * sizeof(float)); }
/* Disagrees with copy_f32 exactly on inputs whose lane 3 is not all-zero bits. */
static void copy_f32_top_lane_zeroed(VERIFY_ARGS) {
  copy_f32(in, out);
  out->f32[3] = 0.0f;
}
/* Writes five floats, one past the four lanes the case declares, so the harness is expected to
   report bytes written past the result. */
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
/* The x86 entry names a feature in its sixth field and the second entry has no reference function;
   with neither runnable, the run checks 0 functions and returns VERIFY_SKIP_STATUS. */
static const verify_case unrunnable[] = {
#if defined(__x86_64__) || defined(__i386__)
  { "copy", copy_f32, copy_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U32, 4), "no-such-feature", NULL },
#endif
  { "copy_without_instruction", NULL, copy_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
};

/* Explains a difference only when the library's lane 3 is 0.0f; copy_f32_top_lane_zeroed always
   writes that, so every differing input is explained and the run returns 0. */
static const char *
top_lane_stated(const verify_lanes *in, const verify_lanes *ref, const verify_lanes *lib) {
  (void) in;
  (void) ref;
  return lib->f32[3] == 0.0f ? "the top lane is defined as 0 here" : NULL;
}
static const verify_case stated[] = {
  { "copy", copy_f32, copy_f32_top_lane_zeroed, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U32, 4), NULL, top_lane_stated },
};

/* An operand with edges of its own: each of them reaches the function. */
static const uint32_t counts[] = { 0, 31, 32, 33, 255 };
/* Bit i is set once the count operand has equalled counts[i]; main expects all five bits, 0x1F. */
static unsigned counts_seen = 0;
/* Still copies a, so it agrees with copy_f32 on every input and the run passes. */
static void copy_count(VERIFY_ARGS) {
  for (size_t i = 0; i < GEN_ARRAY_LEN(counts); i++)
    if (in[1].u32[0] == counts[i]) counts_seen |= 1u << i;
  copy_f32(in, out);
}
static const verify_case own_edges[] = {
  { "copy", copy_f32, copy_count, { VERIFY_IN(a, F32, 4), VERIFY_IN_EDGES(count, U32, 1, counts) }, VERIFY_OUT(U32, 4), NULL, NULL },
};

/* A lane-number operand: every lane in the edge inputs, never another. */
static unsigned lanes_seen = 0, lanes_bad = 0;
/* Records lanes 0 .. 3 as bits of lanes_seen and counts any other value in lanes_bad; main expects
   0xF and 0. */
static void copy_lane(VERIFY_ARGS) {
  if (in[1].i32[0] >= 0 && in[1].i32[0] < 4) lanes_seen |= 1u << in[1].i32[0];
  else lanes_bad++;
  copy_f32(in, out);
}
static const verify_case lane_numbers[] = {
  { "copy", copy_f32, copy_lane, { VERIFY_IN(a, F32, 4), VERIFY_IN_LANE(lane, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
};

/* verify_main's status, its report kept in `text`. */
static char text[8192];

static int
run(const char *label, const verify_case *cases, size_t count) {
  /* argc 3 counts these three strings; --inputs 50 makes the random part of each count below 50. */
  char *argv[] = { (char *) "harness", (char *) "--inputs", (char *) "50", NULL };
  FILE *f = tmpfile();
  if (!f) {
    printf("harness: no temporary file\n");
    exit(1);
  }
  /* Sends the report to the temporary file for this call only; it is reset before the file is
     closed. */
  verify_report_ = f;
  int status = verify_main(3, argv, label, cases, count);
  verify_report_ = NULL;
  rewind(f);
  /* Keeps at most 8191 bytes and ends them with a nul so strstr can search them; any text past
     that is dropped. */
  size_t n = fread(text, 1, sizeof(text) - 1, f);
  text[n] = '\0';
  fclose(f);
  return status;
}

int
main(void) {
  static verify_lanes a, b;
  const verify_arg f32x4 = VERIFY_OUT(F32, 4), u32x4 = VERIFY_OUT(U32, 4);

  /* comparison */
  memset(&a, 0xA5, sizeof(a));
  memset(&b, 0xA5, sizeof(b));
  /* Both buffers hold the same 0xA5 fill, so no lane differs and the result is -1. */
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
  /* Byte 200 lies beyond the 16 bytes of the four lanes; a difference there is reported as lane 4,
     one past the last lane. */
  EXPECT(verify_first_difference(&f32x4, &a, &b) == 4); /* written past the lanes */

  /* outcomes and reports */
  EXPECT(run("harness/agree", agree, GEN_ARRAY_LEN(agree)) == 0);
  /* 79 inputs with 50 random leaves 29 others for the single float operand. */
  EXPECT(strstr(text, "1 functions checked, 79 inputs tried, 0 mismatches, 0 skipped"));
  EXPECT(run("harness/differ", differ, GEN_ARRAY_LEN(differ)) == 1);
  EXPECT(strstr(text, "FAIL copy\n    first counterexample (input 0, lane 3):"));
  EXPECT(strstr(text, "a        = { 0.0f, -0.0f, 1.0f, -1.0f }"));
  EXPECT(strstr(text, "expected lane 3 bits 0xbf800000"));
  EXPECT(strstr(text, "actual   lane 3 bits 0x00000000"));
  /* 79 inputs less 77 mismatches leaves 2 whose lane 3 is already all-zero bits, where the two
     copies agree. */
  EXPECT(strstr(text, "77 mismatches"));
  EXPECT(run("harness/overrun", overrun, GEN_ARRAY_LEN(overrun)) == 1);
  EXPECT(strstr(text, "bytes past the 4 result lanes written"));
  EXPECT(run("harness/unrunnable", unrunnable, GEN_ARRAY_LEN(unrunnable)) == VERIFY_SKIP_STATUS);
  EXPECT(strstr(text, "SKIP copy_without_instruction:"));
  EXPECT(strstr(text, "0 functions checked"));
  EXPECT(strstr(text, "SKIPPED: nothing could be checked"));
  EXPECT(run("harness/stated", stated, GEN_ARRAY_LEN(stated)) == 0);
  EXPECT(strstr(text, "77 inputs differ as the library defines: the top lane is defined as 0 here"));

  EXPECT(run("harness/own_edges", own_edges, GEN_ARRAY_LEN(own_edges)) == 0);
  /* With a second operand the non-random count grows from 29 to 841, which is 29 squared. */
  EXPECT(strstr(text, "ok   copy: 891 inputs (841 edge, 50 random)"));
  EXPECT(counts_seen == (1u << GEN_ARRAY_LEN(counts)) - 1);

  EXPECT(run("harness/lane_numbers", lane_numbers, GEN_ARRAY_LEN(lane_numbers)) == 0);
  EXPECT(strstr(text, "ok   copy: 891 inputs (841 edge, 50 random)"));
  EXPECT(lanes_seen == 0xF && lanes_bad == 0);

  printf("harness: %s\n", failures ? "FAILED" : "the check harness reports what it finds");
  /* Exit status 1 if any check failed, 0 otherwise. */
  return failures != 0;
}
