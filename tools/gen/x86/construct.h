/* Shared by the generators of the construction tests (set, setr, set4,
 * setr4): how their inputs are drawn and how a row of scalar arguments
 * followed by a vector result is printed. */
#if !defined(QUARN_TOOLS_GEN_X86_CONSTRUCT_H)
#define QUARN_TOOLS_GEN_X86_CONSTRUCT_H

#include <immintrin.h>

#include "tools/gen/rows.h"
#include "tools/gen/x86/vector-field.h"

/* n values of kind k for row `row`: integer rows 0 and 1 walk the edge
 * values of the lane type, later ones are random; floats are plain numbers
 * with two decimals in [-1000, 1000]. */
GEN_FUNC void
construct_fill(gen_kind k, void *a, size_t n, size_t row) {
  if (k == GEN_F32) for (size_t i = 0; i < n; i++) ((float *) a)[i] = gen_f32_range(-1000, 1000);
  else if (k == GEN_F64) for (size_t i = 0; i < n; i++) ((double *) a)[i] = gen_f64_range(-1000, 1000);
  else if (row < 2) gen_fill_edges(k, a, n, row * n);
  else gen_fill(k, a, n);
  gen_opaque(a);
}

/* Rows of a test whose row is n scalar arguments in declared order, then
 * r: `call` (an instruction over e[0] .. e[n-1]) stored with `store` and
 * printed as set_fn over `lanes` lanes. */
#define GEN_CONSTRUCT_ROWS(name, K, T, n, lanes, call, store, set_fn)        \
  static void                                                               \
  rows_##name(size_t rows) {                                                \
    for (size_t row = 0; row < rows; row++) {                               \
      T e[n], r[lanes];                                                     \
      construct_fill(K, e, n, row);                                         \
      store((void *) r, call);                                              \
      gen_opaque(r);                                                        \
      gen_row_begin();                                                      \
      for (size_t i = 0; i < n; i++) gen_field_scalar(K, &e[i]);            \
      gen_field_vector(set_fn, K, r, lanes);                                \
      gen_row_end();                                                        \
    }                                                                       \
  }

#endif /* !defined(QUARN_TOOLS_GEN_X86_CONSTRUCT_H) */
