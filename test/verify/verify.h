/* Differential check harness: every quarn function that has a published
 * counterpart runs on the same inputs as the real instruction, and the two
 * results must agree bit for bit (any NaN matches any NaN).
 *
 * A family's check (test/verify/x86/<family>.c, test/verify/neon/<family>.c)
 * writes, per function, two adapters with the signature VERIFY_ARGS: one
 * calls the instruction, one calls quarn; both read their operands from
 * in[0], in[1] ... and store the result to out.  A table of verify_case
 * names the function, the two adapters, the operands and the result; then
 * main calls verify_main.
 *
 * Inputs per function: every edge value of the operands' lane types in
 * every lane (pairs of edges across the first two operands), then seeded
 * random inputs with edge values mixed in.  The output buffers start filled
 * with the same pattern, so a store that writes past its result is caught
 * too.
 *
 * Where the real instruction cannot run (a NEON check on x86, i686), the
 * check replays a record of the instruction's outputs made under
 * qemu-aarch64 (--record / --replay); without one it skips, loudly.
 *
 * Exit status: 0 when every function checked agreed, 1 on any mismatch,
 * 77 (CTest's skip) when nothing could be checked.  A function that could
 * not run is listed by name as SKIP, never counted as checked. */
#if !defined(QUARN_TEST_VERIFY_VERIFY_H)
#define QUARN_TEST_VERIFY_VERIFY_H

#include "support/gen.h"

#define VERIFY_BUFFER_BYTES 256
#define VERIFY_MAX_ARGS 4
#define VERIFY_SKIP_STATUS 77

/* One operand or result: 256 bytes seen as lanes of every type. */
typedef union {
  int8_t i8[VERIFY_BUFFER_BYTES];
  int16_t i16[VERIFY_BUFFER_BYTES / 2];
  int32_t i32[VERIFY_BUFFER_BYTES / 4];
  int64_t i64[VERIFY_BUFFER_BYTES / 8];
  uint8_t u8[VERIFY_BUFFER_BYTES];
  uint16_t u16[VERIFY_BUFFER_BYTES / 2];
  uint32_t u32[VERIFY_BUFFER_BYTES / 4];
  uint64_t u64[VERIFY_BUFFER_BYTES / 8];
  float f32[VERIFY_BUFFER_BYTES / 4];
  double f64[VERIFY_BUFFER_BYTES / 8];
} __attribute__((__aligned__(64))) verify_lanes;

#define VERIFY_ARGS const verify_lanes *in, verify_lanes *out

/* Where the report goes: standard output unless redirected (the harness's
 * own check reads it back from a temporary file). */
static FILE *verify_report_ = NULL;
#define VERIFY_REPORT (verify_report_ ? verify_report_ : stdout)

typedef void (*verify_fn)(VERIFY_ARGS);

/* An operand: its name, lane kind and lane count, and optionally its own
 * way to draw random values (shift counts, table indexes, lane numbers)
 * and its own edge values (an array of the kind's type).  By default its
 * lanes are random values of the kind with the kind's edges mixed in. */
typedef struct {
  const char *name;
  gen_kind kind;
  unsigned lanes;
  void (*fill)(verify_lanes *dst);
  const void *edges;
  size_t edge_count;
} verify_arg;

#define VERIFY_IN(name, kind, lanes) { #name, GEN_##kind, lanes, NULL, NULL, 0 }
#define VERIFY_IN_FILL(name, kind, lanes, fill) { #name, GEN_##kind, lanes, fill, NULL, 0 }
#define VERIFY_IN_EDGES(name, kind, lanes, edges) \
  { #name, GEN_##kind, lanes, NULL, edges, GEN_ARRAY_LEN(edges) }
#define VERIFY_IN_FILL_EDGES(name, kind, lanes, fill, edges) \
  { #name, GEN_##kind, lanes, fill, edges, GEN_ARRAY_LEN(edges) }
#define VERIFY_OUT(kind, lanes) { "r", GEN_##kind, lanes, NULL, NULL, 0 }

/* A lane number 0 .. n-1 (n at most 64), as an int32_t: every lane in the
 * edge inputs, a random valid lane after them. */
static void verify_only_edges_(verify_lanes *dst) { (void) dst; }
static const int32_t verify_lane_numbers_[64] __attribute__((__unused__)) = {
  0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
  22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,
  42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61,
  62, 63
};
#define VERIFY_IN_LANE(name, n) \
  { #name, GEN_I32, 1, verify_only_edges_, verify_lane_numbers_, (n) }

typedef struct {
  const char *name;  /* the published name without "_" / "quarn_" */
  verify_fn ref;     /* the real instruction; NULL where it cannot be built */
  verify_fn lib;     /* quarn */
  verify_arg in[VERIFY_MAX_ARGS]; /* operands; the first with no name ends them */
  verify_arg out;
  const char *features; /* features the instruction needs beyond the build's
                         * flags ("avx512vbmi", "dotprod"), or NULL */
  /* A difference the library's definition states on purpose: returns the
   * reason for these inputs, or NULL when the difference is a fault. */
  const char *(*accepted)(const verify_lanes *in, const verify_lanes *ref,
                          const verify_lanes *lib);
} verify_case;

/* ---- comparing and printing ------------------------------------------- */

/* The first lane of the result that differs (NaN matches any NaN), the
 * result's lane count when the lanes agree but a byte past them differs,
 * or -1 when the buffers agree. */
static long
verify_first_difference(const verify_arg *out, const verify_lanes *a,
                        const verify_lanes *b) {
  size_t size = gen_kind_size(out->kind);
  for (unsigned i = 0; i < out->lanes; i++) {
    if (out->kind == GEN_F32 && isnan(a->f32[i]) && isnan(b->f32[i])) continue;
    if (out->kind == GEN_F64 && isnan(a->f64[i]) && isnan(b->f64[i])) continue;
    if (memcmp(a->u8 + i * size, b->u8 + i * size, size)) return (long) i;
  }
  size_t used = out->lanes * size;
  if (memcmp(a->u8 + used, b->u8 + used, VERIFY_BUFFER_BYTES - used)) return (long) out->lanes;
  return -1;
}

static void
verify_print_lanes(const char *label, const verify_arg *arg, const verify_lanes *v) {
  char lit[GEN_LITERAL_MAX];
  fprintf(VERIFY_REPORT, "      %-8s = {", label);
  for (unsigned i = 0; i < arg->lanes; i++) {
    gen_format(lit, arg->kind, v->u8 + i * gen_kind_size(arg->kind));
    fprintf(VERIFY_REPORT, " %s%s", lit, i + 1 < arg->lanes ? "," : " }\n");
  }
}

static void
verify_print_lane_bits(const char *label, const verify_arg *out, const verify_lanes *v,
                       long lane) {
  size_t size = gen_kind_size(out->kind);
  fprintf(VERIFY_REPORT, "      %s lane %ld bits 0x", label, lane);
  for (size_t b = size; b-- > 0;) fprintf(VERIFY_REPORT, "%02x", v->u8[(size_t) lane * size + b]);
  fprintf(VERIFY_REPORT, "\n");
}

static void
verify_print_counterexample(const verify_case *c, size_t input, long lane,
                            const verify_lanes *in, const verify_lanes *ref,
                            const verify_lanes *lib) {
  fprintf(VERIFY_REPORT, "    first counterexample (input %zu, ", input);
  if (lane < (long) c->out.lanes) fprintf(VERIFY_REPORT, "lane %ld):\n", lane);
  else fprintf(VERIFY_REPORT, "bytes past the %u result lanes written):\n", c->out.lanes);
  for (int a = 0; a < VERIFY_MAX_ARGS && c->in[a].name; a++)
    verify_print_lanes(c->in[a].name, &c->in[a], &in[a]);
  verify_print_lanes("expected", &c->out, ref);
  verify_print_lanes("actual", &c->out, lib);
  if (lane < (long) c->out.lanes) {
    verify_print_lane_bits("expected", &c->out, ref, lane);
    verify_print_lane_bits("actual  ", &c->out, lib, lane);
  }
}

/* ---- inputs ------------------------------------------------------------ */

static unsigned
verify_arg_count(const verify_case *c) {
  unsigned n = 0;
  while (n < VERIFY_MAX_ARGS && c->in[n].name) n++;
  return n;
}

/* Edge inputs: for t in 0 .. E*E-1 (E the longest edge list among the
 * operands; E alone for one operand), operand 0 takes edges from t, operand
 * 1 from t / E, later ones from t + t / E, each shifted by the lane number,
 * so every edge meets every other edge in the first two operands.  An
 * operand with edges of its own takes them from its list; one with only a
 * fill of its own draws from that throughout. */
static const void *
verify_arg_edges(const verify_arg *arg, size_t *count) {
  if (arg->edges) {
    *count = arg->edge_count;
    return arg->edges;
  }
  if (arg->fill) {
    *count = 0;
    return NULL;
  }
  return gen_edges(arg->kind, count);
}

static size_t
verify_edge_count(const verify_case *c) {
  size_t e = 0, count;
  unsigned n = verify_arg_count(c);
  for (unsigned a = 0; a < n; a++) {
    verify_arg_edges(&c->in[a], &count);
    if (count > e) e = count;
  }
  return e;
}

static size_t
verify_edge_inputs(const verify_case *c) {
  size_t e = verify_edge_count(c), count;
  unsigned n = verify_arg_count(c), with_edges = 0;
  for (unsigned a = 0; a < n; a++) with_edges += verify_arg_edges(&c->in[a], &count) != NULL;
  return with_edges >= 2 ? e * e : e;
}

static void
verify_make_input(const verify_case *c, size_t t, verify_lanes *in) {
  unsigned n = verify_arg_count(c);
  size_t e = verify_edge_count(c), edge_inputs = verify_edge_inputs(c);
  for (unsigned a = 0; a < n; a++) {
    const verify_arg *arg = &c->in[a];
    size_t count;
    const void *edges = verify_arg_edges(arg, &count);
    memset(&in[a], 0, sizeof(in[a]));
    if (t < edge_inputs && edges) {
      size_t start = a == 0 ? t : a == 1 ? t / e : t + t / e;
      gen_fill_from(arg->kind, &in[a], arg->lanes, edges, count, start);
    } else if (arg->fill == verify_only_edges_) {
      for (unsigned i = 0; i < arg->lanes; i++)
        gen_fill_from(arg->kind, in[a].u8 + i * gen_kind_size(arg->kind), 1, edges, count,
                      gen_below(count));
    } else if (arg->fill) {
      arg->fill(&in[a]);
    } else {
      gen_fill(arg->kind, &in[a], arg->lanes);
      /* own edges: about one lane in three taken from them */
      for (unsigned i = 0; arg->edges && i < arg->lanes; i++)
        if (gen_below(3) == 0)
          gen_fill_from(arg->kind, in[a].u8 + i * gen_kind_size(arg->kind), 1, arg->edges,
                        arg->edge_count, gen_below(arg->edge_count));
    }
  }
}

/* FNV-1a over the operands: ties a recorded output to its input. */
static uint32_t
verify_hash_input(const verify_case *c, const verify_lanes *in) {
  uint32_t h = 2166136261u;
  unsigned n = verify_arg_count(c);
  for (unsigned a = 0; a < n; a++) {
    size_t bytes = c->in[a].lanes * gen_kind_size(c->in[a].kind);
    for (size_t i = 0; i < bytes; i++) h = (h ^ in[a].u8[i]) * 16777619u;
  }
  return h;
}

/* ---- records of the instruction's outputs ----------------------------- */

/* A record holds, per case, a line "case <name> <inputs> <bytes>\n" and
 * then, per input, the 4-byte input hash and the result's bytes. */
static int
verify_record_find(FILE *f, const verify_case *c, size_t inputs) {
  char line[256], name[128];
  unsigned long n, bytes;
  rewind(f);
  while (fgets(line, sizeof(line), f)) {
    if (sscanf(line, "case %127s %lu %lu", name, &n, &bytes) != 3) return 0;
    if (!strcmp(name, c->name) && n == inputs &&
        bytes == c->out.lanes * gen_kind_size(c->out.kind))
      return 1;
    if (fseek(f, (long) (n * (4 + bytes)), SEEK_CUR)) return 0;
  }
  return 0;
}

/* ---- the run ----------------------------------------------------------- */

typedef struct {
  size_t checked, skipped, inputs, mismatches, accepted;
} verify_totals;

static void
verify_one(const verify_case *c, size_t random_inputs, uint64_t seed, FILE *record,
           FILE *replay, verify_totals *tot) {
  static verify_lanes in[VERIFY_MAX_ARGS], ref, lib;
  size_t edge_inputs = verify_edge_inputs(c);
  size_t inputs = edge_inputs + random_inputs, bad = 0, accepted = 0;
  size_t out_bytes = c->out.lanes * gen_kind_size(c->out.kind);
  /* features matter only where the instruction runs here; a replayed
   * record was made where it ran */
  const char *missing = c->ref ? gen_missing_feature(c->features) : NULL;
  const char *reason = NULL;

  if (missing) {
    fprintf(VERIFY_REPORT, "  SKIP %s: this CPU lacks %s\n", c->name, missing);
    tot->skipped++;
    return;
  }
  if (!c->ref && !(replay && verify_record_find(replay, c, inputs))) {
    fprintf(VERIFY_REPORT, "  SKIP %s: the instruction cannot run here and %s\n", c->name,
           replay ? "the record has no entry for it" : "no record was given (--replay)");
    tot->skipped++;
    return;
  }
  if (record)
    fprintf(record, "case %s %zu %zu\n", c->name, inputs, out_bytes);

  gen_seed(seed);
  for (size_t t = 0; t < inputs; t++) {
    verify_make_input(c, t, in);
    memset(&ref, 0xA5, sizeof(ref));
    memset(&lib, 0xA5, sizeof(lib));
    uint32_t hash = verify_hash_input(c, in);
    if (c->ref) {
      c->ref(in, &ref);
    } else {
      unsigned char h[4];
      if (fread(h, 1, 4, replay) != 4 || fread(ref.u8, 1, out_bytes, replay) != out_bytes ||
          memcmp(h, &hash, 4)) {
        fprintf(VERIFY_REPORT, "  FAIL %s: the record does not match the inputs at input %zu "
               "(rebuild the record)\n", c->name, t);
        tot->mismatches++;
        tot->checked++;
        return;
      }
    }
    if (record) {
      /* recording runs only the instruction; the check is the replay's */
      fwrite(&hash, 1, 4, record);
      fwrite(ref.u8, 1, out_bytes, record);
      continue;
    }
    c->lib(in, &lib);
    /* a replayed result carries only its lanes: compare no further */
    if (!c->ref) memset(lib.u8 + out_bytes, 0xA5, sizeof(lib) - out_bytes);
    long lane = verify_first_difference(&c->out, &ref, &lib);
    if (lane < 0) continue;
    const char *why = c->accepted ? c->accepted(in, &ref, &lib) : NULL;
    if (why) {
      accepted++;
      reason = why;
      continue;
    }
    if (bad++ == 0) {
      fprintf(VERIFY_REPORT, "  FAIL %s\n", c->name);
      verify_print_counterexample(c, t, lane, in, &ref, &lib);
    }
  }
  if (record) {
    tot->checked++;
    tot->inputs += inputs;
    return;
  }
  if (bad)
    fprintf(VERIFY_REPORT, "    %s: %zu of %zu inputs differ\n", c->name, bad, inputs);
  else
    fprintf(VERIFY_REPORT, "  ok   %s: %zu inputs (%zu edge, %zu random)\n", c->name, inputs,
           edge_inputs, random_inputs);
  if (accepted)
    fprintf(VERIFY_REPORT, "    %s: %zu inputs differ as the library defines: %s\n", c->name, accepted, reason);
  tot->checked++;
  tot->inputs += inputs;
  tot->mismatches += bad;
  tot->accepted += accepted;
}

/* The reason of a "NAME:REASON" skip when NAME is `name`, else NULL. */
static const char *
verify_skip_reason(const char *skip, const char *name) {
  size_t len = (size_t) (strchr(skip, ':') - skip);
  return strlen(name) == len && !strncmp(skip, name, len) ? skip + len + 1 : NULL;
}

/* Usage: <check> [--inputs N] [--seed N] [--only NAME] [--record FILE]
 *                [--replay FILE] [--skip NAME:REASON]...
 * `label` names the family and the build ("x86/loadu native-c").  --skip
 * lists a function this build cannot give exactly as SKIP with the reason,
 * for a host whose difference is stated (a build picks them by name). */
static int
verify_main(int argc, char **argv, const char *label, const verify_case *cases,
            size_t count) {
  size_t random_inputs = 4000;
  uint64_t seed = 1;
  const char *only = NULL, *record_path = NULL, *replay_path = NULL;
  const char *skips[16];
  size_t nskips = 0;
  FILE *record = NULL, *replay = NULL;
  verify_totals tot = { 0, 0, 0, 0, 0 };

  for (int i = 1; i < argc; i++) {
    if (i + 1 < argc && !strcmp(argv[i], "--inputs")) random_inputs = strtoul(argv[++i], NULL, 0);
    else if (i + 1 < argc && !strcmp(argv[i], "--seed")) seed = strtoull(argv[++i], NULL, 0);
    else if (i + 1 < argc && !strcmp(argv[i], "--only")) only = argv[++i];
    else if (i + 1 < argc && !strcmp(argv[i], "--record")) record_path = argv[++i];
    else if (i + 1 < argc && !strcmp(argv[i], "--replay")) replay_path = argv[++i];
    else if (i + 1 < argc && !strcmp(argv[i], "--skip") && strchr(argv[i + 1], ':') &&
             nskips < sizeof(skips) / sizeof(skips[0])) skips[nskips++] = argv[++i];
    else {
      fprintf(stderr, "usage: %s [--inputs N] [--seed N] [--only NAME] "
                      "[--record FILE] [--replay FILE] [--skip NAME:REASON]...\n", argv[0]);
      return 2;
    }
  }
  if (record_path && !(record = fopen(record_path, "wb"))) {
    fprintf(stderr, "verify: cannot write %s\n", record_path);
    return 2;
  }
  if (replay_path && !(replay = fopen(replay_path, "rb"))) {
    fprintf(VERIFY_REPORT, "verify %s: SKIP: no record %s of the instruction's outputs\n", label, replay_path);
    return VERIFY_SKIP_STATUS;
  }

  /* a skip that names no function here is a typo: it would hide nothing */
  for (size_t k = 0; k < nskips; k++) {
    size_t i = 0;
    while (i < count && !verify_skip_reason(skips[k], cases[i].name)) i++;
    if (i == count) {
      fprintf(stderr, "verify: --skip %s names no function of %s\n", skips[k], label);
      return 2;
    }
  }
  if (!record) fprintf(VERIFY_REPORT, "verify %s\n", label);
  for (size_t i = 0; i < count; i++) {
    if (only && strcmp(only, cases[i].name)) continue;
    const char *skip = NULL;
    for (size_t k = 0; k < nskips && !skip; k++) skip = verify_skip_reason(skips[k], cases[i].name);
    if (skip && !record) {
      fprintf(VERIFY_REPORT, "  SKIP %s: skipped by name in this build: %s\n", cases[i].name, skip);
      tot.skipped++;
      continue;
    }
    if (record && !cases[i].ref) {
      fprintf(stderr, "verify: %s has no instruction to record here\n", cases[i].name);
      return 2;
    }
    verify_one(&cases[i], random_inputs, seed, record, replay, &tot);
  }
  if (record && fclose(record)) {
    fprintf(stderr, "verify: writing %s failed\n", record_path);
    return 2;
  }
  if (replay) fclose(replay);
  if (record) {
    fprintf(VERIFY_REPORT, "verify %s: recorded the instruction on %zu inputs of %zu functions\n", label,
           tot.inputs, tot.checked);
    return 0;
  }

  fprintf(VERIFY_REPORT, "verify %s: %zu functions checked, %zu inputs tried, %zu mismatches",
         label, tot.checked, tot.inputs, tot.mismatches);
  if (tot.accepted) fprintf(VERIFY_REPORT, ", %zu stated differences", tot.accepted);
  fprintf(VERIFY_REPORT, ", %zu skipped\n", tot.skipped);
  if (tot.mismatches) return 1;
  if (tot.checked == 0) {
    fprintf(VERIFY_REPORT, "verify %s: SKIPPED: nothing could be checked\n", label);
    return VERIFY_SKIP_STATUS;
  }
  return 0;
}

/* NEON checks hold their instruction adapters inside
 * #if defined(VERIFY_NEON_REFERENCE) and name them in the table through
 * VERIFY_NEON_REF, which is NULL on other hosts: there the check replays a
 * record made on AArch64. */
#if defined(__aarch64__) && defined(__ARM_NEON)
#  define VERIFY_NEON_REFERENCE 1
#  define VERIFY_NEON_REF(f) f
#else
#  define VERIFY_NEON_REF(f) NULL
#endif

/* The build the check runs in, for its label. */
#if defined(QUARN_NO_NATIVE)
#  define VERIFY_BUILD "emul"
#else
#  define VERIFY_BUILD "native"
#endif

#endif /* !defined(QUARN_TEST_VERIFY_VERIFY_H) */
