/* Row fields that are x86 vectors.  A test table whose rows hold library
 * vectors is built when the test runs, so such a field is printed as a
 * call of the library's set function with the lanes highest first, e.g.
 * "quarn_mm512_set_epi32(15, 14, ..., 0)" for lanes 0, 1, ..., 15. */
#if !defined(QUARN_TOOLS_GEN_X86_VECTOR_FIELD_H)
#define QUARN_TOOLS_GEN_X86_VECTOR_FIELD_H

#include "tools/gen/rows.h"

/* A vector field: set_fn(lane n-1, ..., lane 0) over n lanes of kind k. */
GEN_FUNC void
gen_field_vector(const char *set_fn, gen_kind k, const void *lanes, size_t n) {
  char lit[GEN_LITERAL_MAX];
  gen_field_begin_();
  printf("%s(", set_fn);
  for (size_t i = n; i-- > 0;) {
    gen_format(lit, k, (const unsigned char *) lanes + i * gen_kind_size(k));
    printf("%s%s", lit, i > 0 ? ", " : ")");
  }
}

#endif /* !defined(QUARN_TOOLS_GEN_X86_VECTOR_FIELD_H) */
