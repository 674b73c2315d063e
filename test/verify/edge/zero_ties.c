/* -0 against +0, where quarn defines a result of its own and the real
 * instructions give +0 or -0 by their own rule, so the differential checks
 * accept either.  maxv and minv keep the first of tied lanes; maxnm and
 * minnm keep `a` on a tie, except the native q forms, which keep `b` (the
 * host's max and min return their second operand on a tie).  addv sums from
 * +0, so a sum of zeros is +0 where the instruction's pairwise sum of -0
 * lanes is -0.  The results are compared bit for bit, so a sign that moves
 * is caught.
 *
 * Inputs reach the calls through a volatile copy, so nothing is folded. */
#include "quarn/arm/neon/addv.h"
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/maxv.h"
#include "quarn/arm/neon/minv.h"
#include "quarn/arm/neon/maxnm.h"
#include "quarn/arm/neon/minnm.h"
#include "test/arm/neon/test-neon.h"

#define P_ 0.0f
#define N_ -0.0f

static void
copy_f32(quarn_float32 *dst, const quarn_float32 *src, size_t n) {
  volatile quarn_float32 box;
  for (size_t i = 0; i < n; i++) {
    box = src[i];
    dst[i] = box;
  }
}

static void
copy_f64(quarn_float64 *dst, const quarn_float64 *src, size_t n) {
  volatile quarn_float64 box;
  for (size_t i = 0; i < n; i++) {
    box = src[i];
    dst[i] = box;
  }
}

static uint32_t
bits_f32(quarn_float32 v) {
  uint32_t u;
  memcpy(&u, &v, sizeof(u));
  return u;
}

static uint64_t
bits_f64(quarn_float64 v) {
  uint64_t u;
  memcpy(&u, &v, sizeof(u));
  return u;
}

/* Reductions: each row's result is its first zero, the other lanes being
 * smaller.  minv runs on the negated lanes, where the first zero is the
 * negated one (a tie of -0 and +0 keeps its order under negation). */
static int
test_quarn_vmaxv_vminv_zero_ties(void) {
  static const struct {
    quarn_float32 a[4];
    quarn_float32 r;
  } rows[] = {
    { { N_, P_, P_, N_ }, N_ },
    { { P_, N_, N_, P_ }, P_ },
    { { -1.0f, N_, P_, -2.0f }, N_ },
    { { -1.0f, -3.0f, P_, N_ }, P_ },
    { { -INFINITY, -1.0f, -2.0f, N_ }, N_ },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(rows); i++) {
    quarn_float32 a[4], na[4];
    quarn_float64 d[2], nd[2];
    for (int k = 0; k < 4; k++) na[k] = -rows[i].a[k];
    copy_f32(a, rows[i].a, 4);
    copy_f32(na, na, 4);
    quarn_assert_equal_u32(bits_f32(quarn_vmaxvq_f32(quarn_vld1q_f32(a))), bits_f32(rows[i].r));
    quarn_assert_equal_u32(bits_f32(quarn_vminvq_f32(quarn_vld1q_f32(na))), bits_f32(-rows[i].r));
    /* the first two lanes alone, where both are zeros: the first of them */
    if (a[0] != 0.0f || a[1] != 0.0f)
      continue;
    quarn_assert_equal_u32(bits_f32(quarn_vmaxv_f32(quarn_vld1_f32(a))), bits_f32(a[0]));
    quarn_assert_equal_u32(bits_f32(quarn_vminv_f32(quarn_vld1_f32(na))), bits_f32(na[0]));
    d[0] = a[0];
    d[1] = a[1];
    nd[0] = na[0];
    nd[1] = na[1];
    copy_f64(d, d, 2);
    copy_f64(nd, nd, 2);
    quarn_assert_equal_u64(bits_f64(quarn_vmaxvq_f64(quarn_vld1q_f64(d))), bits_f64(d[0]));
    quarn_assert_equal_u64(bits_f64(quarn_vminvq_f64(quarn_vld1q_f64(nd))), bits_f64(nd[0]));
  }
  return 0;
}

/* maxnm and minnm on every pairing of the two zeros: lane i of the result
 * is lane i of `a` (64-bit forms, portable q forms) or of `b` (native q
 * forms). */
#if defined(QUARN_NATIVE_SSE2)
#  define Q_KEEPS_B_ 1
#else
#  define Q_KEEPS_B_ 0
#endif

static int
test_quarn_nm_zero_ties(void) {
  static const quarn_float32 a32[4] = { P_, N_, P_, N_ };
  static const quarn_float32 b32[4] = { N_, P_, P_, N_ };
  static const quarn_float64 a64[2] = { P_, N_ };
  static const quarn_float64 b64[2] = { N_, P_ };
  quarn_float32 a[4], b[4], r[4];
  quarn_float64 c[2], d[2], s[2];

  copy_f32(a, a32, 4);
  copy_f32(b, b32, 4);
  copy_f64(c, a64, 2);
  copy_f64(d, b64, 2);

  quarn_vst1_f32(r, quarn_vmaxnm_f32(quarn_vld1_f32(a), quarn_vld1_f32(b)));
  for (int i = 0; i < 2; i++) quarn_assert_equal_u32(bits_f32(r[i]), bits_f32(a32[i]));
  quarn_vst1_f32(r, quarn_vminnm_f32(quarn_vld1_f32(a), quarn_vld1_f32(b)));
  for (int i = 0; i < 2; i++) quarn_assert_equal_u32(bits_f32(r[i]), bits_f32(a32[i]));

  for (int i = 0; i < 2; i++) {
    quarn_vst1_f64(s, quarn_vmaxnm_f64(quarn_vld1_f64(&c[i]), quarn_vld1_f64(&d[i])));
    quarn_assert_equal_u64(bits_f64(s[0]), bits_f64(a64[i]));
    quarn_vst1_f64(s, quarn_vminnm_f64(quarn_vld1_f64(&c[i]), quarn_vld1_f64(&d[i])));
    quarn_assert_equal_u64(bits_f64(s[0]), bits_f64(a64[i]));
  }

  quarn_vst1q_f32(r, quarn_vmaxnmq_f32(quarn_vld1q_f32(a), quarn_vld1q_f32(b)));
  for (int i = 0; i < 4; i++) quarn_assert_equal_u32(bits_f32(r[i]), bits_f32(Q_KEEPS_B_ ? b32[i] : a32[i]));
  quarn_vst1q_f32(r, quarn_vminnmq_f32(quarn_vld1q_f32(a), quarn_vld1q_f32(b)));
  for (int i = 0; i < 4; i++) quarn_assert_equal_u32(bits_f32(r[i]), bits_f32(Q_KEEPS_B_ ? b32[i] : a32[i]));
  quarn_vst1q_f64(s, quarn_vmaxnmq_f64(quarn_vld1q_f64(c), quarn_vld1q_f64(d)));
  for (int i = 0; i < 2; i++) quarn_assert_equal_u64(bits_f64(s[i]), bits_f64(Q_KEEPS_B_ ? b64[i] : a64[i]));
  quarn_vst1q_f64(s, quarn_vminnmq_f64(quarn_vld1q_f64(c), quarn_vld1q_f64(d)));
  for (int i = 0; i < 2; i++) quarn_assert_equal_u64(bits_f64(s[i]), bits_f64(Q_KEEPS_B_ ? b64[i] : a64[i]));
  return 0;
}

#undef Q_KEEPS_B_

/* Float sums of zeros: +0 whatever the signs of the lanes, also where
 * nonzero lanes cancel; a lone nonzero lane comes back unchanged. */
static int
test_quarn_vaddv_zero_sums(void) {
  static const struct {
    quarn_float32 a[4];
    quarn_float32 r;
  } rows[] = {
    { { N_, N_, N_, N_ }, P_ },
    { { N_, N_, P_, N_ }, P_ },
    { { P_, N_, N_, N_ }, P_ },
    { { -1.0f, 1.0f, N_, N_ }, P_ },
    { { N_, -2.0f, N_, N_ }, -2.0f },
  };

  for (size_t i = 0; i < QUARN_TEST_ARRAY_LEN(rows); i++) {
    quarn_float32 a[4];
    quarn_float64 d[2];
    copy_f32(a, rows[i].a, 4);
    d[0] = a[0];
    d[1] = a[1];
    copy_f64(d, d, 2);
    quarn_assert_equal_u32(bits_f32(quarn_vaddvq_f32(quarn_vld1q_f32(a))), bits_f32(rows[i].r));
    /* the first two lanes alone hold the same sum */
    quarn_assert_equal_u32(bits_f32(quarn_vaddv_f32(quarn_vld1_f32(a))), bits_f32(rows[i].r));
    quarn_assert_equal_u64(bits_f64(quarn_vaddvq_f64(quarn_vld1q_f64(d))), bits_f64(rows[i].r));
  }
  return 0;
}

#undef P_
#undef N_

static const test_suite_entry test_suite_tests[] = {
  { test_quarn_vmaxv_vminv_zero_ties, "vmaxv vminv zero ties" },
  { test_quarn_nm_zero_ties, "maxnm minnm zero ties" },
  { test_quarn_vaddv_zero_sums, "vaddv zero sums" },
};

#include "test/arm/neon/test-neon-footer.h"
