/* Inputs of every kernel, from the seeded random source the generators and
 * checks use: the same data on every host and in every run.  Sizes keep
 * each kernel's data in the first- or second-level cache, so the timings
 * measure the code, not the memory. */
#include "bench/bench.h"
#include "support/gen.h"

static void *
bench_alloc(size_t bytes) {
  void *p = calloc(1, bytes);
  if (!p) {
    fprintf(stderr, "bench: out of memory\n");
    exit(2);
  }
  return p;
}

static void *
bench_random(gen_kind kind, size_t n) {
  void *p = bench_alloc(n * gen_kind_size(kind));
  gen_fill(kind, p, n);
  return p;
}

/* n bytes below `limit` */
static uint8_t *
bench_bytes_below(size_t n, unsigned limit) {
  uint8_t *p = (uint8_t *) bench_alloc(n);
  for (size_t i = 0; i < n; i++) p[i] = (uint8_t) gen_below(limit);
  return p;
}

static void
bench_outputs(bench_io *io, size_t out_bytes, size_t out2_bytes) {
  io->out = bench_alloc(out_bytes);
  io->out_bytes = out_bytes;
  io->out2 = out2_bytes ? bench_alloc(out2_bytes) : NULL;
  io->out2_bytes = out2_bytes;
}

static void
bench_start(bench_io *io, size_t n) {
  memset(io, 0, sizeof(*io));
  io->n = n;
  gen_seed(1);
}

void
bench_io_free(bench_io *io) {
  free((void *) io->a);
  free((void *) io->b);
  free((void *) io->c);
  free(io->out);
  free(io->out2);
  memset(io, 0, sizeof(*io));
}

/* Two frames of w x h pixels. */
static void
frames(bench_io *io, size_t w, size_t h) {
  io->w = io->stride = w;
  io->h = h;
  io->a = bench_random(GEN_U8, w * h);
  io->b = bench_random(GEN_U8, w * h);
}

/* Text with a line break every 40 bytes or so. */
static void
text(bench_io *io) {
  uint8_t *s = bench_bytes_below(io->n, 95);
  for (size_t i = 0; i < io->n; i++) s[i] = gen_below(40) == 0 ? '\n' : (uint8_t) (' ' + s[i]);
  io->a = s;
  io->byte = '\n';
  bench_outputs(io, io->n * sizeof(uint32_t), 0);
}

/* Filtered pixels: mostly in range, some below 0 and above 255. */
static int16_t *
filtered_pixels(size_t n) {
  int16_t *p = (int16_t *) bench_alloc(n * sizeof(int16_t));
  for (size_t i = 0; i < n; i++) p[i] = (int16_t) ((int) gen_below(512 + 256) - 256);
  return p;
}

static float *
plain_floats(size_t n) {
  float *p = (float *) bench_alloc(n * sizeof(float));
  for (size_t i = 0; i < n; i++) p[i] = gen_f32_range(-100, 100);
  return p;
}

/* ---- x86 kernels ---------------------------------------------------------- */

void
xk_row_sad_setup(bench_io *io) {
  bench_start(io, 0);
  frames(io, 256, 64);
  bench_outputs(io, io->h * sizeof(uint64_t), 0);
}

void
xk_find_all_setup(bench_io *io) {
  bench_start(io, 16384);
  text(io);
}

/* A matrix of `rows` rows of n lanes and a vector of n lanes; one 32-bit
 * result per row. */
static void
matrix(bench_io *io, gen_kind kind, size_t n, size_t rows) {
  bench_start(io, n);
  io->h = rows;
  io->a = bench_random(kind, rows * n);
  io->b = bench_random(kind, n);
  bench_outputs(io, rows * sizeof(uint32_t), 0);
}

void
xk_dot_s16_setup(bench_io *io) {
  matrix(io, GEN_I16, 256, 32);
}

void
xk_packus_setup(bench_io *io) {
  bench_start(io, 8192);
  io->a = filtered_pixels(io->n);
  bench_outputs(io, io->n, 0);
}

void
xk_axpy_fma_setup(bench_io *io) {
  bench_start(io, 4096);
  io->a = plain_floats(io->n);
  io->b = plain_floats(io->n);
  io->k = 1.37f;
  bench_outputs(io, io->n * sizeof(float), 0);
}

void
xk_maddubs_setup(bench_io *io) {
  static const int8_t taps[2] = { 100, -28 };
  int8_t *w = (int8_t *) bench_alloc(2);
  memcpy(w, taps, 2);
  bench_start(io, 16384);
  io->a = bench_random(GEN_U8, io->n);
  io->c = w;
  bench_outputs(io, io->n, 0);
}

/* ---- NEON kernels --------------------------------------------------------- */

void
nk_sad16_setup(bench_io *io) {
  bench_start(io, 0);
  frames(io, 256, 64);
  bench_outputs(io, io->w / 16 * io->h / 16 * sizeof(uint32_t), 0);
}

/* The same data as the x86 kernel of the same kind. */
void
nk_find_all_setup(bench_io *io) {
  xk_find_all_setup(io);
}

void
nk_dot_s8_setup(bench_io *io) {
  matrix(io, GEN_I8, 512, 32);
}

void
nk_narrow_setup(bench_io *io) {
  xk_packus_setup(io);
}

void
nk_axpy_setup(bench_io *io) {
  xk_axpy_fma_setup(io);
}

/* Six-bit codes through the base64 alphabet; one byte in 64 out of range. */
void
nk_tbl64_setup(bench_io *io) {
  static const char alphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  uint8_t *t = (uint8_t *) bench_alloc(64);
  memcpy(t, alphabet, 64);
  bench_start(io, 16384);
  uint8_t *idx = bench_bytes_below(io->n, 64);
  for (size_t i = 0; i < io->n; i++)
    if (gen_below(64) == 0) idx[i] = (uint8_t) (64 + gen_below(192));
  io->a = idx;
  io->c = t;
  bench_outputs(io, io->n, 0);
}

void
nk_mlal_setup(bench_io *io) {
  static const uint8_t taps[4] = { 1, 3, 3, 1 };
  uint8_t *w = (uint8_t *) bench_alloc(4);
  memcpy(w, taps, 4);
  bench_start(io, 4096);
  io->stride = io->n;
  io->a = bench_random(GEN_U8, 4 * io->n);
  io->c = w;
  bench_outputs(io, io->n * sizeof(uint16_t), 0);
}

void
nk_uv_split_setup(bench_io *io) {
  bench_start(io, 8192);
  io->a = bench_random(GEN_U8, 2 * io->n);
  bench_outputs(io, io->n, io->n);
}

void
nk_uv_merge_setup(bench_io *io) {
  bench_start(io, 8192);
  io->a = bench_random(GEN_U8, io->n);
  io->b = bench_random(GEN_U8, io->n);
  bench_outputs(io, 2 * io->n, 0);
}
