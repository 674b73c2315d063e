/* Multiply by a scalar and add: a + b * c per lane.  Integer lanes wrap.
 * Float lanes round the product and then the sum (two roundings, never one
 * fused step), in every build. */
#if !defined(QUARN_ARM_NEON_MLA_N_H)
#define QUARN_ARM_NEON_MLA_N_H

#include "add.h"
#include "mul_n.h"

/* gcc contracts a multiply and a later add into one fused step under
 * -ffp-contract=fast (its default outside ISO mode), even across statements
 * and inlined calls.  Passing the rounded product through an empty asm keeps
 * it rounded: in an XMM register on SSE2 hosts at no cost, through memory
 * where no register class is known to fit the vector. */
#if defined(QUARN_NATIVE_SSE2)
#  define QUARN_ARM_NEON_MLA_N_ROUNDED_(v) __asm__("" : "+x"(v))
#else
#  define QUARN_ARM_NEON_MLA_N_ROUNDED_(v) __asm__("" : "+m"(v))
#endif
#define QUARN_ARM_NEON_MLA_N_ROUNDED64_(v) __asm__("" : "+m"(v))

QUARN_FUNCTION_ATTRIBUTES quarn_float32x2_t
quarn_vmla_n_f32(quarn_float32x2_t a, quarn_float32x2_t b, quarn_float32 c) {
  quarn_float32x2_private a_ = quarn_float32x2_to_private(a), b_ = quarn_float32x2_to_private(b), r_;
  __typeof__(b_.values) splat = { c, c };
  __typeof__(b_.values) product = b_.values * splat;

  QUARN_ARM_NEON_MLA_N_ROUNDED64_(product);
  r_.values = a_.values + product;
  return quarn_float32x2_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x4_t
quarn_vmla_n_s16(quarn_int16x4_t a, quarn_int16x4_t b, int16_t c) {
  quarn_uint16x4_lanewise a_ = quarn_int16x4_to_unsigned_lanewise_(a), b_ = quarn_int16x4_to_unsigned_lanewise_(b), r_;

  r_.values = a_.values + b_.values * QUARN_STATIC_CAST(uint16_t, c);
  return quarn_int16x4_from_unsigned_lanewise_(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x2_t
quarn_vmla_n_s32(quarn_int32x2_t a, quarn_int32x2_t b, int32_t c) {
  quarn_uint32x2_lanewise a_ = quarn_int32x2_to_unsigned_lanewise_(a), b_ = quarn_int32x2_to_unsigned_lanewise_(b), r_;

  r_.values = a_.values + b_.values * QUARN_STATIC_CAST(uint32_t, c);
  return quarn_int32x2_from_unsigned_lanewise_(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x4_t
quarn_vmla_n_u16(quarn_uint16x4_t a, quarn_uint16x4_t b, uint16_t c) {
  quarn_uint16x4_lanewise a_ = quarn_uint16x4_to_lanewise_(a), b_ = quarn_uint16x4_to_lanewise_(b), r_;

  r_.values = a_.values + b_.values * c;
  return quarn_uint16x4_from_lanewise_(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x2_t
quarn_vmla_n_u32(quarn_uint32x2_t a, quarn_uint32x2_t b, uint32_t c) {
  quarn_uint32x2_lanewise a_ = quarn_uint32x2_to_lanewise_(a), b_ = quarn_uint32x2_to_lanewise_(b), r_;

  r_.values = a_.values + b_.values * c;
  return quarn_uint32x2_from_lanewise_(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn_float32x4_t
quarn_vmlaq_n_f32(quarn_float32x4_t a, quarn_float32x4_t b, quarn_float32 c) {
#if defined(QUARN_NATIVE_SSE2)
  quarn_float32x4_t product = quarn_vmulq_n_f32(b, c);

  QUARN_ARM_NEON_MLA_N_ROUNDED_(product);
  return quarn_vaddq_f32(product, a);
#else
  quarn_float32x4_private a_ = quarn_float32x4_to_private(a), b_ = quarn_float32x4_to_private(b), r_;
  __typeof__(b_.values) splat = { c, c, c, c };
  __typeof__(b_.values) product = b_.values * splat;

  QUARN_ARM_NEON_MLA_N_ROUNDED_(product);
  r_.values = a_.values + product;
  return quarn_float32x4_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int16x8_t
quarn_vmlaq_n_s16(quarn_int16x8_t a, quarn_int16x8_t b, int16_t c) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vaddq_s16(quarn_vmulq_n_s16(b, c), a);
#else
  quarn_uint16x8_private a_ = quarn_int16x8_to_unsigned_private(a), b_ = quarn_int16x8_to_unsigned_private(b), r_;

  r_.values = a_.values + b_.values * QUARN_STATIC_CAST(uint16_t, c);
  return quarn_int16x8_from_unsigned_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_int32x4_t
quarn_vmlaq_n_s32(quarn_int32x4_t a, quarn_int32x4_t b, int32_t c) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vaddq_s32(quarn_vmulq_n_s32(b, c), a);
#else
  quarn_uint32x4_private a_ = quarn_int32x4_to_unsigned_private(a), b_ = quarn_int32x4_to_unsigned_private(b), r_;

  r_.values = a_.values + b_.values * QUARN_STATIC_CAST(uint32_t, c);
  return quarn_int32x4_from_unsigned_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint16x8_t
quarn_vmlaq_n_u16(quarn_uint16x8_t a, quarn_uint16x8_t b, uint16_t c) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vaddq_u16(quarn_vmulq_n_u16(b, c), a);
#else
  quarn_uint16x8_private a_ = quarn_uint16x8_to_private(a), b_ = quarn_uint16x8_to_private(b), r_;

  r_.values = a_.values + b_.values * c;
  return quarn_uint16x8_from_private(r_);
#endif
}

QUARN_FUNCTION_ATTRIBUTES quarn_uint32x4_t
quarn_vmlaq_n_u32(quarn_uint32x4_t a, quarn_uint32x4_t b, uint32_t c) {
#if defined(QUARN_NATIVE_SSE2)
  return quarn_vaddq_u32(quarn_vmulq_n_u32(b, c), a);
#else
  quarn_uint32x4_private a_ = quarn_uint32x4_to_private(a), b_ = quarn_uint32x4_to_private(b), r_;

  r_.values = a_.values + b_.values * c;
  return quarn_uint32x4_from_private(r_);
#endif
}

#undef QUARN_ARM_NEON_MLA_N_ROUNDED_
#undef QUARN_ARM_NEON_MLA_N_ROUNDED64_

#endif /* !defined(QUARN_ARM_NEON_MLA_N_H) */
