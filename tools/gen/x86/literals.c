/* Rows of every edge value of every lane kind, printed as literals: the
 * self-check of gen.h's literal forms (tools/gen/selftest/literals.c reads
 * them back in C and C++ on every host).  No instruction is involved.
 *
 *   tools/gen/gen.sh x86 literals */
#include "tools/gen/rows.h"

static void
rows_edges(size_t rows) {
  (void) rows; /* one row: the edge lists in kind order */
  gen_row_begin();
  for (gen_kind k = GEN_I8; k <= GEN_M64; k = (gen_kind) (k + 1)) {
    size_t count;
    const void *edges = gen_edges(k, &count);
    gen_field(k, edges, count);
  }
  gen_row_end();
}

static const gen_test tests[] = {
  { "edges", rows_edges, NULL },
};

int
main(int argc, char **argv) {
  return gen_main(argc, argv, "x86", "literals", tests, GEN_ARRAY_LEN(tests));
}
