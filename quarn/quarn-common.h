/* Common definitions shared by every quarn header: scalar types, the
 * native-path switches, function attributes, vector and alignment helpers,
 * cast macros and byte order.
 *
 * quarn needs the GCC/Clang vector extensions; it is compiled with the
 * user's flags, so nothing here may rely on -fwrapv or similar. */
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

/* Native paths.  QUARN_NO_NATIVE switches every one of them off, so only the
 * portable code runs.  Otherwise a path is on exactly when the compiler
 * targets the instruction set.  Only MMX, SSE and SSE2 have native paths;
 * every later instruction set is always computed by the portable code.
 * Family headers test these macros, never the compiler's own. */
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

/* x86 below SSSE3: the compilers build a constant byte shuffle byte by
 * byte, so byte permutes that shifts or 16-bit shuffles can do take that
 * route there, and with QUARN_NATIVE_SSE2 the SSE2 forms that stand in for
 * the SSSE3 byte shuffle and multiplies serve these targets only.  With
 * SSSE3 the shuffle is one pshufb and the portable code finds the rest.
 * The permutes are plain C, so QUARN_NO_NATIVE keeps them. */
#if (defined(__i386__) || defined(__x86_64__)) && !defined(__SSSE3__)
#  define QUARN_SLOW_BYTE_SHUFFLE 1
#endif

/* Plain SSE2 targets.  Below SSE4.1 there is no vector abs (SSSE3), no
 * 32-bit min/max, no unsigned 32-to-16 pack and no 64-bit compare, and the
 * compilers build those lane expressions element by element; from SSE4.1
 * on the portable code is already an instruction or two (the signed 64-bit
 * greater-than is one pcmpgtq from SSE4.2; a target with SSE4.1 but not
 * SSE4.2 builds it from scalar code).  Native forms that only stand in
 * for those instructions are kept to the plain targets. */
#if defined(QUARN_NATIVE_SSE2) && !defined(__SSE4_1__)
#  define QUARN_NATIVE_SSE2_ONLY 1
#endif

/* Whole-vector expressions.  Where the compiler targets AVX2 (AVX-512BW), a
 * compare, per-lane shift or interleave over a whole 256-bit (512-bit)
 * integer vector is one instruction, and a multiply, clamp or mask
 * expansion a few; on narrower targets the compilers split them into
 * scalar code, so there the wide forms run their 128-bit block on each
 * half or quarter.  Both are portable code, so
 * QUARN_NO_NATIVE leaves this choice alone. */
#if defined(__AVX2__)
#  define QUARN_WHOLE_256 1
#endif
#if defined(__AVX512BW__)
#  define QUARN_WHOLE_512 1
#endif

/* AArch64's vector unit (little-endian, for the lane order of the
 * gathers): a right shift added to another vector is one instruction
 * (usra/ssra), so a sum of two shifted terms costs less there than a mask
 * and a shift; and the bytes of two 128-bit blocks add pairwise in two
 * unzips and an add, where there is no 64-bit lane multiply and GCC
 * compares or shuffles a vector wider than 128 bits lane by lane, so the
 * 512-bit sign gathers take the four quarters' bits at once that way, as
 * the AVX-512BW whole-vector gather does on x86.  x86 has neither.  Plain
 * C, so QUARN_NO_NATIVE keeps it. */
#if defined(__aarch64__) && defined(__AARCH64EL__)
#  define QUARN_AARCH64_SIMD 1
#endif

/* Every float lane of the vector lvalue a rounded to an integral value
 * into r: QUARN_ROUND_LANES(r, a, fn, sfx, fallback) with fn trunc, floor,
 * ceil, roundeven (to nearest, ties to even) or nearbyint (the current
 * mode) and sfx f for float lanes, nothing for double ones.  Where the
 * target rounds in one instruction (frint* on AArch64, roundps/roundpd
 * from SSE4.1) the lane loop of the compiler's libm builtin, which GCC and
 * Clang vectorise into it; elsewhere (and for roundeven where the compiler
 * lacks the builtin) the builtin would call libm, so r takes the lanes of
 * the expression fallback instead. */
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
/* GCC for x86 rounds a whole vector in one instruction only in the current
 * mode (the fixed directions need -fno-trapping-math), and leaves a loop
 * of four float lanes a loop of scalar roundings.  So there four float
 * lanes are rounded in the current mode, to one of the two integers around
 * each lane, and moved to the one the direction asks for: where that lies
 * above the lane (floor) the compare's -1 is added, where below (ceil)
 * taken away; then the lane's own sign comes back (a zero sum takes the
 * sign the rounding mode gives it, and ceil of (-1, 0) is -0).  trunc is
 * floor of the magnitude.  Other vectors keep the lane loop. */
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

/* A byte shuffle by a run-time index vector that is one table instruction
 * (tbl on AArch64, pshufb from SSSE3 on): QUARN_SHUFFLE_BYTES16(t, idx)
 * gives in each lane the 16-byte vector t's lane idx % 16, and
 * QUARN_SHUFFLE_BYTES32(t0, t1, idx) lane idx % 32 of t0 and t1 end to end
 * (one tbl of a register pair on AArch64), as GCC's __builtin_shuffle.
 * Clang has no run-time-index shuffle (only the instructions' own
 * builtins, which would be native code), so there, and on targets without
 * the instruction, the lookups run lane by lane.  Plain C, so
 * QUARN_NO_NATIVE keeps it. */
#if !defined(__clang__) && (defined(__aarch64__) || defined(__SSSE3__))
#  define QUARN_BYTE_SHUFFLE 1
#  define QUARN_SHUFFLE_BYTES16(t, idx) __builtin_shuffle((t), (idx))
#  define QUARN_SHUFFLE_BYTES32(t0, t1, idx) __builtin_shuffle((t0), (t1), (idx))
#endif

/* The lane loop of a lookup without the byte shuffle stays a loop: its
 * steps, each a compare and two byte moves, would unroll into far more
 * code than the loop.  QUARN_LOOKUP_LANE(lane, found, value) sets lane to
 * value where found, evaluating value only then: Clang 14 drops the mark
 * of a loop whose body branches, so for Clang the lane is rewritten either
 * way; GCC writes only the lanes it finds (a select costs it more). */
#if defined(__clang__)
#  define QUARN_LOOKUP_LOOP _Pragma("clang loop unroll(disable)")
#  define QUARN_LOOKUP_LANE(lane, found, value) ((lane) = (found) ? (value) : (lane))
#else
#  define QUARN_LOOKUP_LOOP QUARN_KEEP_LANE_LOOP
#  define QUARN_LOOKUP_LANE(lane, found, value) \
  do {                                          \
    if (found)                                  \
      (lane) = (value);                         \
  } while (0)
#endif

/* Lane-wise maximum and minimum of two vectors of one type.  C has no
 * vector max: Clang has a builtin for it, GCC vectorises the lane loop
 * (both make one max/min instruction of it where the target has one, and
 * GCC a sabd/uabd of their difference). */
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

/* The absolute difference |a - b| of the lane vectors a and b of one type
 * (signed or unsigned) into r, their unsigned counterpart, taken exactly
 * and kept modulo 2 to the lane width (W: the signed lane type of twice
 * the width).  Clang on AArch64 finds the absolute difference (sabd/uabd,
 * and saba/uaba with a sum around it) in the difference of the widened
 * lanes made absolute and narrowed, and splits max - min into two steps
 * once a sum is added to it; x86 widens such lanes one by one.  Elsewhere
 * max - min read as unsigned, which GCC keeps whole against reassociation
 * for the same sum. */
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

/* Bit counts of every lane of the lane vector a into r, of a's shape:
 * QUARN_CLZ_LANES the leading zero bits less minus (unsigned lanes),
 * QUARN_CLS_LANES the leading sign bits (signed lanes; U and W: the
 * unsigned lane type and the signed one of twice the width),
 * QUARN_POPCOUNT_LANES the set bits.  AArch64 counts every 8-, 16- and
 * 32-bit lane in one clz, cls or cnt, which the compilers make of the lane
 * loop of their own counts: Clang of every such loop (a sign count, which
 * it has no vector form of, as the zero count of |a - ~a|, which is
 * 2 (a ^ sign) + 1: one sabd and one clz), GCC 12 of the 32-bit zero
 * counts, the 16- and 32-bit sign counts and the byte population counts
 * (it widens other lanes to 32 bits, which costs more than the fallback;
 * a byte's zero count it takes as a population count, see below).
 * Elsewhere, and for GCC's other widths, r takes the lanes of the
 * expression fallback.  The loops run on an array copy, which
 * Clang vectorises at 16 lanes too. */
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
/* the zero count of the unsigned lane v less minus; 0 counts every bit */
#define QUARN_CLZ_LANE_(v, minus)                                               \
  ((v) ? __builtin_clz(QUARN_STATIC_CAST(unsigned int, v)) - (32 - 8 * QUARN_STATIC_CAST(int, sizeof(v))) - QUARN_STATIC_CAST(int, minus) \
       : 8 * QUARN_STATIC_CAST(int, sizeof(v)) - QUARN_STATIC_CAST(int, minus))
/* the same for a byte lane v as the population count of the clear bits
 * above its top set one (every bit below it set first), which GCC makes a
 * few whole-vector steps and one cnt */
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

/* All ones in every lane of the uint64_t lane vector r where |a| > |b|
 * for the double lane vectors a and b of its shape, 0 elsewhere (and
 * where either is a NaN).  Clang compares whole-vector magnitudes in
 * vector registers, but keeps a one-lane loop of its scalar fabs in
 * general ones; GCC makes one facgt of the lane loop. */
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

/* Sum (give it unsigned lanes: it wraps), largest and smallest lane of the
 * integer vector v (lo, hi: the lane type's limits).  On AArch64 Clang's
 * reduce builtins (the sum from Clang 15 on) stay addv/smaxv even inside a
 * caller's loop; GCC finds those only in the marked lane loop.  On x86
 * from SSE4.1 on Clang takes its max and min builtins too: they become
 * phminposuw, and a test of a compare's result against zero a movemask,
 * so QUARN_REDUCE_MINMAX_OR(v, max, native), the largest lane of v if max
 * is nonzero else the smallest, is the builtin there and the native form
 * native elsewhere. */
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

/* |a| of every signed lane (8 to 32 bits) cut to max, into the unsigned
 * lanes of r, where the minimum's fits: Clang makes abs and umin of the
 * whole-vector form, GCC only of a lane loop of abs in a wider type. */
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

/* The 16-bit high multiplies over the int16_t lanes r, a, b of one vector
 * type of any width (W: the int32_t vector of as many lanes): the high
 * half (a * b) >> 16, and the rounded one (a * b + 0x4000) >> 15, whose
 * -32768 squared wraps to -32768.  Clang finds the vector high multiply in
 * the widened whole-vector product (and the rounding in one rshrn on
 * AArch64); GCC finds it (pmulhw, pmulhrsw) only in a lane loop and builds
 * the widened product from two multiplies and a shuffle, and finds
 * pmulhrsw only in the same rounding written ((a * b >> 14) + 1) >> 1.
 * Without a vector unit GCC 12 vectorises that loop into general registers
 * and takes the high half of the whole register, so there the widened
 * product serves GCC too. */
#if defined(__clang__) || !(defined(__SSE2__) || defined(__ARM_NEON))
#  define QUARN_MULHI_I16(r, a, b, W) \
  ((r) = __builtin_convertvector((__builtin_convertvector(a, W) * __builtin_convertvector(b, W)) >> 16, \
                                 __typeof__(r)))
/* |a * b| <= 2^30: adding 0x4000 cannot overflow */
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

/* The 16-bit multiply-add over lane views r, a, b of one union type with
 * .i16, .i32 and .u32 members: r.i32[i] = a[2i] * b[2i] + a[2i+1] * b[2i+1],
 * products exact, the sum wrapping (EVEN, ODD: the index lists of the even
 * and odd lanes of the products, QUARN_EVEN_OF_n / QUARN_ODD_OF_n).  The
 * lanes widened and multiplied, the even products added to the odd ones:
 * Clang makes one pmaddwd of that on x86, and both compilers smull, smull2
 * and an add on AArch64.  GCC on x86 builds the widening lane by lane, so
 * there each pair stays in its 32-bit lane, sign-extended by shifts. */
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

/* The exact products of one half of the lanes of the vector lvalues a and
 * b (the lower, or with high the upper), each widened first, into the
 * vector r of half as many lanes twice as wide.  Clang finds the widening
 * multiply (smull/smull2, umull, pmuldq) in the whole-vector product of
 * the widened half; GCC finds it only in a lane loop over all lanes of a
 * and b whose products the caller then halves, and widens the
 * whole-vector form lane by lane. */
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

/* One half of the lanes of the vector lvalue a (the lower, or with high
 * the upper), each widened, into the vector r of half as many lanes twice
 * as wide.  Clang finds the single widening move (sxtl, pmovsx) in the
 * conversion of the half; GCC splits that conversion in two and finds the
 * single instruction only in a lane loop over all lanes of a. */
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

/* The signed saturating sum of 16-bit lanes: r.i16 = sat16(a.i16 + b.i16)
 * for lane views r, a, b of one union type with .i16 and .u16 members (W:
 * the int32_t vector of as many lanes).  Clang finds the saturating add
 * (paddsw, sqadd) in the widened sum clamped and narrowed, which GCC
 * builds lane by lane; GCC keeps the wrapped sum and corrects it where it
 * overflowed (both addends then have the sign it lacks): INT16_MAX, the
 * overflow mask shifted down, flipped where the wrapped sum is not
 * negative. */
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

/* Every signed lane of the vector lvalue v clamped into [lo, hi].  Clang
 * makes vector min and max of the whole-vector compare and select; GCC
 * only of a lane loop, and keeps the select a compare and a blend. */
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

/* The byte multiply-add over lane views r, a, b of one union type with
 * .u8, .i8, .u16, .i16 members: r.i16[i] = sat16(a.u8[2i] * b.i8[2i] +
 * a.u8[2i+1] * b.i8[2i+1]), each product exact in 16 bits (EVEN, ODD: the
 * index lists of the even and odd bytes).  Clang on x86 makes one
 * pmaddubsw of the even and odd bytes picked by shuffles, widened, summed
 * and clamped; elsewhere the products stay in their 16-bit lanes
 * (sign-extended by shifts, the unsigned bytes masked) and the saturating
 * add above sums them. */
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

/* The square root of every float (double) lane of the vector a into r,
 * correctly rounded; a negative lane other than -0.0 gives NaN and errno
 * is never set.  Where the compiler has a whole-vector square root (Clang
 * 16 on) that; otherwise a lane loop with each negative lane replaced by
 * NaN before the root (a quiet compare), which GCC vectorises. */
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

/* Halving adds and subtract of the lane vectors a and b of one type into
 * r, as if computed without limit (W: the lane type of twice the width):
 * QUARN_HALVING_ADD (a + b) >> 1, QUARN_ROUNDING_HALVING_ADD
 * (a + b + 1) >> 1, QUARN_HALVING_SUB bits 1 to n of a - b (the floor half
 * for signed lanes; top: 0 for signed lanes, the top bit for unsigned
 * ones).  The compilers make one shadd/uhadd/srhadd/urhadd (AArch64, every
 * 8-, 16- and 32-bit lane type) or pavgb/pavgw (x86, rounding unsigned 8-
 * and 16-bit lanes) of the sum taken in W: Clang of the widened vector,
 * GCC only of a lane loop.  Off AArch64 the other forms stay in the lane
 * type (the sum in W would be widened lane by lane): for 8- and 16-bit
 * lanes through that rounding average (below), for wider ones the common
 * bits plus half the differing ones, (a & b) + ((a ^ b) >> 1) and
 * (a | b) - ((a ^ b) >> 1); a - b is (a ^ b) - 2 (~a & b), so
 * ((a ^ b) >> 1) - (~a & b) is its floor half, every term in range. */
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
/* A 64-bit vector's difference taken in W narrows with its shift in one
 * step (shrn); a 128-bit one is the rounding halving add of a and
 * ~b = -b - 1 (unsigned: 2^n - 1 - b, which adds the top bit), as
 * (a - b - 1 + 1) >> 1 is the floor half. */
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
/* The rounding average m of a and b (U: their unsigned lane type, W: its
 * type of twice the width) with bits flipped on the way in (ka, kb) and
 * out (kr).  Flipping the top bits of signed lanes adds half the range to
 * both operands and to m, which makes them unsigned; flipping every bit,
 * 2^n - 1 - m(2^n - 1 - a, 2^n - 1 - b) rounds the sum down instead. */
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
/* x ^ k in every lane, taken on the bytes: a top bit of 16-bit lanes
 * alternates there, so GCC loads it from memory instead of building it
 * from a general register on AVX2 as it does a constant that is the same
 * in every lane */
#  define QUARN_HALVING_FLIP_(T, B, x, k)                                     \
  QUARN_REINTERPRET_CAST(T, QUARN_REINTERPRET_CAST(B, x) ^                    \
                            QUARN_REINTERPRET_CAST(B, ((x) ^ (x)) | QUARN_STATIC_CAST(__typeof__((x)[0]), k)))
/* the top bit of U where W (twice the width) is signed */
#  define QUARN_HALVING_SIGN_(W, U)                                           \
  (QUARN_STATIC_CAST(W, -1) > 0 ? 0u : 1u << (8 * sizeof(U) - 1))
/* As m rounds up, a + b - m is the halving add and a - m the halving
 * subtract, both taken modulo the lane, where they are exact (sum: the
 * first term; signed lanes: a and m with their top bits flipped, which
 * leaves a - m as it is).  The signed halving add of bytes would need its
 * result flipped as well, so it takes the complemented average; signed
 * 16-bit lanes shift as they are and keep the bit forms. */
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
/* Rounding 8- and 16-bit lanes as unsigned ones (U: their unsigned
 * type), signed ones with the top bit flipped. */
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

/* The low half of every lane of the unsigned lane vector w into r, of
 * w's shape (N: the unsigned lane type of half the width): w shifted left
 * and back.  GCC folds that into a mask that is the same in every lane,
 * which on AVX2 it builds for a 16-byte vector from a general register
 * (three instructions); written in the half-width lanes, where it
 * alternates, the mask stays one operand from memory. */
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

/* 512-bit lane loops.  GCC's vectoriser keeps to 256-bit vectors on
 * AVX2 and AVX-512 targets (whose default tuning prefers them) and joins
 * the two halves of a 512-bit loop through the stack, and on AArch64 keeps
 * a 16-lane loop a loop; so for GCC there such a loop runs as its 256-bit
 * form on each half.  Clang vectorises it whole. */
#if !defined(__clang__) && (defined(__AVX2__) || defined(__aarch64__))
#  define QUARN_LANES_BY_HALVES 1
#endif

/* A lane loop left to GCC's vectoriser that GCC would unroll completely
 * before the vectoriser runs and then build as scalar code: a two-lane
 * loop at -O2, and at -O3 a loop of any constant length once inlined into
 * the caller's own loop (a word min scan from SSE4.1 on is one phminposuw
 * as a loop, sixteen scalar steps unrolled).  Where one vector instruction
 * serves the loop it is kept as a loop (there is no room for the simd
 * mark: each pragma must be followed by the loop).  Clang's vectoriser
 * sees the loop either way. */
#if defined(__clang__)
#  define QUARN_KEEP_LANE_LOOP
#else
#  define QUARN_KEEP_LANE_LOOP _Pragma("GCC unroll 1")
#endif

/* A loop of a few steps that both compilers keep a loop, each by its own
 * pragma: where one step is several instructions, unrolled it is many
 * times the code for little gain. */
#if defined(__clang__)
#  define QUARN_KEEP_LOOP _Pragma("clang loop unroll(disable)")
#else
#  define QUARN_KEEP_LOOP _Pragma("GCC unroll 1")
#endif

/* 32-bit x86 with SSE2: gcc keeps 8-byte vectors in XMM registers only on
 * x86-64 and works them lane by lane in general registers here, so the NEON
 * 64-bit forms compute in 16-byte vectors instead (the lane-wise views of
 * arm/neon/types.h). */
#if defined(QUARN_NATIVE_SSE2) && !defined(__x86_64__)
#  define QUARN_VECTOR64_AS_128 1
#endif

/* Every library function is static, inline and forced inline (also at -O0),
 * so no vector crosses a call boundary and no MMX register is live across
 * one; artificial keeps debuggers on the caller's line. */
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

/* On x86, GCC and Clang warn under -Wpsabi (on by default) that a vector
 * wider than the target's registers (256 and 512 bits without AVX-512, 64
 * and 128 bits without SSE) is passed and returned differently: at the
 * definitions, at the calls in the user's code and (GCC) at the end of the
 * file.  Every quarn function is forced inline, so no vector crosses a call;
 * the last two places lie outside any header, so the warning stays off from
 * here on. */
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

/* Portable lane loops carry an OpenMP simd mark.  It is emitted only when
 * the build enables OpenMP (or OpenMP simd, which defines no macro of its
 * own: define QUARN_ENABLE_OPENMP together with -fopenmp-simd), so it never
 * trips -Wunknown-pragmas; results never depend on it.  Clang reports every
 * marked loop it cannot vectorise as a warning at the (inlined) caller, out
 * of reach of diagnostic pragmas, so there the mark is left out; clang's own
 * vectoriser still handles the loops at -O2. */
#if (defined(_OPENMP) || defined(QUARN_ENABLE_OPENMP)) && !defined(__clang__)
#  define QUARN_VECTORIZE _Pragma("omp simd")
#else
#  define QUARN_VECTORIZE
#endif

/* Hosts that keep float and double values in a wider format (x87 without
 * SSE: FLT_EVAL_METHOD 2) round a value to its type only when it is stored,
 * in C++ not even at an assignment.  QUARN_ROUND_TO_TYPE(v) sends the
 * variable v through memory there, so a chain of operations rounds after
 * each step as on every other host; elsewhere it is nothing. */
#if defined(__FLT_EVAL_METHOD__) && (__FLT_EVAL_METHOD__ != 0)
#  define QUARN_ROUND_TO_TYPE(v) __asm__("" : "+m"(v))
#else
#  define QUARN_ROUND_TO_TYPE(v) ((void) 0)
#endif

/* An empty asm that the rounded product p (a vector lvalue) passes through
 * unchanged, so that no later add fuses with the multiply before it: GCC
 * contracts the two into one fused step under -ffp-contract=fast (its
 * default outside ISO mode), even across statements and inlined calls.  p
 * stays in a vector register where the constraint names one for its size
 * (AArch64's "w"; from SSE2 on "x" for 16 bytes, where 8-byte vectors have
 * no register class) and goes through memory elsewhere. */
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

/* A reduction loop kept as a loop where the target reduces across lanes in
 * one instruction (AArch64's smaxv and the like): GCC unrolls a short loop
 * completely before its vectoriser looks for reductions, which leaves
 * scalar code.  Elsewhere that scalar code is the better one.  Clang finds
 * the reduction in the unrolled code, and would keep a loop it is told not
 * to unroll as a scalar loop, so the mark is GCC's only. */
#if defined(__aarch64__) && !defined(__clang__)
#  define QUARN_REDUCTION_LOOP _Pragma("GCC unroll 1")
#else
#  define QUARN_REDUCTION_LOOP
#endif

/* Keeps an expression whole against reassociation (GCC 12 and later), so
 * that an AArch64 pattern in it still matches after the caller adds to it
 * (a + |b - c| as one saba).  Only there: on vectors it costs GCC's
 * vectoriser dearly on x86. */
#if defined(__aarch64__) && defined(__has_builtin)
#  if __has_builtin(__builtin_assoc_barrier)
#    define QUARN_ASSOC_BARRIER(expr) __builtin_assoc_barrier(expr)
#  endif
#endif
#if !defined(QUARN_ASSOC_BARRIER)
#  define QUARN_ASSOC_BARRIER(expr) (expr)
#endif

/* Casts.  The C++ spellings keep C++ builds free of old-style cast
 * warnings.  A stamped row may cast a lane to the type it already has, which
 * g++'s -Wuseless-cast reports; the pragma that quiets it must sit inside
 * the expression, so there the cast is held in a statement expression under
 * a fresh name (no -Wshadow when casts nest). */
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

/* Converts a pointer to one whose stricter alignment the caller
 * guarantees. */
#if defined(__cplusplus)
#  define QUARN_ALIGN_CAST(T, ptr) (reinterpret_cast<T>(ptr))
#else
#  define QUARN_ALIGN_CAST(T, ptr) ((T) (const void *) (ptr))
#endif

/* Byte order of the host.  Lane views read memory in this order; only the
 * private conversions, loads and stores depend on it. */
#define QUARN_ENDIAN_LITTLE 1234
#define QUARN_ENDIAN_BIG 4321
#if defined(__BYTE_ORDER__) && defined(__ORDER_BIG_ENDIAN__) && \
    (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__)
#  define QUARN_ENDIAN_ORDER QUARN_ENDIAN_BIG
#else
#  define QUARN_ENDIAN_ORDER QUARN_ENDIAN_LITTLE
#endif

#define QUARN_STRINGIFY_(x) #x
#define QUARN_STRINGIFY(x) QUARN_STRINGIFY_(x)

#endif /* !defined(QUARN_COMMON_H) */
