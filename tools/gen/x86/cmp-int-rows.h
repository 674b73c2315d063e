/* Rows of the integer compare-to-mask tests: two 512-bit vectors a and b
 * (printed as quarn_mm512_set_epi* calls), an optional k1 mask, and the
 * instruction's mask.
 *
 * Edge rows first: a and b identical (with k1: all lanes on, then k1 = 0),
 * equal in the middle lane only (byte 31 for bytes), equal in the top lane
 * only, then a row of sign-edge pairs: 0x80.. against 0x7f.. and back, with
 * every third lane equal.  64-bit lanes add a row whose lanes agree in one
 * 32-bit half only (2^32 against 2^33, 5 against 2^32 + 5).  Random rows
 * follow: b is a with about half its lanes replaced. */
#if !defined(QUARN_TOOLS_GEN_X86_CMP_INT_ROWS_H)
#define QUARN_TOOLS_GEN_X86_CMP_INT_ROWS_H

#include <string.h>

#include "tools/gen/rows.h"
#include "tools/gen/x86/vector-field.h"

/* The instruction on (a, b), masked by k1 where it takes one. */
typedef uint64_t (*cmp_int_fn)(const void *a, const void *b, uint64_t k1);

static void
cmp_int_flip_(unsigned char *v, size_t lane, size_t size) {
  /* one random bit flipped: the lanes differ, often in one half only */
  unsigned bit = (unsigned) gen_below(size * 8);
  v[lane * size + bit / 8] ^= (unsigned char) (1u << (bit % 8));
}

GEN_FUNC void
cmp_int_rows(size_t rows, gen_kind kind, const char *set_fn, unsigned mask_bits, int with_k,
             cmp_int_fn f) {
  const size_t size = gen_kind_size(kind), lanes = 64 / size;
  const int wide = size == 8;
  for (size_t row = 0; row < rows; row++) {
    unsigned char a[64], b[64];
    uint64_t k1 = mask_bits == 64 ? UINT64_MAX : (UINT64_C(1) << mask_bits) - 1;
    size_t edge = row;
    gen_fill(kind, a, lanes);
    memcpy(b, a, sizeof(b));
    if (edge == 0) {
      /* identical */
    } else if (with_k && edge == 1) {
      k1 = 0;
    } else if ((edge -= (size_t) with_k) == 1 || edge == 2) {
      size_t keep = edge == 1 ? lanes / 2 - 1 : lanes - 1;
      for (size_t i = 0; i < lanes; i++) {
        if (i != keep) cmp_int_flip_(b, i, size);
      }
    } else if (edge == 3) {
      for (size_t i = 0; i < lanes; i++) {
        /* top bytes 0x80 / 0x7f: the lane's sign edge */
        if (i % 3 == 0) { a[i * size + size - 1] = 0x80; b[i * size + size - 1] = 0x7f; }
        if (i % 3 == 1) { a[i * size + size - 1] = 0x7f; b[i * size + size - 1] = 0x80; }
      }
    } else if (wide && edge == 4) {
      for (size_t i = 0; i < lanes; i++) {
        uint64_t x = i % 3 == 0 ? UINT64_C(1) << 32 : 5;
        uint64_t y = i % 3 == 0 ? UINT64_C(1) << 33 : i % 3 == 1 ? (UINT64_C(1) << 32) + 5 : 5;
        memcpy(a + i * size, &x, size);
        memcpy(b + i * size, &y, size);
      }
    } else {
      for (size_t i = 0; i < lanes; i++) {
        if (gen_below(2)) gen_fill(kind, b + i * size, 1);
      }
      if (with_k) k1 = gen_mask(mask_bits);
    }
    gen_opaque(a);
    gen_opaque(b);
    uint64_t r = f(a, b, k1);
    gen_row_begin();
    if (with_k) gen_field_mask(k1, mask_bits);
    gen_field_vector(set_fn, kind, a, lanes);
    gen_field_vector(set_fn, kind, b, lanes);
    gen_field_mask(r, mask_bits);
    gen_row_end();
  }
}

#endif /* !defined(QUARN_TOOLS_GEN_X86_CMP_INT_ROWS_H) */
