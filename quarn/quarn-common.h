/* Definitions shared by every quarn header.  Needs the GCC/Clang vector
 * extensions; compiled with the user's flags, so never relies on -fwrapv. */
#if !defined(QUARN_COMMON_H)
#define QUARN_COMMON_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#if !defined(__GNUC__)
#  error "quarn needs a compiler with GCC-style vector extensions (GCC or Clang)"
#endif

/* Lane types of the float vectors. */
typedef float quarn_float32;
typedef double quarn_float64;

/* Native paths (MMX, SSE, SSE2 only): on where the compiler targets the
 * set, unless QUARN_NO_NATIVE.  Family headers test these, never __SSE__. */
#if !defined(QUARN_NO_NATIVE)
#  if defined(__MMX__)
#    define QUARN_NATIVE_MMX 1
#  endif
#  if defined(__SSE__)
#    define QUARN_NATIVE_SSE 1
#  endif
#  if defined(__SSE2__)
#    define QUARN_NATIVE_SSE2 1
#  endif
#endif

/* x86 below SSSE3 builds a constant byte shuffle byte by byte: permutes take
 * shifts or 16-bit shuffles, SSE2 stand-ins for SSSE3 serve only here. */
#if (defined(__i386__) || defined(__x86_64__)) && !defined(__SSSE3__)
#  define QUARN_SLOW_BYTE_SHUFFLE 1
#endif

/* Plain SSE2 (no SSE4.1): native forms that only stand in for abs, 32-bit
 * min/max, the unsigned 32-to-16 pack or 64-bit compares stay here. */
#if defined(QUARN_NATIVE_SSE2) && !defined(__SSE4_1__)
#  define QUARN_NATIVE_SSE2_ONLY 1
#endif

/* AVX2 (AVX-512BW): whole 256-bit (512-bit) integer expressions are cheap;
 * elsewhere wide forms run their 128-bit block per part.  Portable code. */
#if defined(__AVX2__)
#  define QUARN_WHOLE_256 1
#endif
#if defined(__AVX512BW__)
#  define QUARN_WHOLE_512 1
#endif

/* Little-endian AArch64: usra/ssra make sums of shifts cheap, and unzips
 * and an add gather the bytes of two blocks (512-bit sign gathers). */
#if defined(__aarch64__) && defined(__AARCH64EL__)
#  define QUARN_AARCH64_SIMD 1
#endif

/* QUARN_ROUND_LANES(r, a, fn, sfx, fallback): a's float lanes rounded by fn
 * (trunc, floor, ceil, roundeven, nearbyint; sfx f or empty) into r: the
 * builtin's loop where one instruction does it, else r = fallback (libm). */
#define QUARN_ROUND_FALLBACK_(r, a, fn, sfx, fallback) ((r) = (fallback))
#if defined(__aarch64__) || defined(__SSE4_1__)
#  define QUARN_ROUND_LOOP_(r, a, fn, sfx, fallback)                            \
  do {                                                                        \
    QUARN_VECTORIZE                                                           \
    for (size_t qi_ = 0; qi_ < sizeof(r) / sizeof((r)[0]); qi_++)             \
      (r)[qi_] = __builtin_##fn##sfx((a)[qi_]);                               \
  } while (0)
#  define QUARN_ROUND_trunc_ QUARN_ROUND_LOOP_
#  define QUARN_ROUND_floor_ QUARN_ROUND_LOOP_
#  define QUARN_ROUND_ceil_ QUARN_ROUND_LOOP_
#  define QUARN_ROUND_nearbyint_ QUARN_ROUND_LOOP_
#  if defined(__has_builtin)
#    if __has_builtin(__builtin_roundevenf) && __has_builtin(__builtin_roundeven)
#      define QUARN_ROUND_roundeven_ QUARN_ROUND_LOOP_
#    endif
#  endif
#endif
/* GCC on x86 rounds four float lanes whole only in the current mode: round
 * so, add or take the compare's -1 for floor/ceil, restore the sign (trunc
 * is floor of the magnitude).  Other vectors keep the loop. */
#if !defined(__clang__) && defined(__SSE4_1__)
#  define QUARN_ROUND_MOVED_(r, a, fn, sfx, fallback, op, cmp, magnitude)       \
  do {                                                                        \
    if (sizeof(r) == 16 && sizeof((r)[0]) == 4) {                             \
      __typeof__(r) qa_ = (a), qm_, qn_;                                      \
      QUARN_VECTORIZE                                                         \
      for (size_t qi_ = 0; qi_ < 4; qi_++)                                    \
        qm_[qi_] = (magnitude) ? __builtin_fabs##sfx(qa_[qi_]) : qa_[qi_];    \
      QUARN_ROUND_LOOP_(qn_, qm_, nearbyint, sfx, 0);                         \
      qn_ = qn_ op __builtin_convertvector(qn_ cmp qm_, __typeof__(r));       \
      QUARN_VECTORIZE                                                         \
      for (size_t qi_ = 0; qi_ < 4; qi_++)                                    \
        (r)[qi_] = __builtin_copysign##sfx(qn_[qi_], qa_[qi_]);               \
    } else {                                                                  \
      QUARN_ROUND_LOOP_(r, a, fn, sfx, fallback);                             \
    }                                                                         \
  } while (0)
#  undef QUARN_ROUND_trunc_
#  undef QUARN_ROUND_floor_
#  undef QUARN_ROUND_ceil_
#  define QUARN_ROUND_trunc_(r, a, fn, sfx, fallback) QUARN_ROUND_MOVED_(r, a, fn, sfx, fallback, +, >, 1)
#  define QUARN_ROUND_floor_(r, a, fn, sfx, fallback) QUARN_ROUND_MOVED_(r, a, fn, sfx, fallback, +, >, 0)
#  define QUARN_ROUND_ceil_(r, a, fn, sfx, fallback) QUARN_ROUND_MOVED_(r, a, fn, sfx, fallback, -, <, 0)
#endif
#if !defined(QUARN_ROUND_LOOP_)
#  define QUARN_ROUND_trunc_ QUARN_ROUND_FALLBACK_
#  define QUARN_ROUND_floor_ QUARN_ROUND_FALLBACK_
#  define QUARN_ROUND_ceil_ QUARN_ROUND_FALLBACK_
#  define QUARN_ROUND_nearbyint_ QUARN_ROUND_FALLBACK_
#endif
#if !defined(QUARN_ROUND_roundeven_)
#  define QUARN_ROUND_roundeven_ QUARN_ROUND_FALLBACK_
#endif
#define QUARN_ROUND_LANES(r, a, fn, sfx, fallback) QUARN_ROUND_##fn##_(r, a, fn, sfx, fallback)

/* Run-time byte shuffle (tbl, pshufb): QUARN_SHUFFLE_BYTES16(t, idx) gives
 * t[idx % 16], QUARN_SHUFFLE_BYTES32(t0, t1, idx) lane idx % 32 of t0:t1.
 * GCC only (Clang has no such generic builtin); else lane loops. */
#if !defined(__clang__) && (defined(__aarch64__) || defined(__SSSE3__))
#  define QUARN_BYTE_SHUFFLE 1
#  define QUARN_SHUFFLE_BYTES16(t, idx) __builtin_shuffle((t), (idx))
#  define QUARN_SHUFFLE_BYTES32(t0, t1, idx) __builtin_shuffle((t0), (t1), (idx))
#endif

/* Lookup lane loops stay loops.  QUARN_LOOKUP_LANE(lane, found, value) sets
 * lane to value where found: a select for Clang (14 drops the loop mark of
 * a branching body), a branch for GCC. */
#define QUARN_LOOKUP_LOOP QUARN_KEEP_LOOP
#if defined(__clang__)
#  define QUARN_LOOKUP_LANE(lane, found, value) ((lane) = (found) ? (value) : (lane))
#else
#  define QUARN_LOOKUP_LANE(lane, found, value) \
  do {                                          \
    if (found)                                  \
      (lane) = (value);                         \
  } while (0)
#endif

/* Lane-wise max and min of two vectors of one type: Clang's builtin, GCC's
 * vectorised lane loop. */
#if defined(__clang__)
#  define QUARN_VECTOR_MAX(a, b) __builtin_elementwise_max((a), (b))
#  define QUARN_VECTOR_MIN(a, b) __builtin_elementwise_min((a), (b))
#else
#  define QUARN_VECTOR_MINMAX_(a, b, op)                                         \
    (__extension__({                                                            \
      __typeof__(a) quarn_a_ = (a), quarn_b_ = (b), quarn_m_;                   \
      for (size_t quarn_i_ = 0; quarn_i_ < sizeof(quarn_a_) / sizeof(quarn_a_[0]); quarn_i_++) { \
        quarn_m_[quarn_i_] = quarn_a_[quarn_i_] op quarn_b_[quarn_i_] ? quarn_a_[quarn_i_] : quarn_b_[quarn_i_]; \
      }                                                                         \
      quarn_m_; }))
#  define QUARN_VECTOR_MAX(a, b) QUARN_VECTOR_MINMAX_(a, b, >)
#  define QUARN_VECTOR_MIN(a, b) QUARN_VECTOR_MINMAX_(a, b, <)
#endif

/* r = |a - b| exactly, modulo the lane width (r: unsigned counterpart of
 * a and b; W: signed lane type of twice the width).  AArch64 Clang finds
 * sabd/uabd in the widened form; elsewhere max - min as unsigned. */
#if defined(__clang__) && defined(__aarch64__)
#  define QUARN_ABSOLUTE_DIFFERENCE(r, a, b, W)                                 \
  do {                                                                        \
    typedef W qw_ __attribute__((__vector_size__(2 * sizeof(r))));           \
    qw_ qd_ = __builtin_convertvector(a, qw_) - __builtin_convertvector(b, qw_); \
    (r) = __builtin_convertvector(__builtin_elementwise_abs(qd_), __typeof__(r)); \
  } while (0)
#else
#  define QUARN_ABSOLUTE_DIFFERENCE(r, a, b, W)                                 \
  do {                                                                        \
    (void) sizeof(W); /* only the AArch64 Clang construct widens */           \
    (r) = QUARN_ASSOC_BARRIER(QUARN_REINTERPRET_CAST(__typeof__(r), QUARN_VECTOR_MAX(a, b)) - \
                              QUARN_REINTERPRET_CAST(__typeof__(r), QUARN_VECTOR_MIN(a, b))); \
  } while (0)
#endif

/* Per-lane bit counts of a into r: QUARN_CLZ_LANES leading zeros less minus
 * (unsigned), QUARN_CLS_LANES sign bits (signed; U, W: unsigned type, signed
 * of twice the width), QUARN_POPCOUNT_LANES set bits.  A lane loop where
 * AArch64's compilers make one clz/cls/cnt of it, else r = fallback. */
#define QUARN_COUNT_LOOP_(r, a, T, v, expr)                                     \
  do {                                                                        \
    T qv_[sizeof(a) / sizeof((a)[0])];                                        \
    memcpy(qv_, &(a), sizeof(qv_));                                           \
    QUARN_KEEP_LANE_LOOP                                                      \
    for (size_t qi_ = 0; qi_ < sizeof(qv_) / sizeof(qv_[0]); qi_++) {         \
      T v = qv_[qi_];                                                         \
      qv_[qi_] = QUARN_STATIC_CAST(T, expr);                                  \
    }                                                                         \
    memcpy(&(r), qv_, sizeof(qv_));                                           \
  } while (0)
/* leading zeros of the unsigned lane v less minus; 0 counts every bit */
#define QUARN_CLZ_LANE_(v, minus)                                               \
  ((v) ? __builtin_clz(QUARN_STATIC_CAST(unsigned int, v)) - (32 - 8 * QUARN_STATIC_CAST(int, sizeof(v))) - QUARN_STATIC_CAST(int, minus) \
       : 8 * QUARN_STATIC_CAST(int, sizeof(v)) - QUARN_STATIC_CAST(int, minus))
/* the same for a byte: popcount of the clear bits above its top set one */
#define QUARN_CLZ_BYTE_(v, minus)                                               \
  (__extension__({                                                              \
    uint8_t qs_ = QUARN_STATIC_CAST(uint8_t, v);                                \
    qs_ = QUARN_STATIC_CAST(uint8_t, qs_ | qs_ >> 1);                           \
    qs_ = QUARN_STATIC_CAST(uint8_t, qs_ | qs_ >> 2);                           \
    qs_ = QUARN_STATIC_CAST(uint8_t, qs_ | qs_ >> 4);                           \
    __builtin_popcount(QUARN_STATIC_CAST(uint8_t, ~qs_)) - QUARN_STATIC_CAST(int, minus); }))
#if defined(__aarch64__) && defined(__clang__)
#  define QUARN_CLZ_LANE_OF_ QUARN_CLZ_LANE_
#  define QUARN_CLZ_LOOP_SIZES_(size) 1
#  define QUARN_CLS_LOOP_SIZES_(size) 1
#  define QUARN_CLS_LOOP_(r, a, U, W)                                           \
  do {                                                                        \
    typedef U qu_ __attribute__((__vector_size__(sizeof(a))));               \
    qu_ qs_;                                                                  \
    QUARN_ABSOLUTE_DIFFERENCE(qs_, a, ~(a), W);                               \
    QUARN_COUNT_LOOP_(qs_, qs_, U, qx_, QUARN_CLZ_LANE_(qx_, 0));             \
    (r) = QUARN_REINTERPRET_CAST(__typeof__(r), qs_);                         \
  } while (0)
#else
#  define QUARN_CLZ_LANE_OF_(v, minus) \
  (sizeof(v) == 1 ? QUARN_CLZ_BYTE_(v, minus) : QUARN_CLZ_LANE_(v, minus))
#  if defined(__aarch64__)
#    define QUARN_CLZ_LOOP_SIZES_(size) ((size) == 1 || (size) == 4)
#    define QUARN_CLS_LOOP_SIZES_(size) ((size) >= 2)
#  else
#    define QUARN_CLZ_LOOP_SIZES_(size) 0
#    define QUARN_CLS_LOOP_SIZES_(size) 0
#  endif
#  define QUARN_CLS_LOOP_(r, a, U, W)                                           \
  do {                                                                        \
    (void) sizeof(U); /* only Clang's construct takes |a - ~a| */             \
    (void) sizeof(W);                                                         \
    QUARN_COUNT_LOOP_(r, a, __typeof__((a)[0]), qx_,                          \
                      __builtin_clrsb(qx_) - (32 - 8 * QUARN_STATIC_CAST(int, sizeof(qx_)))); \
  } while (0)
#endif
#define QUARN_CLZ_LANES(r, a, minus, fallback)                                  \
  do {                                                                        \
    if (QUARN_CLZ_LOOP_SIZES_(sizeof((a)[0]))) {                              \
      QUARN_COUNT_LOOP_(r, a, __typeof__((a)[0]), qx_, QUARN_CLZ_LANE_OF_(qx_, minus)); \
    } else {                                                                  \
      (r) = (fallback);                                                       \
    }                                                                         \
  } while (0)
#define QUARN_CLS_LANES(r, a, U, W, fallback)                                   \
  do {                                                                        \
    if (QUARN_CLS_LOOP_SIZES_(sizeof((a)[0]))) {                              \
      QUARN_CLS_LOOP_(r, a, U, W);                                            \
    } else {                                                                  \
      (r) = (fallback);                                                       \
    }                                                                         \
  } while (0)
#if defined(__aarch64__)
#  define QUARN_POPCOUNT_LOOP_ 1
#else
#  define QUARN_POPCOUNT_LOOP_ 0
#endif
#define QUARN_POPCOUNT_LANES(r, a, fallback)                                    \
  do {                                                                        \
    if (QUARN_POPCOUNT_LOOP_) {                                               \
      QUARN_COUNT_LOOP_(r, a, __typeof__((a)[0]), qx_, __builtin_popcount(qx_)); \
    } else {                                                                  \
      (r) = (fallback);                                                       \
    }                                                                         \
  } while (0)

/* r (uint64_t lanes) = all ones where |a| > |b| for double lanes a, b,
 * else 0 (also for NaN).  Clang: whole-vector abs; GCC: lane loop. */
#if defined(__clang__)
#  define QUARN_MAGNITUDE_GREATER(r, a, b) \
  ((r) = QUARN_REINTERPRET_CAST(__typeof__(r), __builtin_elementwise_abs(a) > __builtin_elementwise_abs(b)))
#else
#  define QUARN_MAGNITUDE_GREATER(r, a, b)                                      \
  do {                                                                        \
    QUARN_VECTORIZE                                                           \
    for (size_t qi_ = 0; qi_ < sizeof(r) / sizeof((r)[0]); qi_++) {           \
      (r)[qi_] = (__builtin_fabs((a)[qi_]) > __builtin_fabs((b)[qi_])) ? UINT64_MAX : 0; \
    }                                                                         \
  } while (0)
#endif

/* Sum (unsigned lanes: wraps), max and min lane of v (lo, hi: the limits):
 * reduce builtins where they stay one instruction, else a lane loop.
 * QUARN_REDUCE_MINMAX_OR(v, max, native): Clang SSE4.1 builtin, else native. */
#define QUARN_REDUCE_LANES_(v, init, step)                                      \
  (__extension__({                                                              \
    __typeof__(v) quarn_v_ = (v);                                               \
    __typeof__(quarn_v_[0]) quarn_r_ = (init);                                  \
    QUARN_REDUCTION_LOOP                                                        \
    for (size_t quarn_i_ = 0; quarn_i_ < sizeof(quarn_v_) / sizeof(quarn_v_[0]); quarn_i_++) { \
      quarn_r_ = (step);                                                        \
    }                                                                           \
    quarn_r_; }))
#if defined(__aarch64__) && defined(__has_builtin)
#  if __has_builtin(__builtin_reduce_add)
#    define QUARN_REDUCE_ADD(v) __builtin_reduce_add(v)
#  endif
#endif
#if (defined(__aarch64__) || (defined(__clang__) && defined(__SSE4_1__))) && defined(__has_builtin)
#  if __has_builtin(__builtin_reduce_max) && __has_builtin(__builtin_reduce_min)
#    define QUARN_REDUCE_MAX(v, lo) ((void) (lo), __builtin_reduce_max(v))
#    define QUARN_REDUCE_MIN(v, hi) ((void) (hi), __builtin_reduce_min(v))
#    if defined(__SSE4_1__)
#      define QUARN_REDUCE_MINMAX_OR(v, max, native) \
  ((max) ? __builtin_reduce_max(v) : __builtin_reduce_min(v))
#    endif
#  endif
#endif
#if !defined(QUARN_REDUCE_MINMAX_OR)
#  define QUARN_REDUCE_MINMAX_OR(v, max, native) ((void) (v), (native))
#endif
#if !defined(QUARN_REDUCE_ADD)
#  define QUARN_REDUCE_ADD(v) \
  QUARN_REDUCE_LANES_(v, 0, QUARN_STATIC_CAST(__typeof__(quarn_r_), quarn_r_ + quarn_v_[quarn_i_]))
#endif
#if !defined(QUARN_REDUCE_MAX)
#  define QUARN_REDUCE_MAX(v, lo) \
  QUARN_REDUCE_LANES_(v, lo, quarn_v_[quarn_i_] > quarn_r_ ? quarn_v_[quarn_i_] : quarn_r_)
#  define QUARN_REDUCE_MIN(v, hi) \
  QUARN_REDUCE_LANES_(v, hi, quarn_v_[quarn_i_] < quarn_r_ ? quarn_v_[quarn_i_] : quarn_r_)
#endif

/* |a| of every signed lane (8 to 32 bits) capped at max, into unsigned r:
 * whole-vector for Clang, a wider-typed lane loop for GCC. */
#if defined(__clang__)
#  define QUARN_SATURATING_ABS(r, a, max)                                     \
  do {                                                                        \
    __typeof__(r) qs_ = QUARN_REINTERPRET_CAST(__typeof__(r), (a) < 0);       \
    (r) = (QUARN_REINTERPRET_CAST(__typeof__(r), a) ^ qs_) - qs_;             \
    (r) = __builtin_elementwise_min((r), (qs_ ^ qs_) + (max));                \
  } while (0)
#else
#  define QUARN_SATURATING_ABS(r, a, max)                                     \
  do {                                                                        \
    QUARN_VECTORIZE                                                           \
    for (size_t qi_ = 0; qi_ < sizeof(r) / sizeof((r)[0]); qi_++) {           \
      __typeof__((r)[0]) qu_ = QUARN_STATIC_CAST(__typeof__((r)[0]), __builtin_llabs((a)[qi_])); \
      (r)[qi_] = QUARN_STATIC_CAST(__typeof__((r)[0]), (qu_ < (max)) ? qu_ : (max)); \
    }                                                                         \
  } while (0)
#endif

/* int16_t high multiplies (W: int32_t vector): (a * b) >> 16 and
 * (a * b + 0x4000) >> 15 (|a * b| <= 2^30, -32768^2 wraps).  Widened for
 * Clang and GCC without a vector unit; GCC's pmulh* need a lane loop. */
#if defined(__clang__) || !(defined(__SSE2__) || defined(__ARM_NEON))
#  define QUARN_MULHI_I16(r, a, b, W) \
  ((r) = __builtin_convertvector((__builtin_convertvector(a, W) * __builtin_convertvector(b, W)) >> 16, \
                                 __typeof__(r)))
#  define QUARN_MULHRS_I16(r, a, b, W) \
  ((r) = __builtin_convertvector(((__builtin_convertvector(a, W) * __builtin_convertvector(b, W)) + 0x4000) >> 15, \
                                 __typeof__(r)))
#else
#  define QUARN_HIGH_MUL_I16_(r, a, b, W, p, expr)                                   \
  do {                                                                              \
    (void) sizeof(W); /* only Clang's construct widens */                           \
    int16_t qa_[sizeof(r) / 2], qb_[sizeof(r) / 2], qr_[sizeof(r) / 2];             \
    memcpy(qa_, &(a), sizeof(qa_));                                                  \
    memcpy(qb_, &(b), sizeof(qb_));                                                  \
    QUARN_KEEP_LANE_LOOP                                                             \
    for (size_t qi_ = 0; qi_ < sizeof(r) / 2; qi_++) {                               \
      int32_t p = QUARN_STATIC_CAST(int32_t, qa_[qi_]) * qb_[qi_];                   \
      qr_[qi_] = QUARN_STATIC_CAST(int16_t, QUARN_STATIC_CAST(uint16_t, expr));      \
    }                                                                                \
    memcpy(&(r), qr_, sizeof(qr_));                                                  \
  } while (0)
#  define QUARN_MULHI_I16(r, a, b, W) QUARN_HIGH_MUL_I16_(r, a, b, W, p_, p_ >> 16)
/* |p| <= 2^30: the rounding step cannot overflow */
#  if defined(__SSE2__)
#    define QUARN_MULHRS_I16(r, a, b, W) QUARN_HIGH_MUL_I16_(r, a, b, W, p_, ((p_ >> 14) + 1) >> 1)
#  else
#    define QUARN_MULHRS_I16(r, a, b, W) QUARN_HIGH_MUL_I16_(r, a, b, W, p_, (p_ + 0x4000) >> 15)
#  endif
#endif

/* r.i32[i] = a.i16[2i] * b.i16[2i] + a.i16[2i+1] * b.i16[2i+1], wrapping
 * (EVEN, ODD: QUARN_EVEN_OF_n / QUARN_ODD_OF_n): widened products summed;
 * GCC on x86 sign-extends each pair in place by shifts. */
#define QUARN_EVEN_OF_8 0, 2, 4, 6
#define QUARN_ODD_OF_8 1, 3, 5, 7
#define QUARN_EVEN_OF_16 0, 2, 4, 6, 8, 10, 12, 14
#define QUARN_ODD_OF_16 1, 3, 5, 7, 9, 11, 13, 15
#define QUARN_EVEN_OF_32 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30
#define QUARN_ODD_OF_32 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31
#define QUARN_EVEN_OF_64 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, \
  32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 60, 62
#define QUARN_ODD_OF_64 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, \
  33, 35, 37, 39, 41, 43, 45, 47, 49, 51, 53, 55, 57, 59, 61, 63
#if defined(__clang__) || !(defined(__i386__) || defined(__x86_64__))
#  define QUARN_MADD_I16(r, a, b, EVEN, ODD)                                   \
  do {                                                                        \
    typedef int32_t qw_ __attribute__((__vector_size__(2 * sizeof(r))));     \
    qw_ qp_ = __builtin_convertvector((a).i16, qw_) * __builtin_convertvector((b).i16, qw_); \
    (r).u32 = QUARN_REINTERPRET_CAST(__typeof__((r).u32), __builtin_shufflevector(qp_, qp_, EVEN)) + \
              QUARN_REINTERPRET_CAST(__typeof__((r).u32), __builtin_shufflevector(qp_, qp_, ODD)); \
  } while (0)
#else
#  define QUARN_MADD_I16(r, a, b, EVEN, ODD)                                   \
  do {                                                                        \
    __typeof__(a) a_lo_, b_lo_, a_hi_, b_hi_;                                 \
    a_lo_.u32 = (a).u32 << 16;                                                \
    b_lo_.u32 = (b).u32 << 16;                                                \
    a_lo_.i32 = a_lo_.i32 >> 16;                                              \
    b_lo_.i32 = b_lo_.i32 >> 16;                                              \
    a_hi_.i32 = (a).i32 >> 16;                                                \
    b_hi_.i32 = (b).i32 >> 16;                                                \
    (r).u32 = a_lo_.u32 * b_lo_.u32 + a_hi_.u32 * b_hi_.u32;                  \
  } while (0)
#endif

/* r = exact widened products of the lower (or, with high, upper) half of
 * the lanes of a and b.  Clang: the widened half; GCC: a lane loop over all
 * lanes, halved after. */
#if defined(__clang__)
#  define QUARN_WIDENING_MUL_HALF(r, a, b, high)                              \
  do {                                                                        \
    typedef __typeof__((a)[0]) qh_ __attribute__((__vector_size__(sizeof(a) / 2))); \
    qh_ qa_, qb_;                                                             \
    memcpy(&qa_, QUARN_REINTERPRET_CAST(const char *, &(a)) + ((high) ? sizeof(qa_) : 0), sizeof(qa_)); \
    memcpy(&qb_, QUARN_REINTERPRET_CAST(const char *, &(b)) + ((high) ? sizeof(qb_) : 0), sizeof(qb_)); \
    (r) = __builtin_convertvector(qa_, __typeof__(r)) * __builtin_convertvector(qb_, __typeof__(r)); \
  } while (0)
#else
#  define QUARN_WIDENING_MUL_HALF(r, a, b, high)                              \
  do {                                                                        \
    __typeof__((r)[0]) qp_[sizeof(a) / sizeof((a)[0])];                       \
    QUARN_KEEP_LANE_LOOP                                                      \
    for (size_t qi_ = 0; qi_ < sizeof(qp_) / sizeof(qp_[0]); qi_++)           \
      qp_[qi_] = QUARN_STATIC_CAST(__typeof__(qp_[0]), QUARN_STATIC_CAST(__typeof__(qp_[0]), (a)[qi_]) * \
                                                     QUARN_STATIC_CAST(__typeof__(qp_[0]), (b)[qi_])); \
    memcpy(&(r), &qp_[(high) ? sizeof(qp_) / sizeof(qp_[0]) / 2 : 0], sizeof(r)); \
  } while (0)
#endif

/* r = the lower (or, with high, upper) half of a's lanes, widened.  Clang:
 * converts the half; GCC: a lane loop over all lanes. */
#if defined(__clang__)
#  define QUARN_WIDEN_HALF(r, a, high)                                        \
  do {                                                                        \
    typedef __typeof__((a)[0]) qh_ __attribute__((__vector_size__(sizeof(a) / 2))); \
    qh_ qa_;                                                                  \
    memcpy(&qa_, QUARN_REINTERPRET_CAST(const char *, &(a)) + ((high) ? sizeof(qa_) : 0), sizeof(qa_)); \
    (r) = __builtin_convertvector(qa_, __typeof__(r));                        \
  } while (0)
#else
#  define QUARN_WIDEN_HALF(r, a, high)                                        \
  do {                                                                        \
    __typeof__((r)[0]) qw_[sizeof(a) / sizeof((a)[0])];                       \
    QUARN_KEEP_LANE_LOOP                                                      \
    for (size_t qi_ = 0; qi_ < sizeof(qw_) / sizeof(qw_[0]); qi_++)           \
      qw_[qi_] = (a)[qi_];                                                    \
    memcpy(&(r), &qw_[(high) ? sizeof(qw_) / sizeof(qw_[0]) / 2 : 0], sizeof(r)); \
  } while (0)
#endif

/* r.i16 = sat16(a.i16 + b.i16) (lane-view unions with .i16, .u16; W: the
 * int32_t vector).  Clang: widened sum clamped; GCC: the wrapped sum, with
 * overflowed lanes set to INT16_MAX/MIN by the overflow mask. */
#if defined(__clang__)
#  define QUARN_ADDS_I16(r, a, b, W)                                           \
  do {                                                                        \
    W qs_ = __builtin_convertvector((a).i16, W) + __builtin_convertvector((b).i16, W); \
    W qm_ = qs_ < -32768;                                                     \
    qs_ = (qs_ & ~qm_) | (-32768 & qm_);                                      \
    qm_ = qs_ > 32767;                                                        \
    qs_ = (qs_ & ~qm_) | (32767 & qm_);                                       \
    (r).i16 = __builtin_convertvector(qs_, __typeof__((r).i16));              \
  } while (0)
#else
#  define QUARN_ADDS_I16(r, a, b, W)                                           \
  do {                                                                        \
    __typeof__(r) qs_, qo_, qt_;                                              \
    (void) sizeof(W); /* only Clang's construct widens */                     \
    qs_.u16 = (a).u16 + (b).u16;                                              \
    qo_.i16 = (((a).i16 ^ qs_.i16) & ((b).i16 ^ qs_.i16)) >> 15;              \
    qt_.i16 = ~(qs_.i16 >> 15);                                               \
    qt_.u16 ^= qo_.u16 >> 1;                                                  \
    (r).u16 = (qs_.u16 & ~qo_.u16) | (qt_.u16 & qo_.u16);                     \
  } while (0)
#endif

/* Every signed lane of v clamped into [lo, hi]: compare and select for
 * Clang, a lane loop for GCC. */
#if defined(__clang__)
#  define QUARN_CLAMP_LANES(v, lo, hi)      \
  do {                                      \
    __typeof__(v) qm_ = (v) < (lo);         \
    (v) = ((v) & ~qm_) | ((lo) & qm_);      \
    qm_ = (v) > (hi);                       \
    (v) = ((v) & ~qm_) | ((hi) & qm_);      \
  } while (0)
#else
#  define QUARN_CLAMP_LANES(v, lo, hi)                                  \
  do {                                                                  \
    __typeof__((v)[0]) qv_[sizeof(v) / sizeof((v)[0])];                 \
    memcpy(qv_, &(v), sizeof(qv_));                                     \
    QUARN_KEEP_LANE_LOOP                                                \
    for (size_t qi_ = 0; qi_ < sizeof(qv_) / sizeof(qv_[0]); qi_++) {   \
      __typeof__(qv_[0]) qx_ = qv_[qi_] < (lo) ? (lo) : qv_[qi_];       \
      qv_[qi_] = qx_ > (hi) ? (hi) : qx_;                               \
    }                                                                   \
    memcpy(&(v), qv_, sizeof(qv_));                                     \
  } while (0)
#endif

/* r.i16[i] = sat16(a.u8[2i] * b.i8[2i] + a.u8[2i+1] * b.i8[2i+1]) (EVEN,
 * ODD: byte index lists).  Clang on x86: shuffled, widened, clamped (one
 * pmaddubsw); elsewhere 16-bit products and QUARN_ADDS_I16. */
#if defined(__clang__) && (defined(__i386__) || defined(__x86_64__))
#  define QUARN_MADDUBS_I16(r, a, b, EVEN, ODD)                                \
  do {                                                                        \
    typedef int32_t qw_ __attribute__((__vector_size__(2 * sizeof(r))));     \
    qw_ qs_ = __builtin_convertvector(__builtin_shufflevector((a).u8, (a).u8, EVEN), qw_) * \
              __builtin_convertvector(__builtin_shufflevector((b).i8, (b).i8, EVEN), qw_) + \
              __builtin_convertvector(__builtin_shufflevector((a).u8, (a).u8, ODD), qw_) * \
              __builtin_convertvector(__builtin_shufflevector((b).i8, (b).i8, ODD), qw_); \
    QUARN_CLAMP_LANES(qs_, INT16_MIN, INT16_MAX);                             \
    (r).i16 = __builtin_convertvector(qs_, __typeof__((r).i16));              \
  } while (0)
#else
#  define QUARN_MADDUBS_I16(r, a, b, EVEN, ODD)                                \
  do {                                                                        \
    typedef int32_t qw_ __attribute__((__vector_size__(2 * sizeof(r))));     \
    __typeof__(a) even_, odd_;                                                \
    even_.u16 = (b).u16 << 8;                                                 \
    even_.i16 = even_.i16 >> 8;                                               \
    odd_.i16 = (b).i16 >> 8;                                                  \
    even_.u16 = ((a).u16 & 0xff) * even_.u16;                                 \
    odd_.u16 = ((a).u16 >> 8) * odd_.u16;                                     \
    QUARN_ADDS_I16(r, even_, odd_, qw_);                                      \
  } while (0)
#endif

/* Correctly rounded square root per lane (negative but -0.0 gives NaN,
 * errno untouched): the builtin, else a loop putting NaN for negatives. */
#if defined(__has_builtin)
#  if __has_builtin(__builtin_elementwise_sqrt)
#    define QUARN_SQRT_F32(r, a) ((r) = __builtin_elementwise_sqrt(a))
#    define QUARN_SQRT_F64(r, a) ((r) = __builtin_elementwise_sqrt(a))
#  endif
#endif
#if !defined(QUARN_SQRT_F32)
#  define QUARN_SQRT_LANES_(r, a, root, nan)                                   \
  do {                                                                        \
    QUARN_KEEP_LANE_LOOP                                                      \
    for (size_t qi_ = 0; qi_ < sizeof(r) / sizeof((r)[0]); qi_++)             \
      (r)[qi_] = root(__builtin_isless((a)[qi_], 0) ? nan : (a)[qi_]);         \
  } while (0)
#  define QUARN_SQRT_F32(r, a) QUARN_SQRT_LANES_(r, a, __builtin_sqrtf, __builtin_nanf(""))
#  define QUARN_SQRT_F64(r, a) QUARN_SQRT_LANES_(r, a, __builtin_sqrt, __builtin_nan(""))
#endif

/* Halving ops on lanes of a, b into r, exact (W: twice the width): _ADD
 * (a + b) >> 1, ROUNDING_ (a + b + 1) >> 1, _SUB bits 1..n of a - b (top: 0
 * signed, else the top bit).  In W on AArch64 ([su][r]hadd); elsewhere 8-,
 * 16-bit via the rounding average (pavg), wider via (a & b) + ((a ^ b) >> 1),
 * (a | b) - ((a ^ b) >> 1), ((a ^ b) >> 1) - (~a & b). */
#if defined(__clang__)
#  define QUARN_HALVING_(r, a, op, b, W, carry)                                 \
  do {                                                                        \
    typedef W qw_ __attribute__((__vector_size__(2 * sizeof(r))));           \
    (r) = __builtin_convertvector((__builtin_convertvector(a, qw_) op         \
                                   __builtin_convertvector(b, qw_) + (carry)) >> 1, \
                                  __typeof__(r));                             \
  } while (0)
#else
#  define QUARN_HALVING_(r, a, op, b, W, carry)                                 \
  do {                                                                        \
    __typeof__(r) qa_ = (a), qb_ = (b);                                       \
    QUARN_KEEP_LANE_LOOP                                                      \
    for (size_t qi_ = 0; qi_ < sizeof(qa_) / sizeof(qa_[0]); qi_++)           \
      (r)[qi_] = QUARN_STATIC_CAST(__typeof__((r)[0]),                        \
          (QUARN_STATIC_CAST(W, qa_[qi_]) op qb_[qi_] + (carry)) >> 1);        \
  } while (0)
#endif
#if defined(__aarch64__)
#  define QUARN_HALVING_ADD(r, a, b, W) QUARN_HALVING_(r, a, +, b, W, 0)
#  define QUARN_ROUNDING_HALVING_ADD(r, a, b, W, U) \
  do { (void) sizeof(U); QUARN_HALVING_(r, a, +, b, W, 1); } while (0)
/* 64-bit: difference in W (shrn); 128-bit: rounding halving add of a and
 * ~b = -b - 1 (unsigned lanes: the top bit flipped back). */
#  define QUARN_HALVING_SUB(r, a, b, W, top)                                   \
  do {                                                                        \
    if (sizeof(r) == 8) {                                                     \
      QUARN_HALVING_(r, a, -, b, W, 0);                                       \
    } else {                                                                  \
      QUARN_HALVING_(r, a, +, ~(b), W, 1);                                    \
      (r) ^= (top);                                                           \
    }                                                                         \
  } while (0)
#else
#  define QUARN_HALVING_BITS_(r, a, b, W, expr)                                 \
  do {                                                                        \
    __typeof__(r) qa_ = (a), qb_ = (b);                                       \
    (void) sizeof(W); /* only the sum in W widens */                          \
    (r) = expr;                                                               \
  } while (0)
/* Rounding average of a and b (U: unsigned lane type, W: twice as wide),
 * bits flipped by ka, kb on the way in and kr out: top bits make signed
 * lanes unsigned, all bits round down instead. */
#  define QUARN_HALVING_AVERAGE_(r, a, b, W, U, ka, kb, kr)                   \
  do {                                                                        \
    typedef U qu_ __attribute__((__vector_size__(sizeof(r))));                \
    typedef uint8_t qbytes_ __attribute__((__vector_size__(sizeof(r))));      \
    qu_ qua_ = QUARN_REINTERPRET_CAST(qu_, (a)), qub_ = QUARN_REINTERPRET_CAST(qu_, (b)); \
    qua_ = QUARN_HALVING_FLIP_(qu_, qbytes_, qua_, ka);                       \
    qub_ = QUARN_HALVING_FLIP_(qu_, qbytes_, qub_, kb);                       \
    QUARN_HALVING_(qua_, qua_, +, qub_, W, 1);                                \
    (r) = QUARN_REINTERPRET_CAST(__typeof__(r), QUARN_HALVING_FLIP_(qu_, qbytes_, qua_, kr)); \
  } while (0)
/* x ^ k in every lane, on bytes so GCC loads the constant from memory */
#  define QUARN_HALVING_FLIP_(T, B, x, k)                                     \
  QUARN_REINTERPRET_CAST(T, QUARN_REINTERPRET_CAST(B, x) ^                    \
                            QUARN_REINTERPRET_CAST(B, ((x) ^ (x)) | QUARN_STATIC_CAST(__typeof__((x)[0]), k)))
/* the top bit of U where W (twice the width) is signed */
#  define QUARN_HALVING_SIGN_(W, U)                                           \
  (QUARN_STATIC_CAST(W, -1) > 0 ? 0u : 1u << (8 * sizeof(U) - 1))
/* With m rounding up, a + b - m and a - m are the halving add and subtract
 * modulo the lane.  Signed bytes: complemented average; int16: bit forms. */
#  define QUARN_HALVING_LESS_AVERAGE_(r, a, b, W, U, k, sum)                  \
  do {                                                                        \
    typedef U qu_ __attribute__((__vector_size__(sizeof(r))));                \
    typedef uint8_t qbytes_ __attribute__((__vector_size__(sizeof(r))));      \
    qu_ qua_ = QUARN_HALVING_FLIP_(qu_, qbytes_, QUARN_REINTERPRET_CAST(qu_, (a)), k), \
        qub_ = QUARN_HALVING_FLIP_(qu_, qbytes_, QUARN_REINTERPRET_CAST(qu_, (b)), k), qm_; \
    QUARN_HALVING_(qm_, qua_, +, qub_, W, 1);                                 \
    (r) = QUARN_REINTERPRET_CAST(__typeof__(r), (sum) - qm_);                 \
  } while (0)
#  define QUARN_HALVING_ADD(r, a, b, W)                                       \
  do {                                                                        \
    if (QUARN_STATIC_CAST(W, -1) > 0 && sizeof((r)[0]) == 1) {                \
      QUARN_HALVING_LESS_AVERAGE_(r, a, b, uint16_t, uint8_t, 0u, qua_ + qub_); \
    } else if (QUARN_STATIC_CAST(W, -1) > 0 && sizeof((r)[0]) == 2) {         \
      QUARN_HALVING_LESS_AVERAGE_(r, a, b, uint32_t, uint16_t, 0u, qua_ + qub_); \
    } else if (sizeof((r)[0]) == 1) {                                         \
      QUARN_HALVING_AVERAGE_(r, a, b, uint16_t, uint8_t, 0x7Fu, 0x7Fu, 0x7Fu); \
    } else {                                                                  \
      QUARN_HALVING_BITS_(r, a, b, W, (qa_ & qb_) + ((qa_ ^ qb_) >> 1));      \
    }                                                                         \
  } while (0)
/* 8-/16-bit lanes as unsigned (U), signed ones with the top bit flipped. */
#  define QUARN_ROUNDING_HALVING_ADD(r, a, b, W, U)                           \
  do {                                                                        \
    if (sizeof(W) <= 4) {                                                     \
      QUARN_HALVING_AVERAGE_(r, a, b, W, U, QUARN_HALVING_SIGN_(W, U),        \
                             QUARN_HALVING_SIGN_(W, U), QUARN_HALVING_SIGN_(W, U)); \
    } else {                                                                  \
      QUARN_HALVING_BITS_(r, a, b, W, (qa_ | qb_) - ((qa_ ^ qb_) >> 1));      \
    }                                                                         \
  } while (0)
#  define QUARN_HALVING_SUB(r, a, b, W, top)                                  \
  do {                                                                        \
    (void) (top);                                                             \
    if (sizeof((r)[0]) == 1) {                                                \
      QUARN_HALVING_LESS_AVERAGE_(r, a, b, uint16_t, uint8_t, QUARN_HALVING_SIGN_(W, uint8_t), qua_); \
    } else if (QUARN_STATIC_CAST(W, -1) > 0 && sizeof((r)[0]) == 2) {         \
      QUARN_HALVING_LESS_AVERAGE_(r, a, b, uint32_t, uint16_t, 0u, qua_);     \
    } else {                                                                  \
      QUARN_HALVING_BITS_(r, a, b, W, ((qa_ ^ qb_) >> 1) - (~qa_ & qb_));     \
    }                                                                         \
  } while (0)
#endif

/* r = low half of every unsigned lane of w (N: half-width type), w << and
 * >> back; GCC takes a half-width mask, which stays a memory operand. */
#if defined(__clang__)
#  define QUARN_LOW_HALVES_MASK_ 0
#else
#  define QUARN_LOW_HALVES_MASK_ 1
#endif
#define QUARN_LOW_HALVES(r, w, N)                                             \
  do {                                                                        \
    if (QUARN_LOW_HALVES_MASK_ && sizeof(w) >= 16) {                          \
      typedef N qn_ __attribute__((__vector_size__(sizeof(w))));             \
      __typeof__(w) qm_ = ((w) ^ (w)) | QUARN_STATIC_CAST(N, -1);            \
      (r) = QUARN_REINTERPRET_CAST(__typeof__(r), QUARN_REINTERPRET_CAST(qn_, w) & \
                                                  QUARN_REINTERPRET_CAST(qn_, qm_)); \
    } else {                                                                  \
      (r) = ((w) << (8 * sizeof(N))) >> (8 * sizeof(N));                     \
    }                                                                         \
  } while (0)

/* GCC on AVX2/AVX-512 and AArch64 vectorises 512-bit lane loops poorly,
 * so they run as the 256-bit form on each half. */
#if !defined(__clang__) && (defined(__AVX2__) || defined(__aarch64__))
#  define QUARN_LANES_BY_HALVES 1
#endif

/* Lane loop GCC must not unroll before vectorising (two-lane loops at
 * -O2, any loop inlined into a caller's loop at -O3).  Nothing for Clang. */
#if defined(__clang__)
#  define QUARN_KEEP_LANE_LOOP
#else
#  define QUARN_KEEP_LANE_LOOP _Pragma("GCC unroll 1")
#endif

/* A short loop of heavy steps both compilers keep rolled. */
#if defined(__clang__)
#  define QUARN_KEEP_LOOP _Pragma("clang loop unroll(disable)")
#else
#  define QUARN_KEEP_LOOP _Pragma("GCC unroll 1")
#endif

/* i686 with SSE2: GCC works 8-byte vectors in general registers, so the
 * NEON 64-bit forms compute in 16-byte vectors (arm/neon/types.h). */
#if defined(QUARN_NATIVE_SSE2) && !defined(__x86_64__)
#  define QUARN_VECTOR64_AS_128 1
#endif

/* Every function is static and forced inline (also at -O0): no vector
 * crosses a call; artificial keeps debuggers on the caller's line. */
#if defined(__has_attribute)
#  if __has_attribute(__artificial__)
#    define QUARN_ARTIFICIAL_ __attribute__((__artificial__))
#  endif
#endif
#if !defined(QUARN_ARTIFICIAL_)
#  define QUARN_ARTIFICIAL_
#endif
#define QUARN_FUNCTION_ATTRIBUTES \
  static __inline__ __attribute__((__always_inline__)) QUARN_ARTIFICIAL_

/* -Wpsabi warns about ABI changes of wide vectors at calls in the user's
 * code; no quarn vector crosses a call, so it stays off from here on. */
#if (defined(__i386__) || defined(__x86_64__)) && !defined(__AVX512F__)
#  if !defined(__clang__)
#    pragma GCC diagnostic ignored "-Wpsabi"
#  elif __has_warning("-Wpsabi")
#    pragma clang diagnostic ignored "-Wpsabi"
#  endif
#endif

/* Compiler vectors and alignment. */
#define QUARN_VECTOR(size) __attribute__((__vector_size__(size), __may_alias__))
#define QUARN_ALIGN_TO(n) __attribute__((__aligned__(n)))
#define QUARN_ALIGN_TO_16 QUARN_ALIGN_TO(16)
#define QUARN_ALIGN_TO_32 QUARN_ALIGN_TO(32)
#define QUARN_ALIGN_TO_64 QUARN_ALIGN_TO(64)

/* OpenMP simd mark of lane loops, only with OpenMP (or QUARN_ENABLE_OPENMP
 * with -fopenmp-simd) and never for Clang, which warns at the caller for
 * every marked loop it cannot vectorise.  Results never depend on it. */
#if (defined(_OPENMP) || defined(QUARN_ENABLE_OPENMP)) && !defined(__clang__)
#  define QUARN_VECTORIZE _Pragma("omp simd")
#else
#  define QUARN_VECTORIZE
#endif

/* Where floats are kept wider (FLT_EVAL_METHOD != 0, x87),
 * QUARN_ROUND_TO_TYPE(v) sends v through memory to round it to its type. */
#if defined(__FLT_EVAL_METHOD__) && (__FLT_EVAL_METHOD__ != 0)
#  define QUARN_ROUND_TO_TYPE(v) __asm__("" : "+m"(v))
#else
#  define QUARN_ROUND_TO_TYPE(v) ((void) 0)
#endif

/* Passes the rounded product p through an empty asm so no later add fuses
 * with it (GCC's -ffp-contract=fast), in a vector register where one fits. */
#if defined(__aarch64__)
#  define QUARN_NO_CONTRACT(p) __asm__("" : "+w"(p))
#  define QUARN_NO_CONTRACT64(p) __asm__("" : "+w"(p))
#elif defined(QUARN_NATIVE_SSE2)
#  define QUARN_NO_CONTRACT(p) __asm__("" : "+x"(p))
#  define QUARN_NO_CONTRACT64(p) __asm__("" : "+m"(p))
#else
#  define QUARN_NO_CONTRACT(p) __asm__("" : "+m"(p))
#  define QUARN_NO_CONTRACT64(p) __asm__("" : "+m"(p))
#endif

/* Reduction loops GCC on AArch64 must keep rolled to find smaxv and the
 * like; elsewhere the unrolled scalar code is better. */
#if defined(__aarch64__) && !defined(__clang__)
#  define QUARN_REDUCTION_LOOP _Pragma("GCC unroll 1")
#else
#  define QUARN_REDUCTION_LOOP
#endif

/* Keeps expr whole against reassociation on AArch64 (so a + |b - c| stays
 * one saba); on x86 it hurts GCC's vectoriser. */
#if defined(__aarch64__) && defined(__has_builtin)
#  if __has_builtin(__builtin_assoc_barrier)
#    define QUARN_ASSOC_BARRIER(expr) __builtin_assoc_barrier(expr)
#  endif
#endif
#if !defined(QUARN_ASSOC_BARRIER)
#  define QUARN_ASSOC_BARRIER(expr) (expr)
#endif

/* Casts: C++ spellings avoid old-style cast warnings; g++ casts sit in a
 * statement expression that quiets -Wuseless-cast, under a fresh name. */
#if defined(__cplusplus) && !defined(__clang__)
#  define QUARN_CAST_NAME2_(n) quarn_cast_##n
#  define QUARN_CAST_NAME_(n) QUARN_CAST_NAME2_(n)
#  define QUARN_QUIET_CAST_(T, cast, name) \
  (__extension__({ \
    _Pragma("GCC diagnostic push") \
    _Pragma("GCC diagnostic ignored \"-Wuseless-cast\"") \
    T name = cast; \
    _Pragma("GCC diagnostic pop") \
    name; }))
#  define QUARN_STATIC_CAST(T, expr) \
  QUARN_QUIET_CAST_(T, static_cast<T>(expr), QUARN_CAST_NAME_(__COUNTER__))
#  define QUARN_REINTERPRET_CAST(T, expr) \
  QUARN_QUIET_CAST_(T, reinterpret_cast<T>(expr), QUARN_CAST_NAME_(__COUNTER__))
#elif defined(__cplusplus)
#  define QUARN_STATIC_CAST(T, expr) (static_cast<T>(expr))
#  define QUARN_REINTERPRET_CAST(T, expr) (reinterpret_cast<T>(expr))
#else
#  define QUARN_STATIC_CAST(T, expr) ((T) (expr))
#  define QUARN_REINTERPRET_CAST(T, expr) ((T) (expr))
#endif

/* A pointer whose stricter alignment the caller guarantees. */
#if defined(__cplusplus)
#  define QUARN_ALIGN_CAST(T, ptr) (reinterpret_cast<T>(ptr))
#else
#  define QUARN_ALIGN_CAST(T, ptr) ((T) (const void *) (ptr))
#endif

/* Host byte order, used by the private conversions, loads and stores. */
#define QUARN_ENDIAN_LITTLE 1234
#define QUARN_ENDIAN_BIG 4321
#if defined(__BYTE_ORDER__) && defined(__ORDER_BIG_ENDIAN__) && \
    (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__)
#  define QUARN_ENDIAN_ORDER QUARN_ENDIAN_BIG
#else
#  define QUARN_ENDIAN_ORDER QUARN_ENDIAN_LITTLE
#endif

#endif /* !defined(QUARN_COMMON_H) */
