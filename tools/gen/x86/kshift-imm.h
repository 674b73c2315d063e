/* The mask shifts take their count as an 8-bit immediate: KSHIFT_IMM_SWITCH_
 * expands to one `case c: return f(a, c);` per constant 0..255, for a
 * switch on the count. */
#if !defined(QUARN_TOOLS_GEN_X86_KSHIFT_IMM_H)
#define QUARN_TOOLS_GEN_X86_KSHIFT_IMM_H

#define KSHIFT_IMM1_(f, a, n) case (n): return f(a, (n));
#define KSHIFT_IMM4_(f, a, n) \
  KSHIFT_IMM1_(f, a, n) KSHIFT_IMM1_(f, a, n + 1) KSHIFT_IMM1_(f, a, n + 2) KSHIFT_IMM1_(f, a, n + 3)
#define KSHIFT_IMM16_(f, a, n) \
  KSHIFT_IMM4_(f, a, n) KSHIFT_IMM4_(f, a, n + 4) KSHIFT_IMM4_(f, a, n + 8) KSHIFT_IMM4_(f, a, n + 12)
#define KSHIFT_IMM64_(f, a, n) \
  KSHIFT_IMM16_(f, a, n) KSHIFT_IMM16_(f, a, n + 16) KSHIFT_IMM16_(f, a, n + 32) KSHIFT_IMM16_(f, a, n + 48)
#define KSHIFT_IMM_SWITCH_(f, a) \
  KSHIFT_IMM64_(f, a, 0) KSHIFT_IMM64_(f, a, 64) KSHIFT_IMM64_(f, a, 128) KSHIFT_IMM64_(f, a, 192)

#endif /* !defined(QUARN_TOOLS_GEN_X86_KSHIFT_IMM_H) */
