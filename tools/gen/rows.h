/* The row generators' side: rows of test vectors printed as C, and the
 * main of every generator.
 *
 * A generator runs the real instruction (x86: the compiler's immintrin.h on
 * this CPU; NEON: arm_neon.h under qemu-aarch64) on inputs drawn from
 * support/gen.h and prints rows that paste into a family test source. */
#if !defined(QUARN_TOOLS_GEN_ROWS_H)
#define QUARN_TOOLS_GEN_ROWS_H

#include "support/gen.h"

/* ---- rows ---------------------------------------------------------------- */

/* Rows print one field per line and all lanes of a field on one line:
 *     { { 1, 2, 3, 4 },
 *       UINT8_C(0x05),
 *       { 5, 6, 7, 8 } },
 */
static int gen_fields_in_row_ = 0;

GEN_FUNC void
gen_row_begin(void) {
  gen_fields_in_row_ = 0;
}

GEN_FUNC void
gen_field_begin_(void) {
  fputs(gen_fields_in_row_++ == 0 ? "    { " : ",\n      ", stdout);
}

GEN_FUNC void
gen_row_end(void) {
  fputs(" },\n", stdout);
}

/* A lane array field: "{ a, b, c }". */
GEN_FUNC void
gen_field(gen_kind k, const void *lanes, size_t n) {
  char lit[GEN_LITERAL_MAX];
  gen_field_begin_();
  fputs("{ ", stdout);
  for (size_t i = 0; i < n; i++) {
    gen_format(lit, k, (const unsigned char *) lanes + i * gen_kind_size(k));
    printf("%s%s", lit, i + 1 < n ? ", " : " }");
  }
}

/* A scalar field of a lane type. */
GEN_FUNC void
gen_field_scalar(gen_kind k, const void *value) {
  char lit[GEN_LITERAL_MAX];
  gen_format(lit, k, value);
  gen_field_begin_();
  fputs(lit, stdout);
}

/* A plain int field (a lane number, an immediate). */
GEN_FUNC void
gen_field_int(int value) {
  gen_field_begin_();
  printf("%d", value);
}

/* A mask field. */
GEN_FUNC void
gen_field_mask(uint64_t mask, unsigned bits) {
  char lit[GEN_LITERAL_MAX];
  gen_format_mask(lit, mask, bits);
  gen_field_begin_();
  fputs(lit, stdout);
}

/* Typed spellings, so a generator's call names its lane type. */
#define gen_field_i8(a, n) gen_field(GEN_I8, (a), (n))
#define gen_field_i16(a, n) gen_field(GEN_I16, (a), (n))
#define gen_field_i32(a, n) gen_field(GEN_I32, (a), (n))
#define gen_field_i64(a, n) gen_field(GEN_I64, (a), (n))
#define gen_field_u8(a, n) gen_field(GEN_U8, (a), (n))
#define gen_field_u16(a, n) gen_field(GEN_U16, (a), (n))
#define gen_field_u32(a, n) gen_field(GEN_U32, (a), (n))
#define gen_field_u64(a, n) gen_field(GEN_U64, (a), (n))
#define gen_field_f32(a, n) gen_field(GEN_F32, (a), (n))
#define gen_field_f64(a, n) gen_field(GEN_F64, (a), (n))

/* ---- generator main ------------------------------------------------------ */

/* One test's rows: `rows` rows printed with gen_row_begin/gen_field.../
 * gen_row_end, from inputs drawn after the seed was set. */
typedef struct {
  const char *name;     /* the test's name, as in test_suite_tests */
  void (*rows)(size_t rows);
  const char *features; /* x86 features the instruction needs, or NULL */
} gen_test;

/* Usage: <generator> [--seed N] [--rows N] [test ...]
 * Prints the rows of the named tests (all by default), each under a comment
 * naming the command that regenerates it.  Refuses, loudly and with status
 * 2, to print anything for a test whose instruction this CPU lacks. */
GEN_FUNC int
gen_main(int argc, char **argv, const char *isa, const char *family,
         const gen_test *tests, size_t count) {
  uint64_t seed = 1;
  size_t rows = 8;
  int named = 0, status = 0, refused = 0;
  for (int i = 1; i < argc; i++) {
    if (!strcmp(argv[i], "--seed") && i + 1 < argc) seed = strtoull(argv[++i], NULL, 0);
    else if (!strcmp(argv[i], "--rows") && i + 1 < argc) rows = (size_t) strtoul(argv[++i], NULL, 0);
    else if (argv[i][0] == '-') {
      fprintf(stderr, "usage: %s [--seed N] [--rows N] [test ...]\n", argv[0]);
      return 2;
    } else {
      named = 1;
    }
  }
  for (int i = 1; i < argc; i++) {
    if (!strcmp(argv[i], "--seed") || !strcmp(argv[i], "--rows")) { i++; continue; }
    size_t t;
    for (t = 0; t < count && strcmp(tests[t].name, argv[i]); t++) {}
    if (t == count) {
      fprintf(stderr, "gen: %s/%s has no test named %s\n", isa, family, argv[i]);
      status = 2;
    }
  }
  /* an unknown test name stops everything; a refused test stops only itself */
  for (size_t t = 0; t < count && status == 0; t++) {
    int wanted = !named;
    for (int i = 1; i < argc && !wanted; i++)
      wanted = !strcmp(argv[i], tests[t].name) && strcmp(argv[i - 1], "--seed") &&
               strcmp(argv[i - 1], "--rows");
    if (!wanted) continue;
    const char *missing = gen_missing_feature(tests[t].features);
    if (missing) {
      fprintf(stderr, "gen: REFUSED %s/%s %s: this CPU lacks %s, no rows printed\n",
              isa, family, tests[t].name, missing);
      refused = 1;
      continue;
    }
    /* Each test starts from the seed itself, so one test's rows do not
     * depend on which other tests were printed. */
    gen_seed(seed);
    printf("  /* tools/gen/gen.sh %s %s %s --seed %" PRIu64 " --rows %zu */\n",
           isa, family, tests[t].name, seed, rows);
    tests[t].rows(rows);
  }
  return status ? status : refused ? 2 : 0;
}


#endif /* !defined(QUARN_TOOLS_GEN_ROWS_H) */
