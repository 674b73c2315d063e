/* Masked moves: each lane comes from a where its bit of k is 1, else from
 * src (mask_mov) or zero (maskz_mov); bits of k beyond the lane count play
 * no part.  Lanes are copied as bits (-0.0 and NaN payloads survive).
 * Every mask_ and maskz_ form of the library blends its plain result here. */
#if !defined(QUARN_X86_AVX512_MOV_H)
#define QUARN_X86_AVX512_MOV_H

#include "movm.h"

/* Repeats its argument eight times, so an initializer can fill every element of a vector with k;
   it is undefined at the end of the file. */
#define QUARN_MOV_X8_(x) x, x, x, x, x, x, x, x

/* The lanes the 256- and 512-bit forms blend on: with whole vectors, k in
 * every lane (16-bit half j in word lanes 16j .. 16j + 15) tested against
 * the lane's bit, which both compilers fold into a masked blend (movm's
 * shift would stay a vector); elsewhere movm's lanes. */
QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_select256_epi16_(quarn__mmask16 k) {
  quarn__m256i_private r_;
#if defined(QUARN_WHOLE_256)
  /* k is held in the 16-bit element type first, so each of the 16 elements holds all of k. */
  const uint16_t k16 = k;
  const uint16_t kv QUARN_VECTOR(32) = { QUARN_MOV_X8_(k16), QUARN_MOV_X8_(k16) };
  /* Element j holds only bit j, 1 << j, so word lane j tests bit j of k. */
  const uint16_t bits QUARN_VECTOR(32) = { 1, 2, 4, 8, 16, 32, 64, 128,
                                           256, 512, 1024, 2048, 4096, 8192, 16384, 32768 };
  /* A vector comparison gives -1 (all ones) where it holds and 0 elsewhere; k = 0x0005 sets lanes
     0 and 2 and clears the other 14. */
  r_.i16 = (kv & bits) == bits;
#else
  r_ = quarn__m256i_to_private(quarn_mm256_movm_epi16(k));
#endif
  return quarn__m256i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_select256_epi32_(quarn__mmask8 k) {
  quarn__m256i_private r_;
#if defined(QUARN_WHOLE_256)
  const uint8_t k8 = k;
  const uint8_t kv QUARN_VECTOR(32) = { QUARN_MOV_X8_(k8), QUARN_MOV_X8_(k8),
                                        QUARN_MOV_X8_(k8), QUARN_MOV_X8_(k8) };
  const uint32_t bits QUARN_VECTOR(32) = { 1, 2, 4, 8, 16, 32, 64, 128 };
  /* Four copies of k8 per 32-bit lane: read as u32 each lane has k8 in every byte, and bits 1 to
     128 all lie in its low byte, so lane j tests bit j of k; k = 0x81 selects lanes 0 and 7. */
  r_.u8 = kv;
  r_.i32 = (r_.u32 & bits) == bits;
#else
  r_ = quarn__m256i_to_private(quarn_mm256_movm_epi32(k));
#endif
  return quarn__m256i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m256i
quarn_x86_select256_epi64_(quarn__mmask8 k) {
  quarn__m256i_private r_;
#if defined(QUARN_WHOLE_256)
  const uint8_t k8 = k;
  const uint8_t kv QUARN_VECTOR(32) = { QUARN_MOV_X8_(k8), QUARN_MOV_X8_(k8),
                                        QUARN_MOV_X8_(k8), QUARN_MOV_X8_(k8) };
  /* Only four lanes, so bits 4 to 7 of k are never tested; as in the 32-bit form, each tested bit
     lies in the low byte of its lane. */
  const uint64_t bits QUARN_VECTOR(32) = { 1, 2, 4, 8 };
  r_.u8 = kv;
  r_.i64 = (r_.u64 & bits) == bits;
#else
  r_ = quarn__m256i_to_private(quarn_mm256_movm_epi64(k));
#endif
  return quarn__m256i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_select512_epi16_(quarn__mmask32 k) {
  quarn__m512i_private r_;
#if defined(QUARN_WHOLE_512)
  quarn__m512i_private kv_;
  /* k is kept at its full 32 bits; 16 copies fill the 64 bytes. */
  const uint32_t k32 = k;
  const uint32_t kv QUARN_VECTOR(64) = { QUARN_MOV_X8_(k32), QUARN_MOV_X8_(k32) };
  const uint16_t bits QUARN_VECTOR(64) = {
      1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768,
      1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768 };
  /* With k32 in every 32-bit lane, read as 16-bit words on a little-endian target, word 0 is the
     low half of k and word 1 its high half. */
  kv_.u32 = kv;
  /* Word 0 is spread to lanes 0 to 15 and word 1 to lanes 16 to 31; with bits repeating 1 to
     32768, lane 16 + j tests bit 16 + j of k, so k = 0x00010000 selects only lane 16. */
  r_.u16 = __builtin_shufflevector(kv_.u16, kv_.u16,
                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
  r_.i16 = (r_.u16 & bits) == bits;
#else
  r_ = quarn__m512i_to_private(quarn_mm512_movm_epi16(k));
#endif
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_select512_epi32_(quarn__mmask16 k) {
  quarn__m512i_private r_;
#if defined(QUARN_WHOLE_512)
  const uint16_t k16 = k;
  const uint16_t kv QUARN_VECTOR(64) = { QUARN_MOV_X8_(k16), QUARN_MOV_X8_(k16),
                                         QUARN_MOV_X8_(k16), QUARN_MOV_X8_(k16) };
  const uint32_t bits QUARN_VECTOR(64) = { 1, 2, 4, 8, 16, 32, 64, 128,
                                           256, 512, 1024, 2048, 4096, 8192, 16384, 32768 };
  /* Two copies of k16 per 32-bit lane; bits 1 to 32768 all lie in the low copy, so lane j tests
     bit j of k for all 16 lanes. */
  r_.u16 = kv;
  r_.i32 = (r_.u32 & bits) == bits;
#else
  r_ = quarn__m512i_to_private(quarn_mm512_movm_epi32(k));
#endif
  return quarn__m512i_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512i
quarn_x86_select512_epi64_(quarn__mmask8 k) {
  quarn__m512i_private r_;
#if defined(QUARN_WHOLE_512)
  /* k is held as a byte; 64 copies fill the vector. */
  const uint8_t k8 = k;
  const uint8_t kv QUARN_VECTOR(64) = {
      QUARN_MOV_X8_(k8), QUARN_MOV_X8_(k8), QUARN_MOV_X8_(k8), QUARN_MOV_X8_(k8),
      QUARN_MOV_X8_(k8), QUARN_MOV_X8_(k8), QUARN_MOV_X8_(k8), QUARN_MOV_X8_(k8) };
  const uint64_t bits QUARN_VECTOR(64) = { 1, 2, 4, 8, 16, 32, 64, 128 };
  /* Each 64-bit lane is eight copies of k8, and its test bit 1 << j lies in the low byte, so lane
     j of the eight tests bit j. */
  r_.u8 = kv;
  r_.i64 = (r_.u64 & bits) == bits;
#else
  r_ = quarn__m512i_to_private(quarn_mm512_movm_epi64(k));
#endif
  return quarn__m512i_from_private(r_);
}

/* Defines a blend: lanes(k) returns all-ones or zero lanes, and each bit comes from a under an
   all-ones lane and from src otherwise; l names the element view that the bitwise operations run
   on. */
#define QUARN_DEFINE_MASK_MOV_(name, vec, mask_type, lanes, l)                     \
  QUARN_FUNCTION_ATTRIBUTES quarn__##vec                                          \
  name(quarn__##vec src, mask_type k, quarn__##vec a) {                           \
    quarn__##vec##_private src_ = quarn__##vec##_to_private(src),                 \
                           a_ = quarn__##vec##_to_private(a),                     \
                           sel_ = quarn__##vec##_to_private(lanes(k)), r_;        \
    r_.l = (a_.l & sel_.l) | (src_.l & ~sel_.l);                                  \
    return quarn__##vec##_from_private(r_);                                       \
  }
/* The 128-bit forms take their lanes from movm directly and the 256- and 512-bit forms from the
   selectors above; each mask type is wide enough for one bit per lane. */
QUARN_DEFINE_MASK_MOV_(quarn_mm_mask_mov_epi16, m128i, quarn__mmask8, quarn_mm_movm_epi16, i16)
QUARN_DEFINE_MASK_MOV_(quarn_mm_mask_mov_epi32, m128i, quarn__mmask8, quarn_mm_movm_epi32, i32)
QUARN_DEFINE_MASK_MOV_(quarn_mm_mask_mov_epi64, m128i, quarn__mmask8, quarn_mm_movm_epi64, i64)
QUARN_DEFINE_MASK_MOV_(quarn_mm256_mask_mov_epi16, m256i, quarn__mmask16, quarn_x86_select256_epi16_, i16)
QUARN_DEFINE_MASK_MOV_(quarn_mm256_mask_mov_epi32, m256i, quarn__mmask8, quarn_x86_select256_epi32_, i32)
QUARN_DEFINE_MASK_MOV_(quarn_mm256_mask_mov_epi64, m256i, quarn__mmask8, quarn_x86_select256_epi64_, i64)
QUARN_DEFINE_MASK_MOV_(quarn_mm512_mask_mov_epi16, m512i, quarn__mmask32, quarn_x86_select512_epi16_, i16)
QUARN_DEFINE_MASK_MOV_(quarn_mm512_mask_mov_epi32, m512i, quarn__mmask16, quarn_x86_select512_epi32_, i32)
QUARN_DEFINE_MASK_MOV_(quarn_mm512_mask_mov_epi64, m512i, quarn__mmask8, quarn_x86_select512_epi64_, i64)
#undef QUARN_DEFINE_MASK_MOV_

#define QUARN_DEFINE_MASKZ_MOV_(name, vec, mask_type, lanes, l)                    \
  QUARN_FUNCTION_ATTRIBUTES quarn__##vec                                          \
  name(mask_type k, quarn__##vec a) {                                             \
    quarn__##vec##_private a_ = quarn__##vec##_to_private(a),                     \
                           sel_ = quarn__##vec##_to_private(lanes(k)), r_;        \
    r_.l = a_.l & sel_.l;                                                         \
    return quarn__##vec##_from_private(r_);                                       \
  }
QUARN_DEFINE_MASKZ_MOV_(quarn_mm_maskz_mov_epi16, m128i, quarn__mmask8, quarn_mm_movm_epi16, i16)
QUARN_DEFINE_MASKZ_MOV_(quarn_mm_maskz_mov_epi32, m128i, quarn__mmask8, quarn_mm_movm_epi32, i32)
QUARN_DEFINE_MASKZ_MOV_(quarn_mm_maskz_mov_epi64, m128i, quarn__mmask8, quarn_mm_movm_epi64, i64)
QUARN_DEFINE_MASKZ_MOV_(quarn_mm256_maskz_mov_epi16, m256i, quarn__mmask16, quarn_x86_select256_epi16_, i16)
QUARN_DEFINE_MASKZ_MOV_(quarn_mm256_maskz_mov_epi32, m256i, quarn__mmask8, quarn_x86_select256_epi32_, i32)
QUARN_DEFINE_MASKZ_MOV_(quarn_mm256_maskz_mov_epi64, m256i, quarn__mmask8, quarn_x86_select256_epi64_, i64)
QUARN_DEFINE_MASKZ_MOV_(quarn_mm512_maskz_mov_epi16, m512i, quarn__mmask32, quarn_x86_select512_epi16_, i16)
QUARN_DEFINE_MASKZ_MOV_(quarn_mm512_maskz_mov_epi32, m512i, quarn__mmask16, quarn_x86_select512_epi32_, i32)
QUARN_DEFINE_MASKZ_MOV_(quarn_mm512_maskz_mov_epi64, m512i, quarn__mmask8, quarn_x86_select512_epi64_, i64)
#undef QUARN_DEFINE_MASKZ_MOV_

/* Float forms blend the same bits as integer lanes; nothing is converted. */
QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_mask_mov_ps(quarn__m512 src, quarn__mmask16 k, quarn__m512 a) {
  quarn__m512_private src_ = quarn__m512_to_private(src), a_ = quarn__m512_to_private(a), r_;
  /* Sixteen 32-bit lanes, one per bit of k, come from the integer selector; the float bits pass
     through the i32 view unchanged. */
  quarn__m512i_private sel_ = quarn__m512i_to_private(quarn_x86_select512_epi32_(k));
  r_.i32 = (a_.i32 & sel_.i32) | (src_.i32 & ~sel_.i32);
  return quarn__m512_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512
quarn_mm512_maskz_mov_ps(quarn__mmask16 k, quarn__m512 a) {
  quarn__m512_private a_ = quarn__m512_to_private(a), r_;
  quarn__m512i_private sel_ = quarn__m512i_to_private(quarn_x86_select512_epi32_(k));
  /* A lane whose bit is 0 becomes all zero bits, which reads as +0.0. */
  r_.i32 = a_.i32 & sel_.i32;
  return quarn__m512_from_private(r_);
}

QUARN_FUNCTION_ATTRIBUTES quarn__m512d
quarn_mm512_mask_mov_pd(quarn__m512d src, quarn__mmask8 k, quarn__m512d a) {
  quarn__m512d_private src_ = quarn__m512d_to_private(src), a_ = quarn__m512d_to_private(a), r_;
  /* Eight 64-bit lanes come from the 64-bit selector, so all eight bits of k are used. */
  quarn__m512i_private sel_ = quarn__m512i_to_private(quarn_x86_select512_epi64_(k));
  r_.i64 = (a_.i64 & sel_.i64) | (src_.i64 & ~sel_.i64);
  return quarn__m512d_from_private(r_);
}

#undef QUARN_MOV_X8_

#endif /* !defined(QUARN_X86_AVX512_MOV_H) */
