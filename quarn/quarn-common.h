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

/* A byte shuffle by a run-time index vector that the compiler lowers to one
 * table instruction: GCC's __builtin_shuffle on 16-byte vectors (tbl on
 * AArch64, pshufb with SSSE3; without SSSE3 it is a lane loop).  Clang has
 * no run-time-index shuffle.  It is plain C, so QUARN_NO_NATIVE keeps it. */
#if !defined(__clang__) && (defined(__aarch64__) || defined(__SSSE3__))
#  define QUARN_BYTE_SHUFFLE 1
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

/* A reduction loop kept as a loop where the target reduces across lanes in
 * one instruction (AArch64's smaxv and the like): GCC unrolls a short loop
 * completely before its vectoriser looks for reductions, which leaves
 * scalar code.  Elsewhere that scalar code is the better one. */
#if defined(__aarch64__)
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
 * warnings. */
#if defined(__cplusplus)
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
