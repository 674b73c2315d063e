/* Reinterpretations against the real instructions: every pair of lane
 * types, 64- and 128-bit.  The results are compared as unsigned lanes, so
 * float bits (NaN payloads, -0.0) must come through exactly. */
#include "quarn/arm/neon/ld1.h"
#include "quarn/arm/neon/st1.h"
#include "quarn/arm/neon/reinterpret.h"
#include "test/verify/verify.h"

#if defined(VERIFY_NEON_REFERENCE)
#include <arm_neon.h>

/* Loads four 16-bit lanes from in->i16 and stores the same 64 bits as eight byte lanes to out->i8,
   with no value converted. On a little-endian target the int16 lane 0x0102 comes out as the byte
   lanes 0x02 then 0x01, so the eight output bytes repeat the input bytes in memory order. */
static void ref_vreinterpret_s8_s16(VERIFY_ARGS) { vst1_s8(out->i8, vreinterpret_s8_s16(vld1_s16(in->i16))); }
/* Each 32-bit lane splits into four byte lanes with no per-byte sign handling. An input lane of -1
   (all bits set) yields four byte lanes of -1, and the lane 256 (0x00000100) yields the bytes 0,
   1, 0, 0 on a little-endian target. */
static void ref_vreinterpret_s8_s32(VERIFY_ARGS) { vst1_s8(out->i8, vreinterpret_s8_s32(vld1_s32(in->i32))); }
/* The single 64-bit lane supplies all eight byte lanes. On a little-endian target the value
   0x0807060504030201 yields the bytes 1 through 8 in that order, with the least significant byte
   landing in lane 0. */
static void ref_vreinterpret_s8_s64(VERIFY_ARGS) { vst1_s8(out->i8, vreinterpret_s8_s64(vld1_s64(in->i64))); }
/* Both sides have the same width, so only the declared type changes. The unsigned byte 200 reads
   back as the signed byte -56 (200 - 256), while 127 stays 127. */
static void ref_vreinterpret_s8_u8(VERIFY_ARGS) { vst1_s8(out->i8, vreinterpret_s8_u8(vld1_u8(in->u8))); }
/* The u16 lane 0xFF80 becomes two byte lanes, 0x80 then 0xFF on a little-endian target. These read
   as -128 and -1 in the signed destination, and nothing saturates. */
static void ref_vreinterpret_s8_u16(VERIFY_ARGS) { vst1_s8(out->i8, vreinterpret_s8_u16(vld1_u16(in->u16))); }
/* Each u32 lane becomes four byte lanes. For example, 0x11223344 gives 0x44, 0x33, 0x22, 0x11 on a
   little-endian target, so lane 0 of the output holds the low byte of input lane 0. */
static void ref_vreinterpret_s8_u32(VERIFY_ARGS) { vst1_s8(out->i8, vreinterpret_s8_u32(vld1_u32(in->u32))); }
/* The u64 value 255 gives -1 in byte lane 0 and zero in lanes 1 to 7 on a little-endian target.
   Only the top byte of the source carries its most significant bit. */
static void ref_vreinterpret_s8_u64(VERIFY_ARGS) { vst1_s8(out->i8, vreinterpret_s8_u64(vld1_u64(in->u64))); }
/* The float 1.0f has the bit pattern 0x3F800000. On a little-endian target its byte lanes are 0,
   0, -128 (0x80) and 63 (0x3F), so the reinterpret exposes the IEEE-754 encoding rather than
   converting the number. */
static void ref_vreinterpret_s8_f32(VERIFY_ARGS) { vst1_s8(out->i8, vreinterpret_s8_f32(vld1_f32(in->f32))); }
/* This needs the float64x1_t type, which together with vld1_f64 exists only on AArch64. The double
   1.0 (0x3FF0000000000000) gives six zero bytes, then -16 (0xF0) and 63, on a little-endian
   target. */
static void ref_vreinterpret_s8_f64(VERIFY_ARGS) { vst1_s8(out->i8, vreinterpret_s8_f64(vld1_f64(in->f64))); }
/* Pairs of bytes fuse into 16-bit lanes. On a little-endian target the byte lanes 0x34 and 0x12
   form the lane 0x1234 (4660), with the lower-addressed byte as the low half. */
static void ref_vreinterpret_s16_s8(VERIFY_ARGS) { vst1_s16(out->i16, vreinterpret_s16_s8(vld1_s8(in->i8))); }
/* The int32 lane 65536 (0x00010000) splits into the 16-bit lanes 0 and 1 on a little-endian
   target. The high half lands in the higher lane index, so two input lanes fill four output lanes. */
static void ref_vreinterpret_s16_s32(VERIFY_ARGS) { vst1_s16(out->i16, vreinterpret_s16_s32(vld1_s32(in->i32))); }
/* The one 64-bit lane fills all four 16-bit lanes. For example, -1 gives four lanes of -1, and
   0x0004000300020001 gives 1, 2, 3, 4 on a little-endian target. */
static void ref_vreinterpret_s16_s64(VERIFY_ARGS) { vst1_s16(out->i16, vreinterpret_s16_s64(vld1_s64(in->i64))); }
static void ref_vreinterpret_s16_u8(VERIFY_ARGS) { vst1_s16(out->i16, vreinterpret_s16_u8(vld1_u8(in->u8))); }
/* Unsigned 40000 reads back as -25536 (40000 - 65536). Values up to 32767 are unchanged, so only
   inputs above that range tell signed handling apart from unsigned. */
static void ref_vreinterpret_s16_u16(VERIFY_ARGS) { vst1_s16(out->i16, vreinterpret_s16_u16(vld1_u16(in->u16))); }
static void ref_vreinterpret_s16_u32(VERIFY_ARGS) { vst1_s16(out->i16, vreinterpret_s16_u32(vld1_u32(in->u32))); }
static void ref_vreinterpret_s16_u64(VERIFY_ARGS) { vst1_s16(out->i16, vreinterpret_s16_u64(vld1_u64(in->u64))); }
/* -0.0f is 0x80000000, so on a little-endian target it yields the 16-bit lanes 0 and -32768. Only
   the sign bit is set, so the upper half is the only nonzero lane. */
static void ref_vreinterpret_s16_f32(VERIFY_ARGS) { vst1_s16(out->i16, vreinterpret_s16_f32(vld1_f32(in->f32))); }
/* A double -0.0 has only bit 63 set. It yields the lanes 0, 0, 0 and -32768 on a little-endian
   target, so the sign ends up in the last 16-bit lane. */
static void ref_vreinterpret_s16_f64(VERIFY_ARGS) { vst1_s16(out->i16, vreinterpret_s16_f64(vld1_f64(in->f64))); }
/* Four consecutive bytes make one 32-bit lane. On a little-endian target the bytes -1, 0, 0, 0
   give 255, not -1: each byte is placed as raw bits, and only the top byte supplies the sign. */
static void ref_vreinterpret_s32_s8(VERIFY_ARGS) { vst1_s32(out->i32, vreinterpret_s32_s8(vld1_s8(in->i8))); }
/* The 16-bit lanes -1 and 0 combine into 0x0000FFFF, which is 65535. The low lane's sign is not
   extended into the upper half, unlike a widening move. */
static void ref_vreinterpret_s32_s16(VERIFY_ARGS) { vst1_s32(out->i32, vreinterpret_s32_s16(vld1_s16(in->i16))); }
static void ref_vreinterpret_s32_s64(VERIFY_ARGS) { vst1_s32(out->i32, vreinterpret_s32_s64(vld1_s64(in->i64))); }
static void ref_vreinterpret_s32_u8(VERIFY_ARGS) { vst1_s32(out->i32, vreinterpret_s32_u8(vld1_u8(in->u8))); }
static void ref_vreinterpret_s32_u16(VERIFY_ARGS) { vst1_s32(out->i32, vreinterpret_s32_u16(vld1_u16(in->u16))); }
/* Unsigned 0x80000000 (2147483648) reads as INT32_MIN. Every bit pattern maps one to one, so no
   input is out of range. */
static void ref_vreinterpret_s32_u32(VERIFY_ARGS) { vst1_s32(out->i32, vreinterpret_s32_u32(vld1_u32(in->u32))); }
static void ref_vreinterpret_s32_u64(VERIFY_ARGS) { vst1_s32(out->i32, vreinterpret_s32_u64(vld1_u64(in->u64))); }
/* The float 1.0f yields the integer 1065353216 (0x3F800000), not 1. A result of 1 would mean a
   value conversion took place instead of a bit copy. */
static void ref_vreinterpret_s32_f32(VERIFY_ARGS) { vst1_s32(out->i32, vreinterpret_s32_f32(vld1_f32(in->f32))); }
/* The double 1.0 yields the int32 lanes 0 and 1072693248 (0x3FF00000) on a little-endian target.
   The word holding the sign and the exponent ends up in lane 1. */
static void ref_vreinterpret_s32_f64(VERIFY_ARGS) { vst1_s32(out->i32, vreinterpret_s32_f64(vld1_f64(in->f64))); }
/* All eight bytes form one lane. On a little-endian target the bytes 1 through 8 in memory give
   0x0807060504030201, and a top byte with bit 7 set makes the 64-bit lane negative. */
static void ref_vreinterpret_s64_s8(VERIFY_ARGS) { vst1_s64(out->i64, vreinterpret_s64_s8(vld1_s8(in->i8))); }
static void ref_vreinterpret_s64_s16(VERIFY_ARGS) { vst1_s64(out->i64, vreinterpret_s64_s16(vld1_s16(in->i16))); }
/* The int32 lanes 1 and 2 give 0x0000000200000001 (8589934593) on a little-endian target, so lane
   0 becomes the low word. */
static void ref_vreinterpret_s64_s32(VERIFY_ARGS) { vst1_s64(out->i64, vreinterpret_s64_s32(vld1_s32(in->i32))); }
static void ref_vreinterpret_s64_u8(VERIFY_ARGS) { vst1_s64(out->i64, vreinterpret_s64_u8(vld1_u8(in->u8))); }
static void ref_vreinterpret_s64_u16(VERIFY_ARGS) { vst1_s64(out->i64, vreinterpret_s64_u16(vld1_u16(in->u16))); }
static void ref_vreinterpret_s64_u32(VERIFY_ARGS) { vst1_s64(out->i64, vreinterpret_s64_u32(vld1_u32(in->u32))); }
/* The unsigned value 2^63 reads as INT64_MIN, and 2^64 - 1 reads as -1. The bits are the same and
   only the signedness of the single lane changes. */
static void ref_vreinterpret_s64_u64(VERIFY_ARGS) { vst1_s64(out->i64, vreinterpret_s64_u64(vld1_u64(in->u64))); }
static void ref_vreinterpret_s64_f32(VERIFY_ARGS) { vst1_s64(out->i64, vreinterpret_s64_f32(vld1_f32(in->f32))); }
/* -0.0 has only bit 63 set, so it reads as INT64_MIN, while +0.0 reads as 0. The two compare equal
   as doubles but differ here, which is why the comparison works on raw lanes. */
static void ref_vreinterpret_s64_f64(VERIFY_ARGS) { vst1_s64(out->i64, vreinterpret_s64_f64(vld1_f64(in->f64))); }
/* -1 becomes 255 and -128 becomes 128. The stored bytes are identical, and only the declared lane
   type differs. */
static void ref_vreinterpret_u8_s8(VERIFY_ARGS) { vst1_u8(out->u8, vreinterpret_u8_s8(vld1_s8(in->i8))); }
/* -2 (0xFFFE) gives the bytes 254 and 255 on a little-endian target, the low byte first. */
static void ref_vreinterpret_u8_s16(VERIFY_ARGS) { vst1_u8(out->u8, vreinterpret_u8_s16(vld1_s16(in->i16))); }
static void ref_vreinterpret_u8_s32(VERIFY_ARGS) { vst1_u8(out->u8, vreinterpret_u8_s32(vld1_s32(in->i32))); }
static void ref_vreinterpret_u8_s64(VERIFY_ARGS) { vst1_u8(out->u8, vreinterpret_u8_s64(vld1_s64(in->i64))); }
static void ref_vreinterpret_u8_u16(VERIFY_ARGS) { vst1_u8(out->u8, vreinterpret_u8_u16(vld1_u16(in->u16))); }
static void ref_vreinterpret_u8_u32(VERIFY_ARGS) { vst1_u8(out->u8, vreinterpret_u8_u32(vld1_u32(in->u32))); }
static void ref_vreinterpret_u8_u64(VERIFY_ARGS) { vst1_u8(out->u8, vreinterpret_u8_u64(vld1_u64(in->u64))); }
/* The quiet NaN 0x7FC00000 gives the bytes 0, 0, 192 and 127 on a little-endian target. The load,
   reinterpret and store here involve no float arithmetic, so nothing rewrites the payload before
   it reaches the byte lanes. */
static void ref_vreinterpret_u8_f32(VERIFY_ARGS) { vst1_u8(out->u8, vreinterpret_u8_f32(vld1_f32(in->f32))); }
static void ref_vreinterpret_u8_f64(VERIFY_ARGS) { vst1_u8(out->u8, vreinterpret_u8_f64(vld1_f64(in->f64))); }
/* On a little-endian target the bytes -1 and 0 form 0x00FF, which is 255 and not 65535. The second
   byte supplies the upper half. */
static void ref_vreinterpret_u16_s8(VERIFY_ARGS) { vst1_u16(out->u16, vreinterpret_u16_s8(vld1_s8(in->i8))); }
/* -32768 becomes 32768 and -1 becomes 65535. Each 16-bit lane keeps its bits in place. */
static void ref_vreinterpret_u16_s16(VERIFY_ARGS) { vst1_u16(out->u16, vreinterpret_u16_s16(vld1_s16(in->i16))); }
static void ref_vreinterpret_u16_s32(VERIFY_ARGS) { vst1_u16(out->u16, vreinterpret_u16_s32(vld1_s32(in->i32))); }
static void ref_vreinterpret_u16_s64(VERIFY_ARGS) { vst1_u16(out->u16, vreinterpret_u16_s64(vld1_s64(in->i64))); }
static void ref_vreinterpret_u16_u8(VERIFY_ARGS) { vst1_u16(out->u16, vreinterpret_u16_u8(vld1_u8(in->u8))); }
static void ref_vreinterpret_u16_u32(VERIFY_ARGS) { vst1_u16(out->u16, vreinterpret_u16_u32(vld1_u32(in->u32))); }
static void ref_vreinterpret_u16_u64(VERIFY_ARGS) { vst1_u16(out->u16, vreinterpret_u16_u64(vld1_u64(in->u64))); }
/* 1.0f splits into the 16-bit lanes 0 and 0x3F80 (16256) on a little-endian target. The upper lane
   holds the sign, the exponent and the top fraction bits. */
static void ref_vreinterpret_u16_f32(VERIFY_ARGS) { vst1_u16(out->u16, vreinterpret_u16_f32(vld1_f32(in->f32))); }
static void ref_vreinterpret_u16_f64(VERIFY_ARGS) { vst1_u16(out->u16, vreinterpret_u16_f64(vld1_f64(in->f64))); }
/* Four bytes of -1 give 4294967295. This is the one input where every bit of the output lane is
   set. */
static void ref_vreinterpret_u32_s8(VERIFY_ARGS) { vst1_u32(out->u32, vreinterpret_u32_s8(vld1_s8(in->i8))); }
static void ref_vreinterpret_u32_s16(VERIFY_ARGS) { vst1_u32(out->u32, vreinterpret_u32_s16(vld1_s16(in->i16))); }
static void ref_vreinterpret_u32_s32(VERIFY_ARGS) { vst1_u32(out->u32, vreinterpret_u32_s32(vld1_s32(in->i32))); }
static void ref_vreinterpret_u32_s64(VERIFY_ARGS) { vst1_u32(out->u32, vreinterpret_u32_s64(vld1_s64(in->i64))); }
static void ref_vreinterpret_u32_u8(VERIFY_ARGS) { vst1_u32(out->u32, vreinterpret_u32_u8(vld1_u8(in->u8))); }
static void ref_vreinterpret_u32_u16(VERIFY_ARGS) { vst1_u32(out->u32, vreinterpret_u32_u16(vld1_u16(in->u16))); }
static void ref_vreinterpret_u32_u64(VERIFY_ARGS) { vst1_u32(out->u32, vreinterpret_u32_u64(vld1_u64(in->u64))); }
/* The result equals the float's IEEE-754 encoding read as an integer; for example, 2.0f gives
   0x40000000 (1073741824). The table compares U32 lanes, so a NaN input checks equal to itself,
   which a float compare would not allow. */
static void ref_vreinterpret_u32_f32(VERIFY_ARGS) { vst1_u32(out->u32, vreinterpret_u32_f32(vld1_f32(in->f32))); }
/* The double 2.0 (0x4000000000000000) yields the u32 lanes 0 and 0x40000000 on a little-endian
   target. The word with the sign and the exponent lands in lane 1. */
static void ref_vreinterpret_u32_f64(VERIFY_ARGS) { vst1_u32(out->u32, vreinterpret_u32_f64(vld1_f64(in->f64))); }
/* A single byte of -1 in lane 0 with the other seven bytes zero gives 255 on a little-endian
   target, since no byte is sign-extended. */
static void ref_vreinterpret_u64_s8(VERIFY_ARGS) { vst1_u64(out->u64, vreinterpret_u64_s8(vld1_s8(in->i8))); }
static void ref_vreinterpret_u64_s16(VERIFY_ARGS) { vst1_u64(out->u64, vreinterpret_u64_s16(vld1_s16(in->i16))); }
static void ref_vreinterpret_u64_s32(VERIFY_ARGS) { vst1_u64(out->u64, vreinterpret_u64_s32(vld1_s32(in->i32))); }
static void ref_vreinterpret_u64_s64(VERIFY_ARGS) { vst1_u64(out->u64, vreinterpret_u64_s64(vld1_s64(in->i64))); }
static void ref_vreinterpret_u64_u8(VERIFY_ARGS) { vst1_u64(out->u64, vreinterpret_u64_u8(vld1_u8(in->u8))); }
static void ref_vreinterpret_u64_u16(VERIFY_ARGS) { vst1_u64(out->u64, vreinterpret_u64_u16(vld1_u16(in->u16))); }
static void ref_vreinterpret_u64_u32(VERIFY_ARGS) { vst1_u64(out->u64, vreinterpret_u64_u32(vld1_u32(in->u32))); }
/* The two float lanes 1.0f and 2.0f give 0x400000003F800000. On a little-endian target the second
   lane becomes the high word. */
static void ref_vreinterpret_u64_f32(VERIFY_ARGS) { vst1_u64(out->u64, vreinterpret_u64_f32(vld1_f32(in->f32))); }
/* The double 1.0 gives 4607182418800017408 (0x3FF0000000000000). The integer is the encoding
   itself, not the number 1. */
static void ref_vreinterpret_u64_f64(VERIFY_ARGS) { vst1_u64(out->u64, vreinterpret_u64_f64(vld1_f64(in->f64))); }
/* The resulting float lanes can hold any pattern, including NaN, infinity and subnormals, because
   the source bytes are arbitrary. The case checks them as U32, so those patterns are compared bit
   for bit. */
static void ref_vreinterpret_f32_s8(VERIFY_ARGS) { vst1_f32(out->f32, vreinterpret_f32_s8(vld1_s8(in->i8))); }
static void ref_vreinterpret_f32_s16(VERIFY_ARGS) { vst1_f32(out->f32, vreinterpret_f32_s16(vld1_s16(in->i16))); }
/* The int32 value 1 becomes the smallest positive subnormal float (about 1.4e-45), not 1.0f. The
   store through vst1_f32 is a plain memory write, so on this path no flush-to-zero setting alters
   it. */
static void ref_vreinterpret_f32_s32(VERIFY_ARGS) { vst1_f32(out->f32, vreinterpret_f32_s32(vld1_s32(in->i32))); }
static void ref_vreinterpret_f32_s64(VERIFY_ARGS) { vst1_f32(out->f32, vreinterpret_f32_s64(vld1_s64(in->i64))); }
static void ref_vreinterpret_f32_u8(VERIFY_ARGS) { vst1_f32(out->f32, vreinterpret_f32_u8(vld1_u8(in->u8))); }
static void ref_vreinterpret_f32_u16(VERIFY_ARGS) { vst1_f32(out->f32, vreinterpret_f32_u16(vld1_u16(in->u16))); }
/* 0x7F800000 yields +infinity and 0xFFFFFFFF yields a NaN with the sign bit set. Both must come
   out with the same bits. */
static void ref_vreinterpret_f32_u32(VERIFY_ARGS) { vst1_f32(out->f32, vreinterpret_f32_u32(vld1_u32(in->u32))); }
static void ref_vreinterpret_f32_u64(VERIFY_ARGS) { vst1_f32(out->f32, vreinterpret_f32_u64(vld1_u64(in->u64))); }
/* The double 1.0 yields the float lanes 0.0f and 1.875f, the second being 0x3FF00000 read as a
   float (exponent 127, fraction 0.875). No rounding from double to float takes place, unlike
   vcvt_f32_f64. */
static void ref_vreinterpret_f32_f64(VERIFY_ARGS) { vst1_f32(out->f32, vreinterpret_f32_f64(vld1_f64(in->f64))); }
/* Eight bytes of -1 (0xFF) form the all-ones double, which is a NaN with the sign bit set. The
   case compares it as a U64 lane, so every payload bit must match. */
static void ref_vreinterpret_f64_s8(VERIFY_ARGS) { vst1_f64(out->f64, vreinterpret_f64_s8(vld1_s8(in->i8))); }
static void ref_vreinterpret_f64_s16(VERIFY_ARGS) { vst1_f64(out->f64, vreinterpret_f64_s16(vld1_s16(in->i16))); }
static void ref_vreinterpret_f64_s32(VERIFY_ARGS) { vst1_f64(out->f64, vreinterpret_f64_s32(vld1_s32(in->i32))); }
/* The int64 value 1 becomes the smallest positive subnormal double (about 4.9e-324), and INT64_MIN
   becomes -0.0. */
static void ref_vreinterpret_f64_s64(VERIFY_ARGS) { vst1_f64(out->f64, vreinterpret_f64_s64(vld1_s64(in->i64))); }
/* On a little-endian target, six zero bytes followed by 0xF0 and 0x7F form 0x7FF0000000000000,
   which is +infinity. */
static void ref_vreinterpret_f64_u8(VERIFY_ARGS) { vst1_f64(out->f64, vreinterpret_f64_u8(vld1_u8(in->u8))); }
static void ref_vreinterpret_f64_u16(VERIFY_ARGS) { vst1_f64(out->f64, vreinterpret_f64_u16(vld1_u16(in->u16))); }
static void ref_vreinterpret_f64_u32(VERIFY_ARGS) { vst1_f64(out->f64, vreinterpret_f64_u32(vld1_u32(in->u32))); }
/* 0x7FF8000000000000 is a quiet NaN and 0x7FF0000000000001 a signalling one. Reinterpreting into
   float64x1_t performs no float operation, so the signalling bit pattern reaches out->f64
   unchanged. */
static void ref_vreinterpret_f64_u64(VERIFY_ARGS) { vst1_f64(out->f64, vreinterpret_f64_u64(vld1_u64(in->u64))); }
/* Two 1.0f lanes (0x3F800000 each) give the double 0x3F8000003F800000. That value is a little
   above 2^-7 (0.0078125), not 1.0, which separates a bit copy from a conversion. */
static void ref_vreinterpret_f64_f32(VERIFY_ARGS) { vst1_f64(out->f64, vreinterpret_f64_f32(vld1_f32(in->f32))); }
/* This is the same operation on 128-bit registers: eight 16-bit lanes become sixteen byte lanes
   through vld1q and vst1q, which read and write 16 bytes. The table declares I16 with 8 lanes to
   match, and a smaller count would have the load read past the declared input. */
static void ref_vreinterpretq_s8_s16(VERIFY_ARGS) { vst1q_s8(out->i8, vreinterpretq_s8_s16(vld1q_s16(in->i16))); }
static void ref_vreinterpretq_s8_s32(VERIFY_ARGS) { vst1q_s8(out->i8, vreinterpretq_s8_s32(vld1q_s32(in->i32))); }
/* Two 64-bit lanes give sixteen bytes, and on a little-endian target lane 1 supplies bytes 8
   through 15. A swap of the two halves would show only in the upper eight output bytes. */
static void ref_vreinterpretq_s8_s64(VERIFY_ARGS) { vst1q_s8(out->i8, vreinterpretq_s8_s64(vld1q_s64(in->i64))); }
static void ref_vreinterpretq_s8_u8(VERIFY_ARGS) { vst1q_s8(out->i8, vreinterpretq_s8_u8(vld1q_u8(in->u8))); }
static void ref_vreinterpretq_s8_u16(VERIFY_ARGS) { vst1q_s8(out->i8, vreinterpretq_s8_u16(vld1q_u16(in->u16))); }
static void ref_vreinterpretq_s8_u32(VERIFY_ARGS) { vst1q_s8(out->i8, vreinterpretq_s8_u32(vld1q_u32(in->u32))); }
static void ref_vreinterpretq_s8_u64(VERIFY_ARGS) { vst1q_s8(out->i8, vreinterpretq_s8_u64(vld1q_u64(in->u64))); }
/* Four float lanes give sixteen bytes. For example, -1.0f (0xBF800000) yields the bytes 0, 0, -128
   and -65 on a little-endian target, in the position of its source lane. */
static void ref_vreinterpretq_s8_f32(VERIFY_ARGS) { vst1q_s8(out->i8, vreinterpretq_s8_f32(vld1q_f32(in->f32))); }
/* float64x2_t holds two doubles. -2.0 (0xC000000000000000) yields seven zero bytes and then -64
   (0xC0), filling either bytes 0 to 7 or bytes 8 to 15 depending on its lane. */
static void ref_vreinterpretq_s8_f64(VERIFY_ARGS) { vst1q_s8(out->i8, vreinterpretq_s8_f64(vld1q_f64(in->f64))); }
/* Sixteen bytes pair up into eight 16-bit lanes. On a little-endian target the bytes 0xFF and 0x7F
   give 0x7FFF (32767), and the sign comes from the second byte of each pair. */
static void ref_vreinterpretq_s16_s8(VERIFY_ARGS) { vst1q_s16(out->i16, vreinterpretq_s16_s8(vld1q_s8(in->i8))); }
static void ref_vreinterpretq_s16_s32(VERIFY_ARGS) { vst1q_s16(out->i16, vreinterpretq_s16_s32(vld1q_s32(in->i32))); }
static void ref_vreinterpretq_s16_s64(VERIFY_ARGS) { vst1q_s16(out->i16, vreinterpretq_s16_s64(vld1q_s64(in->i64))); }
static void ref_vreinterpretq_s16_u8(VERIFY_ARGS) { vst1q_s16(out->i16, vreinterpretq_s16_u8(vld1q_u8(in->u8))); }
static void ref_vreinterpretq_s16_u16(VERIFY_ARGS) { vst1q_s16(out->i16, vreinterpretq_s16_u16(vld1q_u16(in->u16))); }
static void ref_vreinterpretq_s16_u32(VERIFY_ARGS) { vst1q_s16(out->i16, vreinterpretq_s16_u32(vld1q_u32(in->u32))); }
static void ref_vreinterpretq_s16_u64(VERIFY_ARGS) { vst1q_s16(out->i16, vreinterpretq_s16_u64(vld1q_u64(in->u64))); }
/* Each float gives two 16-bit lanes, so 2.0f (0x40000000) yields 0 and 16384 on a little-endian
   target. Float lane k fills output lanes 2k and 2k+1. */
static void ref_vreinterpretq_s16_f32(VERIFY_ARGS) { vst1q_s16(out->i16, vreinterpretq_s16_f32(vld1q_f32(in->f32))); }
static void ref_vreinterpretq_s16_f64(VERIFY_ARGS) { vst1q_s16(out->i16, vreinterpretq_s16_f64(vld1q_f64(in->f64))); }
/* Every group of four bytes forms one lane. The bytes 0, 0, 0, 0x80 give INT32_MIN on a
   little-endian target, because only the last byte of the group carries bit 31. */
static void ref_vreinterpretq_s32_s8(VERIFY_ARGS) { vst1q_s32(out->i32, vreinterpretq_s32_s8(vld1q_s8(in->i8))); }
static void ref_vreinterpretq_s32_s16(VERIFY_ARGS) { vst1q_s32(out->i32, vreinterpretq_s32_s16(vld1q_s16(in->i16))); }
/* Each int64 lane gives two int32 lanes, so input lane 1 becomes output lanes 2 and 3. For the
   input lanes 1 and -1, the output is 1, 0, -1, -1 on a little-endian target. */
static void ref_vreinterpretq_s32_s64(VERIFY_ARGS) { vst1q_s32(out->i32, vreinterpretq_s32_s64(vld1q_s64(in->i64))); }
static void ref_vreinterpretq_s32_u8(VERIFY_ARGS) { vst1q_s32(out->i32, vreinterpretq_s32_u8(vld1q_u8(in->u8))); }
static void ref_vreinterpretq_s32_u16(VERIFY_ARGS) { vst1q_s32(out->i32, vreinterpretq_s32_u16(vld1q_u16(in->u16))); }
static void ref_vreinterpretq_s32_u32(VERIFY_ARGS) { vst1q_s32(out->i32, vreinterpretq_s32_u32(vld1q_u32(in->u32))); }
static void ref_vreinterpretq_s32_u64(VERIFY_ARGS) { vst1q_s32(out->i32, vreinterpretq_s32_u64(vld1q_u64(in->u64))); }
/* +infinity (0x7F800000) reads as 2139095040. All four lanes are copied independently, so a NaN in
   one lane leaves the others untouched. */
static void ref_vreinterpretq_s32_f32(VERIFY_ARGS) { vst1q_s32(out->i32, vreinterpretq_s32_f32(vld1q_f32(in->f32))); }
static void ref_vreinterpretq_s32_f64(VERIFY_ARGS) { vst1q_s32(out->i32, vreinterpretq_s32_f64(vld1q_f64(in->f64))); }
/* Bytes 0 to 7 form lane 0 and bytes 8 to 15 form lane 1 on a little-endian target. Each half is
   assembled the same way as in the 64-bit case. */
static void ref_vreinterpretq_s64_s8(VERIFY_ARGS) { vst1q_s64(out->i64, vreinterpretq_s64_s8(vld1q_s8(in->i8))); }
static void ref_vreinterpretq_s64_s16(VERIFY_ARGS) { vst1q_s64(out->i64, vreinterpretq_s64_s16(vld1q_s16(in->i16))); }
static void ref_vreinterpretq_s64_s32(VERIFY_ARGS) { vst1q_s64(out->i64, vreinterpretq_s64_s32(vld1q_s32(in->i32))); }
static void ref_vreinterpretq_s64_u8(VERIFY_ARGS) { vst1q_s64(out->i64, vreinterpretq_s64_u8(vld1q_u8(in->u8))); }
static void ref_vreinterpretq_s64_u16(VERIFY_ARGS) { vst1q_s64(out->i64, vreinterpretq_s64_u16(vld1q_u16(in->u16))); }
static void ref_vreinterpretq_s64_u32(VERIFY_ARGS) { vst1q_s64(out->i64, vreinterpretq_s64_u32(vld1q_u32(in->u32))); }
static void ref_vreinterpretq_s64_u64(VERIFY_ARGS) { vst1q_s64(out->i64, vreinterpretq_s64_u64(vld1q_u64(in->u64))); }
/* The floats 0.0f and -0.0f in lanes 0 and 1 give 0x8000000000000000 (INT64_MIN) in lane 0 on a
   little-endian target. Float lanes 2 and 3 form output lane 1 in the same way. */
static void ref_vreinterpretq_s64_f32(VERIFY_ARGS) { vst1q_s64(out->i64, vreinterpretq_s64_f32(vld1q_f32(in->f32))); }
static void ref_vreinterpretq_s64_f64(VERIFY_ARGS) { vst1q_s64(out->i64, vreinterpretq_s64_f64(vld1q_f64(in->f64))); }
/* Each of the sixteen lanes maps -n to 256 - n, for example -100 to 156, and non-negative bytes
   stay as they are. */
static void ref_vreinterpretq_u8_s8(VERIFY_ARGS) { vst1q_u8(out->u8, vreinterpretq_u8_s8(vld1q_s8(in->i8))); }
static void ref_vreinterpretq_u8_s16(VERIFY_ARGS) { vst1q_u8(out->u8, vreinterpretq_u8_s16(vld1q_s16(in->i16))); }
static void ref_vreinterpretq_u8_s32(VERIFY_ARGS) { vst1q_u8(out->u8, vreinterpretq_u8_s32(vld1q_s32(in->i32))); }
static void ref_vreinterpretq_u8_s64(VERIFY_ARGS) { vst1q_u8(out->u8, vreinterpretq_u8_s64(vld1q_s64(in->i64))); }
static void ref_vreinterpretq_u8_u16(VERIFY_ARGS) { vst1q_u8(out->u8, vreinterpretq_u8_u16(vld1q_u16(in->u16))); }
static void ref_vreinterpretq_u8_u32(VERIFY_ARGS) { vst1q_u8(out->u8, vreinterpretq_u8_u32(vld1q_u32(in->u32))); }
static void ref_vreinterpretq_u8_u64(VERIFY_ARGS) { vst1q_u8(out->u8, vreinterpretq_u8_u64(vld1q_u64(in->u64))); }
/* Four floats become sixteen bytes. The negative quiet NaN 0xFFC00000 gives the bytes 0, 0, 192
   and 255 on a little-endian target, and these must match bit for bit. */
static void ref_vreinterpretq_u8_f32(VERIFY_ARGS) { vst1q_u8(out->u8, vreinterpretq_u8_f32(vld1q_f32(in->f32))); }
static void ref_vreinterpretq_u8_f64(VERIFY_ARGS) { vst1q_u8(out->u8, vreinterpretq_u8_f64(vld1q_f64(in->f64))); }
/* The bytes 0x80 and 0x80 give 0x8080 (32896). Both source bytes are negative as int8, but the
   16-bit lane is read unsigned. */
static void ref_vreinterpretq_u16_s8(VERIFY_ARGS) { vst1q_u16(out->u16, vreinterpretq_u16_s8(vld1q_s8(in->i8))); }
static void ref_vreinterpretq_u16_s16(VERIFY_ARGS) { vst1q_u16(out->u16, vreinterpretq_u16_s16(vld1q_s16(in->i16))); }
static void ref_vreinterpretq_u16_s32(VERIFY_ARGS) { vst1q_u16(out->u16, vreinterpretq_u16_s32(vld1q_s32(in->i32))); }
static void ref_vreinterpretq_u16_s64(VERIFY_ARGS) { vst1q_u16(out->u16, vreinterpretq_u16_s64(vld1q_s64(in->i64))); }
static void ref_vreinterpretq_u16_u8(VERIFY_ARGS) { vst1q_u16(out->u16, vreinterpretq_u16_u8(vld1q_u8(in->u8))); }
static void ref_vreinterpretq_u16_u32(VERIFY_ARGS) { vst1q_u16(out->u16, vreinterpretq_u16_u32(vld1q_u32(in->u32))); }
static void ref_vreinterpretq_u16_u64(VERIFY_ARGS) { vst1q_u16(out->u16, vreinterpretq_u16_u64(vld1q_u64(in->u64))); }
/* 0.5f (0x3F000000) yields the 16-bit lanes 0 and 16128 (0x3F00) on a little-endian target. */
static void ref_vreinterpretq_u16_f32(VERIFY_ARGS) { vst1q_u16(out->u16, vreinterpretq_u16_f32(vld1q_f32(in->f32))); }
static void ref_vreinterpretq_u16_f64(VERIFY_ARGS) { vst1q_u16(out->u16, vreinterpretq_u16_f64(vld1q_f64(in->f64))); }
/* The bytes 1, 0, 0, 0 give 1 on a little-endian target. On a big-endian layout the same bytes
   would give 16777216, which is why the lane order is part of what this case pins down. */
static void ref_vreinterpretq_u32_s8(VERIFY_ARGS) { vst1q_u32(out->u32, vreinterpretq_u32_s8(vld1q_s8(in->i8))); }
static void ref_vreinterpretq_u32_s16(VERIFY_ARGS) { vst1q_u32(out->u32, vreinterpretq_u32_s16(vld1q_s16(in->i16))); }
static void ref_vreinterpretq_u32_s32(VERIFY_ARGS) { vst1q_u32(out->u32, vreinterpretq_u32_s32(vld1q_s32(in->i32))); }
static void ref_vreinterpretq_u32_s64(VERIFY_ARGS) { vst1q_u32(out->u32, vreinterpretq_u32_s64(vld1q_s64(in->i64))); }
static void ref_vreinterpretq_u32_u8(VERIFY_ARGS) { vst1q_u32(out->u32, vreinterpretq_u32_u8(vld1q_u8(in->u8))); }
static void ref_vreinterpretq_u32_u16(VERIFY_ARGS) { vst1q_u32(out->u32, vreinterpretq_u32_u16(vld1q_u16(in->u16))); }
static void ref_vreinterpretq_u32_u64(VERIFY_ARGS) { vst1q_u32(out->u32, vreinterpretq_u32_u64(vld1q_u64(in->u64))); }
/* -1.0f (0xBF800000) reads as 3212836864. The sign bit becomes the top bit of an unsigned lane
   rather than a minus sign. */
static void ref_vreinterpretq_u32_f32(VERIFY_ARGS) { vst1q_u32(out->u32, vreinterpretq_u32_f32(vld1q_f32(in->f32))); }
static void ref_vreinterpretq_u32_f64(VERIFY_ARGS) { vst1q_u32(out->u32, vreinterpretq_u32_f64(vld1q_f64(in->f64))); }
/* Two output lanes each take eight consecutive bytes. A single byte 1 at offset 8 gives lane 1 the
   value 1 and leaves lane 0 at zero on a little-endian target. */
static void ref_vreinterpretq_u64_s8(VERIFY_ARGS) { vst1q_u64(out->u64, vreinterpretq_u64_s8(vld1q_s8(in->i8))); }
static void ref_vreinterpretq_u64_s16(VERIFY_ARGS) { vst1q_u64(out->u64, vreinterpretq_u64_s16(vld1q_s16(in->i16))); }
static void ref_vreinterpretq_u64_s32(VERIFY_ARGS) { vst1q_u64(out->u64, vreinterpretq_u64_s32(vld1q_s32(in->i32))); }
static void ref_vreinterpretq_u64_s64(VERIFY_ARGS) { vst1q_u64(out->u64, vreinterpretq_u64_s64(vld1q_s64(in->i64))); }
static void ref_vreinterpretq_u64_u8(VERIFY_ARGS) { vst1q_u64(out->u64, vreinterpretq_u64_u8(vld1q_u8(in->u8))); }
static void ref_vreinterpretq_u64_u16(VERIFY_ARGS) { vst1q_u64(out->u64, vreinterpretq_u64_u16(vld1q_u16(in->u16))); }
static void ref_vreinterpretq_u64_u32(VERIFY_ARGS) { vst1q_u64(out->u64, vreinterpretq_u64_u32(vld1q_u32(in->u32))); }
static void ref_vreinterpretq_u64_f32(VERIFY_ARGS) { vst1q_u64(out->u64, vreinterpretq_u64_f32(vld1q_f32(in->f32))); }
/* The double 1.0 in either lane reads as 4607182418800017408 (0x3FF0000000000000), and each 64-bit
   lane maps one to one. */
static void ref_vreinterpretq_u64_f64(VERIFY_ARGS) { vst1q_u64(out->u64, vreinterpretq_u64_f64(vld1q_f64(in->f64))); }
/* The bytes 0, 0, 0x80, 0x7F give 0x7F800000 on a little-endian target, which is +infinity. The
   table still checks it as a U32 lane. */
static void ref_vreinterpretq_f32_s8(VERIFY_ARGS) { vst1q_f32(out->f32, vreinterpretq_f32_s8(vld1q_s8(in->i8))); }
static void ref_vreinterpretq_f32_s16(VERIFY_ARGS) { vst1q_f32(out->f32, vreinterpretq_f32_s16(vld1q_s16(in->i16))); }
static void ref_vreinterpretq_f32_s32(VERIFY_ARGS) { vst1q_f32(out->f32, vreinterpretq_f32_s32(vld1q_s32(in->i32))); }
static void ref_vreinterpretq_f32_s64(VERIFY_ARGS) { vst1q_f32(out->f32, vreinterpretq_f32_s64(vld1q_s64(in->i64))); }
static void ref_vreinterpretq_f32_u8(VERIFY_ARGS) { vst1q_f32(out->f32, vreinterpretq_f32_u8(vld1q_u8(in->u8))); }
static void ref_vreinterpretq_f32_u16(VERIFY_ARGS) { vst1q_f32(out->f32, vreinterpretq_f32_u16(vld1q_u16(in->u16))); }
static void ref_vreinterpretq_f32_u32(VERIFY_ARGS) { vst1q_f32(out->f32, vreinterpretq_f32_u32(vld1q_u32(in->u32))); }
static void ref_vreinterpretq_f32_u64(VERIFY_ARGS) { vst1q_f32(out->f32, vreinterpretq_f32_u64(vld1q_u64(in->u64))); }
/* Two doubles give four floats. 1.0 and -0.0 yield 0.0f, 1.875f, 0.0f and -0.0f on a little-endian
   target, since each double splits into a low word and a sign-and-exponent word. */
static void ref_vreinterpretq_f32_f64(VERIFY_ARGS) { vst1q_f32(out->f32, vreinterpretq_f32_f64(vld1q_f64(in->f64))); }
/* Fifteen zero bytes with 0x80 at offset 15 give the lanes +0.0 and -0.0 on a little-endian
   target. These compare equal as doubles but differ as U64 lanes. */
static void ref_vreinterpretq_f64_s8(VERIFY_ARGS) { vst1q_f64(out->f64, vreinterpretq_f64_s8(vld1q_s8(in->i8))); }
static void ref_vreinterpretq_f64_s16(VERIFY_ARGS) { vst1q_f64(out->f64, vreinterpretq_f64_s16(vld1q_s16(in->i16))); }
static void ref_vreinterpretq_f64_s32(VERIFY_ARGS) { vst1q_f64(out->f64, vreinterpretq_f64_s32(vld1q_s32(in->i32))); }
static void ref_vreinterpretq_f64_s64(VERIFY_ARGS) { vst1q_f64(out->f64, vreinterpretq_f64_s64(vld1q_s64(in->i64))); }
static void ref_vreinterpretq_f64_u8(VERIFY_ARGS) { vst1q_f64(out->f64, vreinterpretq_f64_u8(vld1q_u8(in->u8))); }
/* The u16 lanes 0, 0, 0, 0x7FF0 give +infinity, and 0x7FF8 in the top lane gives a quiet NaN. Four
   16-bit lanes form each double. */
static void ref_vreinterpretq_f64_u16(VERIFY_ARGS) { vst1q_f64(out->f64, vreinterpretq_f64_u16(vld1q_u16(in->u16))); }
static void ref_vreinterpretq_f64_u32(VERIFY_ARGS) { vst1q_f64(out->f64, vreinterpretq_f64_u32(vld1q_u32(in->u32))); }
static void ref_vreinterpretq_f64_u64(VERIFY_ARGS) { vst1q_f64(out->f64, vreinterpretq_f64_u64(vld1q_u64(in->u64))); }
/* The float lanes 0.0f and 1.875f (0x3FF00000) form the double 1.0 on a little-endian target. This
   is the inverse of the f32-from-f64 example, so the pair round-trips. */
static void ref_vreinterpretq_f64_f32(VERIFY_ARGS) { vst1q_f64(out->f64, vreinterpretq_f64_f32(vld1q_f32(in->f32))); }
#endif

/* This is the library counterpart of ref_vreinterpret_s8_s16, with the same load, reinterpret and
   store order, each step going through the quarn_ function of the same name. These wrappers sit
   outside the VERIFY_NEON_REFERENCE block, so they are compiled whether or not that macro is
   defined. */
static void lib_vreinterpret_s8_s16(VERIFY_ARGS) { quarn_vst1_s8(out->i8, quarn_vreinterpret_s8_s16(quarn_vld1_s16(in->i16))); }
/* The load and store also go through quarn_vld1_s32 and quarn_vst1_s8. A mismatch in this case can
   therefore come from the ld1 or st1 for these types as well as from the reinterpret. */
static void lib_vreinterpret_s8_s32(VERIFY_ARGS) { quarn_vst1_s8(out->i8, quarn_vreinterpret_s8_s32(quarn_vld1_s32(in->i32))); }
static void lib_vreinterpret_s8_s64(VERIFY_ARGS) { quarn_vst1_s8(out->i8, quarn_vreinterpret_s8_s64(quarn_vld1_s64(in->i64))); }
static void lib_vreinterpret_s8_u8(VERIFY_ARGS) { quarn_vst1_s8(out->i8, quarn_vreinterpret_s8_u8(quarn_vld1_u8(in->u8))); }
static void lib_vreinterpret_s8_u16(VERIFY_ARGS) { quarn_vst1_s8(out->i8, quarn_vreinterpret_s8_u16(quarn_vld1_u16(in->u16))); }
static void lib_vreinterpret_s8_u32(VERIFY_ARGS) { quarn_vst1_s8(out->i8, quarn_vreinterpret_s8_u32(quarn_vld1_u32(in->u32))); }
static void lib_vreinterpret_s8_u64(VERIFY_ARGS) { quarn_vst1_s8(out->i8, quarn_vreinterpret_s8_u64(quarn_vld1_u64(in->u64))); }
/* The output must match the reference bit for bit even when the input f32 lanes hold NaN or -0.0
   patterns. The table compares U8 lanes, so no float equality rule hides a difference. */
static void lib_vreinterpret_s8_f32(VERIFY_ARGS) { quarn_vst1_s8(out->i8, quarn_vreinterpret_s8_f32(quarn_vld1_f32(in->f32))); }
static void lib_vreinterpret_s8_f64(VERIFY_ARGS) { quarn_vst1_s8(out->i8, quarn_vreinterpret_s8_f64(quarn_vld1_f64(in->f64))); }
/* The lane pairing must match the reference: on a little-endian target, byte 2i is the low half
   and byte 2i+1 the high half of lane i. Output lanes are compared one by one. */
static void lib_vreinterpret_s16_s8(VERIFY_ARGS) { quarn_vst1_s16(out->i16, quarn_vreinterpret_s16_s8(quarn_vld1_s8(in->i8))); }
static void lib_vreinterpret_s16_s32(VERIFY_ARGS) { quarn_vst1_s16(out->i16, quarn_vreinterpret_s16_s32(quarn_vld1_s32(in->i32))); }
static void lib_vreinterpret_s16_s64(VERIFY_ARGS) { quarn_vst1_s16(out->i16, quarn_vreinterpret_s16_s64(quarn_vld1_s64(in->i64))); }
static void lib_vreinterpret_s16_u8(VERIFY_ARGS) { quarn_vst1_s16(out->i16, quarn_vreinterpret_s16_u8(quarn_vld1_u8(in->u8))); }
static void lib_vreinterpret_s16_u16(VERIFY_ARGS) { quarn_vst1_s16(out->i16, quarn_vreinterpret_s16_u16(quarn_vld1_u16(in->u16))); }
static void lib_vreinterpret_s16_u32(VERIFY_ARGS) { quarn_vst1_s16(out->i16, quarn_vreinterpret_s16_u32(quarn_vld1_u32(in->u32))); }
static void lib_vreinterpret_s16_u64(VERIFY_ARGS) { quarn_vst1_s16(out->i16, quarn_vreinterpret_s16_u64(quarn_vld1_u64(in->u64))); }
static void lib_vreinterpret_s16_f32(VERIFY_ARGS) { quarn_vst1_s16(out->i16, quarn_vreinterpret_s16_f32(quarn_vld1_f32(in->f32))); }
static void lib_vreinterpret_s16_f64(VERIFY_ARGS) { quarn_vst1_s16(out->i16, quarn_vreinterpret_s16_f64(quarn_vld1_f64(in->f64))); }
/* Four input bytes feed each of the two output lanes. Placing a byte in the wrong position changes
   the lane value by a multiple of 256, rather than changing its sign alone. */
static void lib_vreinterpret_s32_s8(VERIFY_ARGS) { quarn_vst1_s32(out->i32, quarn_vreinterpret_s32_s8(quarn_vld1_s8(in->i8))); }
static void lib_vreinterpret_s32_s16(VERIFY_ARGS) { quarn_vst1_s32(out->i32, quarn_vreinterpret_s32_s16(quarn_vld1_s16(in->i16))); }
static void lib_vreinterpret_s32_s64(VERIFY_ARGS) { quarn_vst1_s32(out->i32, quarn_vreinterpret_s32_s64(quarn_vld1_s64(in->i64))); }
static void lib_vreinterpret_s32_u8(VERIFY_ARGS) { quarn_vst1_s32(out->i32, quarn_vreinterpret_s32_u8(quarn_vld1_u8(in->u8))); }
static void lib_vreinterpret_s32_u16(VERIFY_ARGS) { quarn_vst1_s32(out->i32, quarn_vreinterpret_s32_u16(quarn_vld1_u16(in->u16))); }
static void lib_vreinterpret_s32_u32(VERIFY_ARGS) { quarn_vst1_s32(out->i32, quarn_vreinterpret_s32_u32(quarn_vld1_u32(in->u32))); }
static void lib_vreinterpret_s32_u64(VERIFY_ARGS) { quarn_vst1_s32(out->i32, quarn_vreinterpret_s32_u64(quarn_vld1_u64(in->u64))); }
static void lib_vreinterpret_s32_f32(VERIFY_ARGS) { quarn_vst1_s32(out->i32, quarn_vreinterpret_s32_f32(quarn_vld1_f32(in->f32))); }
static void lib_vreinterpret_s32_f64(VERIFY_ARGS) { quarn_vst1_s32(out->i32, quarn_vreinterpret_s32_f64(quarn_vld1_f64(in->f64))); }
/* The s64 result has a single lane, so a difference in any of the eight input bytes shows up as
   one mismatched lane. */
static void lib_vreinterpret_s64_s8(VERIFY_ARGS) { quarn_vst1_s64(out->i64, quarn_vreinterpret_s64_s8(quarn_vld1_s8(in->i8))); }
static void lib_vreinterpret_s64_s16(VERIFY_ARGS) { quarn_vst1_s64(out->i64, quarn_vreinterpret_s64_s16(quarn_vld1_s16(in->i16))); }
static void lib_vreinterpret_s64_s32(VERIFY_ARGS) { quarn_vst1_s64(out->i64, quarn_vreinterpret_s64_s32(quarn_vld1_s32(in->i32))); }
static void lib_vreinterpret_s64_u8(VERIFY_ARGS) { quarn_vst1_s64(out->i64, quarn_vreinterpret_s64_u8(quarn_vld1_u8(in->u8))); }
static void lib_vreinterpret_s64_u16(VERIFY_ARGS) { quarn_vst1_s64(out->i64, quarn_vreinterpret_s64_u16(quarn_vld1_u16(in->u16))); }
static void lib_vreinterpret_s64_u32(VERIFY_ARGS) { quarn_vst1_s64(out->i64, quarn_vreinterpret_s64_u32(quarn_vld1_u32(in->u32))); }
static void lib_vreinterpret_s64_u64(VERIFY_ARGS) { quarn_vst1_s64(out->i64, quarn_vreinterpret_s64_u64(quarn_vld1_u64(in->u64))); }
static void lib_vreinterpret_s64_f32(VERIFY_ARGS) { quarn_vst1_s64(out->i64, quarn_vreinterpret_s64_f32(quarn_vld1_f32(in->f32))); }
static void lib_vreinterpret_s64_f64(VERIFY_ARGS) { quarn_vst1_s64(out->i64, quarn_vreinterpret_s64_f64(quarn_vld1_f64(in->f64))); }
/* Same width in and out. The output bytes must equal the input bytes exactly, with -1 stored as
   255. */
static void lib_vreinterpret_u8_s8(VERIFY_ARGS) { quarn_vst1_u8(out->u8, quarn_vreinterpret_u8_s8(quarn_vld1_s8(in->i8))); }
static void lib_vreinterpret_u8_s16(VERIFY_ARGS) { quarn_vst1_u8(out->u8, quarn_vreinterpret_u8_s16(quarn_vld1_s16(in->i16))); }
static void lib_vreinterpret_u8_s32(VERIFY_ARGS) { quarn_vst1_u8(out->u8, quarn_vreinterpret_u8_s32(quarn_vld1_s32(in->i32))); }
static void lib_vreinterpret_u8_s64(VERIFY_ARGS) { quarn_vst1_u8(out->u8, quarn_vreinterpret_u8_s64(quarn_vld1_s64(in->i64))); }
static void lib_vreinterpret_u8_u16(VERIFY_ARGS) { quarn_vst1_u8(out->u8, quarn_vreinterpret_u8_u16(quarn_vld1_u16(in->u16))); }
static void lib_vreinterpret_u8_u32(VERIFY_ARGS) { quarn_vst1_u8(out->u8, quarn_vreinterpret_u8_u32(quarn_vld1_u32(in->u32))); }
static void lib_vreinterpret_u8_u64(VERIFY_ARGS) { quarn_vst1_u8(out->u8, quarn_vreinterpret_u8_u64(quarn_vld1_u64(in->u64))); }
/* The f32 input is loaded through quarn_vld1_f32 into a float vector type. NaN and subnormal lanes
   must reach the bytes with their encoding intact for the case to pass. */
static void lib_vreinterpret_u8_f32(VERIFY_ARGS) { quarn_vst1_u8(out->u8, quarn_vreinterpret_u8_f32(quarn_vld1_f32(in->f32))); }
static void lib_vreinterpret_u8_f64(VERIFY_ARGS) { quarn_vst1_u8(out->u8, quarn_vreinterpret_u8_f64(quarn_vld1_f64(in->f64))); }
static void lib_vreinterpret_u16_s8(VERIFY_ARGS) { quarn_vst1_u16(out->u16, quarn_vreinterpret_u16_s8(quarn_vld1_s8(in->i8))); }
static void lib_vreinterpret_u16_s16(VERIFY_ARGS) { quarn_vst1_u16(out->u16, quarn_vreinterpret_u16_s16(quarn_vld1_s16(in->i16))); }
static void lib_vreinterpret_u16_s32(VERIFY_ARGS) { quarn_vst1_u16(out->u16, quarn_vreinterpret_u16_s32(quarn_vld1_s32(in->i32))); }
static void lib_vreinterpret_u16_s64(VERIFY_ARGS) { quarn_vst1_u16(out->u16, quarn_vreinterpret_u16_s64(quarn_vld1_s64(in->i64))); }
static void lib_vreinterpret_u16_u8(VERIFY_ARGS) { quarn_vst1_u16(out->u16, quarn_vreinterpret_u16_u8(quarn_vld1_u8(in->u8))); }
static void lib_vreinterpret_u16_u32(VERIFY_ARGS) { quarn_vst1_u16(out->u16, quarn_vreinterpret_u16_u32(quarn_vld1_u32(in->u32))); }
static void lib_vreinterpret_u16_u64(VERIFY_ARGS) { quarn_vst1_u16(out->u16, quarn_vreinterpret_u16_u64(quarn_vld1_u64(in->u64))); }
static void lib_vreinterpret_u16_f32(VERIFY_ARGS) { quarn_vst1_u16(out->u16, quarn_vreinterpret_u16_f32(quarn_vld1_f32(in->f32))); }
static void lib_vreinterpret_u16_f64(VERIFY_ARGS) { quarn_vst1_u16(out->u16, quarn_vreinterpret_u16_f64(quarn_vld1_f64(in->f64))); }
/* On a little-endian target, four bytes of -1 must give 4294967295, and the bytes 1, 0, 0, 0 must
   give 1. */
static void lib_vreinterpret_u32_s8(VERIFY_ARGS) { quarn_vst1_u32(out->u32, quarn_vreinterpret_u32_s8(quarn_vld1_s8(in->i8))); }
static void lib_vreinterpret_u32_s16(VERIFY_ARGS) { quarn_vst1_u32(out->u32, quarn_vreinterpret_u32_s16(quarn_vld1_s16(in->i16))); }
static void lib_vreinterpret_u32_s32(VERIFY_ARGS) { quarn_vst1_u32(out->u32, quarn_vreinterpret_u32_s32(quarn_vld1_s32(in->i32))); }
static void lib_vreinterpret_u32_s64(VERIFY_ARGS) { quarn_vst1_u32(out->u32, quarn_vreinterpret_u32_s64(quarn_vld1_s64(in->i64))); }
static void lib_vreinterpret_u32_u8(VERIFY_ARGS) { quarn_vst1_u32(out->u32, quarn_vreinterpret_u32_u8(quarn_vld1_u8(in->u8))); }
static void lib_vreinterpret_u32_u16(VERIFY_ARGS) { quarn_vst1_u32(out->u32, quarn_vreinterpret_u32_u16(quarn_vld1_u16(in->u16))); }
static void lib_vreinterpret_u32_u64(VERIFY_ARGS) { quarn_vst1_u32(out->u32, quarn_vreinterpret_u32_u64(quarn_vld1_u64(in->u64))); }
/* The output is the float encoding as an unsigned integer, for example 1065353216 for 1.0f. A
   result of 1 would mean a numeric conversion instead of a reinterpretation. */
static void lib_vreinterpret_u32_f32(VERIFY_ARGS) { quarn_vst1_u32(out->u32, quarn_vreinterpret_u32_f32(quarn_vld1_f32(in->f32))); }
static void lib_vreinterpret_u32_f64(VERIFY_ARGS) { quarn_vst1_u32(out->u32, quarn_vreinterpret_u32_f64(quarn_vld1_f64(in->f64))); }
static void lib_vreinterpret_u64_s8(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vreinterpret_u64_s8(quarn_vld1_s8(in->i8))); }
static void lib_vreinterpret_u64_s16(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vreinterpret_u64_s16(quarn_vld1_s16(in->i16))); }
static void lib_vreinterpret_u64_s32(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vreinterpret_u64_s32(quarn_vld1_s32(in->i32))); }
static void lib_vreinterpret_u64_s64(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vreinterpret_u64_s64(quarn_vld1_s64(in->i64))); }
static void lib_vreinterpret_u64_u8(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vreinterpret_u64_u8(quarn_vld1_u8(in->u8))); }
static void lib_vreinterpret_u64_u16(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vreinterpret_u64_u16(quarn_vld1_u16(in->u16))); }
static void lib_vreinterpret_u64_u32(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vreinterpret_u64_u32(quarn_vld1_u32(in->u32))); }
static void lib_vreinterpret_u64_f32(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vreinterpret_u64_f32(quarn_vld1_f32(in->f32))); }
static void lib_vreinterpret_u64_f64(VERIFY_ARGS) { quarn_vst1_u64(out->u64, quarn_vreinterpret_u64_f64(quarn_vld1_f64(in->f64))); }
/* Arbitrary bytes can form NaN, infinity or subnormal floats. They must be stored through
   quarn_vst1_f32 unchanged, since the table reads them back as U32 lanes. */
static void lib_vreinterpret_f32_s8(VERIFY_ARGS) { quarn_vst1_f32(out->f32, quarn_vreinterpret_f32_s8(quarn_vld1_s8(in->i8))); }
static void lib_vreinterpret_f32_s16(VERIFY_ARGS) { quarn_vst1_f32(out->f32, quarn_vreinterpret_f32_s16(quarn_vld1_s16(in->i16))); }
static void lib_vreinterpret_f32_s32(VERIFY_ARGS) { quarn_vst1_f32(out->f32, quarn_vreinterpret_f32_s32(quarn_vld1_s32(in->i32))); }
static void lib_vreinterpret_f32_s64(VERIFY_ARGS) { quarn_vst1_f32(out->f32, quarn_vreinterpret_f32_s64(quarn_vld1_s64(in->i64))); }
static void lib_vreinterpret_f32_u8(VERIFY_ARGS) { quarn_vst1_f32(out->f32, quarn_vreinterpret_f32_u8(quarn_vld1_u8(in->u8))); }
static void lib_vreinterpret_f32_u16(VERIFY_ARGS) { quarn_vst1_f32(out->f32, quarn_vreinterpret_f32_u16(quarn_vld1_u16(in->u16))); }
/* Any u32 pattern is accepted, including 0xFFFFFFFF, which is a NaN. The float output must carry
   the same 32 bits per lane. */
static void lib_vreinterpret_f32_u32(VERIFY_ARGS) { quarn_vst1_f32(out->f32, quarn_vreinterpret_f32_u32(quarn_vld1_u32(in->u32))); }
static void lib_vreinterpret_f32_u64(VERIFY_ARGS) { quarn_vst1_f32(out->f32, quarn_vreinterpret_f32_u64(quarn_vld1_u64(in->u64))); }
/* The double 1.0 must come out as 0.0f and 1.875f on a little-endian target, matching the
   reference lane for lane. */
static void lib_vreinterpret_f32_f64(VERIFY_ARGS) { quarn_vst1_f32(out->f32, quarn_vreinterpret_f32_f64(quarn_vld1_f64(in->f64))); }
/* Eight bytes become one double lane. The all-ones input forms a NaN whose payload bits must all
   be preserved. */
static void lib_vreinterpret_f64_s8(VERIFY_ARGS) { quarn_vst1_f64(out->f64, quarn_vreinterpret_f64_s8(quarn_vld1_s8(in->i8))); }
static void lib_vreinterpret_f64_s16(VERIFY_ARGS) { quarn_vst1_f64(out->f64, quarn_vreinterpret_f64_s16(quarn_vld1_s16(in->i16))); }
static void lib_vreinterpret_f64_s32(VERIFY_ARGS) { quarn_vst1_f64(out->f64, quarn_vreinterpret_f64_s32(quarn_vld1_s32(in->i32))); }
/* The int64 value 1 must come out as the smallest positive subnormal double, and INT64_MIN as
   -0.0, with no rounding to zero. */
static void lib_vreinterpret_f64_s64(VERIFY_ARGS) { quarn_vst1_f64(out->f64, quarn_vreinterpret_f64_s64(quarn_vld1_s64(in->i64))); }
static void lib_vreinterpret_f64_u8(VERIFY_ARGS) { quarn_vst1_f64(out->f64, quarn_vreinterpret_f64_u8(quarn_vld1_u8(in->u8))); }
static void lib_vreinterpret_f64_u16(VERIFY_ARGS) { quarn_vst1_f64(out->f64, quarn_vreinterpret_f64_u16(quarn_vld1_u16(in->u16))); }
static void lib_vreinterpret_f64_u32(VERIFY_ARGS) { quarn_vst1_f64(out->f64, quarn_vreinterpret_f64_u32(quarn_vld1_u32(in->u32))); }
/* A signalling NaN such as 0x7FF0000000000001 in the input must keep its bits through the quarn_
   load, reinterpret and store. */
static void lib_vreinterpret_f64_u64(VERIFY_ARGS) { quarn_vst1_f64(out->f64, quarn_vreinterpret_f64_u64(quarn_vld1_u64(in->u64))); }
static void lib_vreinterpret_f64_f32(VERIFY_ARGS) { quarn_vst1_f64(out->f64, quarn_vreinterpret_f64_f32(quarn_vld1_f32(in->f32))); }
/* This is the first of the 128-bit library wrappers, which mirror ref_vreinterpretq_* using the
   quarn_vld1q and quarn_vst1q calls. They read and write 16 bytes, matching the 8-lane I16 input
   and the 16-lane U8 output in the table. */
static void lib_vreinterpretq_s8_s16(VERIFY_ARGS) { quarn_vst1q_s8(out->i8, quarn_vreinterpretq_s8_s16(quarn_vld1q_s16(in->i16))); }
static void lib_vreinterpretq_s8_s32(VERIFY_ARGS) { quarn_vst1q_s8(out->i8, quarn_vreinterpretq_s8_s32(quarn_vld1q_s32(in->i32))); }
/* Both 64-bit lanes must land in the right half, with lane 0 in bytes 0 to 7 and lane 1 in bytes 8
   to 15 on a little-endian target. An exchange shows only in the upper or lower eight output
   bytes. */
static void lib_vreinterpretq_s8_s64(VERIFY_ARGS) { quarn_vst1q_s8(out->i8, quarn_vreinterpretq_s8_s64(quarn_vld1q_s64(in->i64))); }
static void lib_vreinterpretq_s8_u8(VERIFY_ARGS) { quarn_vst1q_s8(out->i8, quarn_vreinterpretq_s8_u8(quarn_vld1q_u8(in->u8))); }
static void lib_vreinterpretq_s8_u16(VERIFY_ARGS) { quarn_vst1q_s8(out->i8, quarn_vreinterpretq_s8_u16(quarn_vld1q_u16(in->u16))); }
static void lib_vreinterpretq_s8_u32(VERIFY_ARGS) { quarn_vst1q_s8(out->i8, quarn_vreinterpretq_s8_u32(quarn_vld1q_u32(in->u32))); }
static void lib_vreinterpretq_s8_u64(VERIFY_ARGS) { quarn_vst1q_s8(out->i8, quarn_vreinterpretq_s8_u64(quarn_vld1q_u64(in->u64))); }
static void lib_vreinterpretq_s8_f32(VERIFY_ARGS) { quarn_vst1q_s8(out->i8, quarn_vreinterpretq_s8_f32(quarn_vld1q_f32(in->f32))); }
/* Each of the two doubles fills eight bytes. -0.0 in lane 1 must give fifteen zero bytes and 0x80
   at offset 15 when lane 0 is +0.0, on a little-endian target. */
static void lib_vreinterpretq_s8_f64(VERIFY_ARGS) { quarn_vst1q_s8(out->i8, quarn_vreinterpretq_s8_f64(quarn_vld1q_f64(in->f64))); }
static void lib_vreinterpretq_s16_s8(VERIFY_ARGS) { quarn_vst1q_s16(out->i16, quarn_vreinterpretq_s16_s8(quarn_vld1q_s8(in->i8))); }
static void lib_vreinterpretq_s16_s32(VERIFY_ARGS) { quarn_vst1q_s16(out->i16, quarn_vreinterpretq_s16_s32(quarn_vld1q_s32(in->i32))); }
static void lib_vreinterpretq_s16_s64(VERIFY_ARGS) { quarn_vst1q_s16(out->i16, quarn_vreinterpretq_s16_s64(quarn_vld1q_s64(in->i64))); }
static void lib_vreinterpretq_s16_u8(VERIFY_ARGS) { quarn_vst1q_s16(out->i16, quarn_vreinterpretq_s16_u8(quarn_vld1q_u8(in->u8))); }
static void lib_vreinterpretq_s16_u16(VERIFY_ARGS) { quarn_vst1q_s16(out->i16, quarn_vreinterpretq_s16_u16(quarn_vld1q_u16(in->u16))); }
static void lib_vreinterpretq_s16_u32(VERIFY_ARGS) { quarn_vst1q_s16(out->i16, quarn_vreinterpretq_s16_u32(quarn_vld1q_u32(in->u32))); }
static void lib_vreinterpretq_s16_u64(VERIFY_ARGS) { quarn_vst1q_s16(out->i16, quarn_vreinterpretq_s16_u64(quarn_vld1q_u64(in->u64))); }
static void lib_vreinterpretq_s16_f32(VERIFY_ARGS) { quarn_vst1q_s16(out->i16, quarn_vreinterpretq_s16_f32(quarn_vld1q_f32(in->f32))); }
static void lib_vreinterpretq_s16_f64(VERIFY_ARGS) { quarn_vst1q_s16(out->i16, quarn_vreinterpretq_s16_f64(quarn_vld1q_f64(in->f64))); }
static void lib_vreinterpretq_s32_s8(VERIFY_ARGS) { quarn_vst1q_s32(out->i32, quarn_vreinterpretq_s32_s8(quarn_vld1q_s8(in->i8))); }
static void lib_vreinterpretq_s32_s16(VERIFY_ARGS) { quarn_vst1q_s32(out->i32, quarn_vreinterpretq_s32_s16(quarn_vld1q_s16(in->i16))); }
static void lib_vreinterpretq_s32_s64(VERIFY_ARGS) { quarn_vst1q_s32(out->i32, quarn_vreinterpretq_s32_s64(quarn_vld1q_s64(in->i64))); }
static void lib_vreinterpretq_s32_u8(VERIFY_ARGS) { quarn_vst1q_s32(out->i32, quarn_vreinterpretq_s32_u8(quarn_vld1q_u8(in->u8))); }
static void lib_vreinterpretq_s32_u16(VERIFY_ARGS) { quarn_vst1q_s32(out->i32, quarn_vreinterpretq_s32_u16(quarn_vld1q_u16(in->u16))); }
static void lib_vreinterpretq_s32_u32(VERIFY_ARGS) { quarn_vst1q_s32(out->i32, quarn_vreinterpretq_s32_u32(quarn_vld1q_u32(in->u32))); }
static void lib_vreinterpretq_s32_u64(VERIFY_ARGS) { quarn_vst1q_s32(out->i32, quarn_vreinterpretq_s32_u64(quarn_vld1q_u64(in->u64))); }
static void lib_vreinterpretq_s32_f32(VERIFY_ARGS) { quarn_vst1q_s32(out->i32, quarn_vreinterpretq_s32_f32(quarn_vld1q_f32(in->f32))); }
/* The doubles 1.0 and 2.0 must give 0, 0x3FF00000, 0 and 0x40000000 as int32 lanes on a
   little-endian target. */
static void lib_vreinterpretq_s32_f64(VERIFY_ARGS) { quarn_vst1q_s32(out->i32, quarn_vreinterpretq_s32_f64(quarn_vld1q_f64(in->f64))); }
static void lib_vreinterpretq_s64_s8(VERIFY_ARGS) { quarn_vst1q_s64(out->i64, quarn_vreinterpretq_s64_s8(quarn_vld1q_s8(in->i8))); }
static void lib_vreinterpretq_s64_s16(VERIFY_ARGS) { quarn_vst1q_s64(out->i64, quarn_vreinterpretq_s64_s16(quarn_vld1q_s16(in->i16))); }
static void lib_vreinterpretq_s64_s32(VERIFY_ARGS) { quarn_vst1q_s64(out->i64, quarn_vreinterpretq_s64_s32(quarn_vld1q_s32(in->i32))); }
static void lib_vreinterpretq_s64_u8(VERIFY_ARGS) { quarn_vst1q_s64(out->i64, quarn_vreinterpretq_s64_u8(quarn_vld1q_u8(in->u8))); }
static void lib_vreinterpretq_s64_u16(VERIFY_ARGS) { quarn_vst1q_s64(out->i64, quarn_vreinterpretq_s64_u16(quarn_vld1q_u16(in->u16))); }
static void lib_vreinterpretq_s64_u32(VERIFY_ARGS) { quarn_vst1q_s64(out->i64, quarn_vreinterpretq_s64_u32(quarn_vld1q_u32(in->u32))); }
static void lib_vreinterpretq_s64_u64(VERIFY_ARGS) { quarn_vst1q_s64(out->i64, quarn_vreinterpretq_s64_u64(quarn_vld1q_u64(in->u64))); }
static void lib_vreinterpretq_s64_f32(VERIFY_ARGS) { quarn_vst1q_s64(out->i64, quarn_vreinterpretq_s64_f32(quarn_vld1q_f32(in->f32))); }
static void lib_vreinterpretq_s64_f64(VERIFY_ARGS) { quarn_vst1q_s64(out->i64, quarn_vreinterpretq_s64_f64(quarn_vld1q_f64(in->f64))); }
static void lib_vreinterpretq_u8_s8(VERIFY_ARGS) { quarn_vst1q_u8(out->u8, quarn_vreinterpretq_u8_s8(quarn_vld1q_s8(in->i8))); }
static void lib_vreinterpretq_u8_s16(VERIFY_ARGS) { quarn_vst1q_u8(out->u8, quarn_vreinterpretq_u8_s16(quarn_vld1q_s16(in->i16))); }
static void lib_vreinterpretq_u8_s32(VERIFY_ARGS) { quarn_vst1q_u8(out->u8, quarn_vreinterpretq_u8_s32(quarn_vld1q_s32(in->i32))); }
static void lib_vreinterpretq_u8_s64(VERIFY_ARGS) { quarn_vst1q_u8(out->u8, quarn_vreinterpretq_u8_s64(quarn_vld1q_s64(in->i64))); }
static void lib_vreinterpretq_u8_u16(VERIFY_ARGS) { quarn_vst1q_u8(out->u8, quarn_vreinterpretq_u8_u16(quarn_vld1q_u16(in->u16))); }
static void lib_vreinterpretq_u8_u32(VERIFY_ARGS) { quarn_vst1q_u8(out->u8, quarn_vreinterpretq_u8_u32(quarn_vld1q_u32(in->u32))); }
static void lib_vreinterpretq_u8_u64(VERIFY_ARGS) { quarn_vst1q_u8(out->u8, quarn_vreinterpretq_u8_u64(quarn_vld1q_u64(in->u64))); }
static void lib_vreinterpretq_u8_f32(VERIFY_ARGS) { quarn_vst1q_u8(out->u8, quarn_vreinterpretq_u8_f32(quarn_vld1q_f32(in->f32))); }
static void lib_vreinterpretq_u8_f64(VERIFY_ARGS) { quarn_vst1q_u8(out->u8, quarn_vreinterpretq_u8_f64(quarn_vld1q_f64(in->f64))); }
static void lib_vreinterpretq_u16_s8(VERIFY_ARGS) { quarn_vst1q_u16(out->u16, quarn_vreinterpretq_u16_s8(quarn_vld1q_s8(in->i8))); }
static void lib_vreinterpretq_u16_s16(VERIFY_ARGS) { quarn_vst1q_u16(out->u16, quarn_vreinterpretq_u16_s16(quarn_vld1q_s16(in->i16))); }
static void lib_vreinterpretq_u16_s32(VERIFY_ARGS) { quarn_vst1q_u16(out->u16, quarn_vreinterpretq_u16_s32(quarn_vld1q_s32(in->i32))); }
static void lib_vreinterpretq_u16_s64(VERIFY_ARGS) { quarn_vst1q_u16(out->u16, quarn_vreinterpretq_u16_s64(quarn_vld1q_s64(in->i64))); }
static void lib_vreinterpretq_u16_u8(VERIFY_ARGS) { quarn_vst1q_u16(out->u16, quarn_vreinterpretq_u16_u8(quarn_vld1q_u8(in->u8))); }
static void lib_vreinterpretq_u16_u32(VERIFY_ARGS) { quarn_vst1q_u16(out->u16, quarn_vreinterpretq_u16_u32(quarn_vld1q_u32(in->u32))); }
static void lib_vreinterpretq_u16_u64(VERIFY_ARGS) { quarn_vst1q_u16(out->u16, quarn_vreinterpretq_u16_u64(quarn_vld1q_u64(in->u64))); }
static void lib_vreinterpretq_u16_f32(VERIFY_ARGS) { quarn_vst1q_u16(out->u16, quarn_vreinterpretq_u16_f32(quarn_vld1q_f32(in->f32))); }
/* Each double supplies four 16-bit lanes, so its sign and exponent bits end up in output lanes 3
   and 7 on a little-endian target. */
static void lib_vreinterpretq_u16_f64(VERIFY_ARGS) { quarn_vst1q_u16(out->u16, quarn_vreinterpretq_u16_f64(quarn_vld1q_f64(in->f64))); }
static void lib_vreinterpretq_u32_s8(VERIFY_ARGS) { quarn_vst1q_u32(out->u32, quarn_vreinterpretq_u32_s8(quarn_vld1q_s8(in->i8))); }
static void lib_vreinterpretq_u32_s16(VERIFY_ARGS) { quarn_vst1q_u32(out->u32, quarn_vreinterpretq_u32_s16(quarn_vld1q_s16(in->i16))); }
static void lib_vreinterpretq_u32_s32(VERIFY_ARGS) { quarn_vst1q_u32(out->u32, quarn_vreinterpretq_u32_s32(quarn_vld1q_s32(in->i32))); }
static void lib_vreinterpretq_u32_s64(VERIFY_ARGS) { quarn_vst1q_u32(out->u32, quarn_vreinterpretq_u32_s64(quarn_vld1q_s64(in->i64))); }
static void lib_vreinterpretq_u32_u8(VERIFY_ARGS) { quarn_vst1q_u32(out->u32, quarn_vreinterpretq_u32_u8(quarn_vld1q_u8(in->u8))); }
static void lib_vreinterpretq_u32_u16(VERIFY_ARGS) { quarn_vst1q_u32(out->u32, quarn_vreinterpretq_u32_u16(quarn_vld1q_u16(in->u16))); }
static void lib_vreinterpretq_u32_u64(VERIFY_ARGS) { quarn_vst1q_u32(out->u32, quarn_vreinterpretq_u32_u64(quarn_vld1q_u64(in->u64))); }
static void lib_vreinterpretq_u32_f32(VERIFY_ARGS) { quarn_vst1q_u32(out->u32, quarn_vreinterpretq_u32_f32(quarn_vld1q_f32(in->f32))); }
static void lib_vreinterpretq_u32_f64(VERIFY_ARGS) { quarn_vst1q_u32(out->u32, quarn_vreinterpretq_u32_f64(quarn_vld1q_f64(in->f64))); }
static void lib_vreinterpretq_u64_s8(VERIFY_ARGS) { quarn_vst1q_u64(out->u64, quarn_vreinterpretq_u64_s8(quarn_vld1q_s8(in->i8))); }
static void lib_vreinterpretq_u64_s16(VERIFY_ARGS) { quarn_vst1q_u64(out->u64, quarn_vreinterpretq_u64_s16(quarn_vld1q_s16(in->i16))); }
static void lib_vreinterpretq_u64_s32(VERIFY_ARGS) { quarn_vst1q_u64(out->u64, quarn_vreinterpretq_u64_s32(quarn_vld1q_s32(in->i32))); }
static void lib_vreinterpretq_u64_s64(VERIFY_ARGS) { quarn_vst1q_u64(out->u64, quarn_vreinterpretq_u64_s64(quarn_vld1q_s64(in->i64))); }
static void lib_vreinterpretq_u64_u8(VERIFY_ARGS) { quarn_vst1q_u64(out->u64, quarn_vreinterpretq_u64_u8(quarn_vld1q_u8(in->u8))); }
static void lib_vreinterpretq_u64_u16(VERIFY_ARGS) { quarn_vst1q_u64(out->u64, quarn_vreinterpretq_u64_u16(quarn_vld1q_u16(in->u16))); }
static void lib_vreinterpretq_u64_u32(VERIFY_ARGS) { quarn_vst1q_u64(out->u64, quarn_vreinterpretq_u64_u32(quarn_vld1q_u32(in->u32))); }
static void lib_vreinterpretq_u64_f32(VERIFY_ARGS) { quarn_vst1q_u64(out->u64, quarn_vreinterpretq_u64_f32(quarn_vld1q_f32(in->f32))); }
/* The two 64-bit lanes map one to one. This case still passes through quarn_vld1q_f64 and
   quarn_vst1q_u64, so it checks those two calls with NaN-bearing inputs. */
static void lib_vreinterpretq_u64_f64(VERIFY_ARGS) { quarn_vst1q_u64(out->u64, quarn_vreinterpretq_u64_f64(quarn_vld1q_f64(in->f64))); }
static void lib_vreinterpretq_f32_s8(VERIFY_ARGS) { quarn_vst1q_f32(out->f32, quarn_vreinterpretq_f32_s8(quarn_vld1q_s8(in->i8))); }
static void lib_vreinterpretq_f32_s16(VERIFY_ARGS) { quarn_vst1q_f32(out->f32, quarn_vreinterpretq_f32_s16(quarn_vld1q_s16(in->i16))); }
static void lib_vreinterpretq_f32_s32(VERIFY_ARGS) { quarn_vst1q_f32(out->f32, quarn_vreinterpretq_f32_s32(quarn_vld1q_s32(in->i32))); }
static void lib_vreinterpretq_f32_s64(VERIFY_ARGS) { quarn_vst1q_f32(out->f32, quarn_vreinterpretq_f32_s64(quarn_vld1q_s64(in->i64))); }
static void lib_vreinterpretq_f32_u8(VERIFY_ARGS) { quarn_vst1q_f32(out->f32, quarn_vreinterpretq_f32_u8(quarn_vld1q_u8(in->u8))); }
static void lib_vreinterpretq_f32_u16(VERIFY_ARGS) { quarn_vst1q_f32(out->f32, quarn_vreinterpretq_f32_u16(quarn_vld1q_u16(in->u16))); }
static void lib_vreinterpretq_f32_u32(VERIFY_ARGS) { quarn_vst1q_f32(out->f32, quarn_vreinterpretq_f32_u32(quarn_vld1q_u32(in->u32))); }
static void lib_vreinterpretq_f32_u64(VERIFY_ARGS) { quarn_vst1q_f32(out->f32, quarn_vreinterpretq_f32_u64(quarn_vld1q_u64(in->u64))); }
/* Four floats come from two doubles with no rounding. For example, the double -0.0 must yield the
   lanes 0.0f and -0.0f, compared as U32. */
static void lib_vreinterpretq_f32_f64(VERIFY_ARGS) { quarn_vst1q_f32(out->f32, quarn_vreinterpretq_f32_f64(quarn_vld1q_f64(in->f64))); }
/* Sixteen arbitrary bytes form two doubles, which can be NaN or subnormal. The store must keep all
   128 bits. */
static void lib_vreinterpretq_f64_s8(VERIFY_ARGS) { quarn_vst1q_f64(out->f64, quarn_vreinterpretq_f64_s8(quarn_vld1q_s8(in->i8))); }
static void lib_vreinterpretq_f64_s16(VERIFY_ARGS) { quarn_vst1q_f64(out->f64, quarn_vreinterpretq_f64_s16(quarn_vld1q_s16(in->i16))); }
static void lib_vreinterpretq_f64_s32(VERIFY_ARGS) { quarn_vst1q_f64(out->f64, quarn_vreinterpretq_f64_s32(quarn_vld1q_s32(in->i32))); }
static void lib_vreinterpretq_f64_s64(VERIFY_ARGS) { quarn_vst1q_f64(out->f64, quarn_vreinterpretq_f64_s64(quarn_vld1q_s64(in->i64))); }
static void lib_vreinterpretq_f64_u8(VERIFY_ARGS) { quarn_vst1q_f64(out->f64, quarn_vreinterpretq_f64_u8(quarn_vld1q_u8(in->u8))); }
static void lib_vreinterpretq_f64_u16(VERIFY_ARGS) { quarn_vst1q_f64(out->f64, quarn_vreinterpretq_f64_u16(quarn_vld1q_u16(in->u16))); }
static void lib_vreinterpretq_f64_u32(VERIFY_ARGS) { quarn_vst1q_f64(out->f64, quarn_vreinterpretq_f64_u32(quarn_vld1q_u32(in->u32))); }
static void lib_vreinterpretq_f64_u64(VERIFY_ARGS) { quarn_vst1q_f64(out->f64, quarn_vreinterpretq_f64_u64(quarn_vld1q_u64(in->u64))); }
/* The last wrapper. The floats 0.0f and 1.875f must form the double 1.0 on a little-endian target,
   as in the reference. Every wrapper in this file is reached only through the cases table. */
static void lib_vreinterpretq_f64_f32(VERIFY_ARGS) { quarn_vst1q_f64(out->f64, quarn_vreinterpretq_f64_f32(quarn_vld1q_f32(in->f32))); }

/* Each entry gives, in order, the case name spelled as the intrinsic, the reference wrapper
   wrapped in VERIFY_NEON_REF, the library wrapper, the single input a with its lane type and
   count, and the output type and count. Every output is declared as unsigned lanes of the
   destination width, so signed and f32 or f64 results are checked as raw bits. The lanes total 64
   bits for vreinterpret entries and 128 bits for vreinterpretq entries, and a new entry needs both
   wrappers. */
static const verify_case cases[] = {
  { "vreinterpret_s8_s16", VERIFY_NEON_REF(ref_vreinterpret_s8_s16), lib_vreinterpret_s8_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vreinterpret_s8_s32", VERIFY_NEON_REF(ref_vreinterpret_s8_s32), lib_vreinterpret_s8_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vreinterpret_s8_s64", VERIFY_NEON_REF(ref_vreinterpret_s8_s64), lib_vreinterpret_s8_s64, { VERIFY_IN(a, I64, 1) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vreinterpret_s8_u8", VERIFY_NEON_REF(ref_vreinterpret_s8_u8), lib_vreinterpret_s8_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vreinterpret_s8_u16", VERIFY_NEON_REF(ref_vreinterpret_s8_u16), lib_vreinterpret_s8_u16, { VERIFY_IN(a, U16, 4) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vreinterpret_s8_u32", VERIFY_NEON_REF(ref_vreinterpret_s8_u32), lib_vreinterpret_s8_u32, { VERIFY_IN(a, U32, 2) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vreinterpret_s8_u64", VERIFY_NEON_REF(ref_vreinterpret_s8_u64), lib_vreinterpret_s8_u64, { VERIFY_IN(a, U64, 1) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vreinterpret_s8_f32", VERIFY_NEON_REF(ref_vreinterpret_s8_f32), lib_vreinterpret_s8_f32, { VERIFY_IN(a, F32, 2) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vreinterpret_s8_f64", VERIFY_NEON_REF(ref_vreinterpret_s8_f64), lib_vreinterpret_s8_f64, { VERIFY_IN(a, F64, 1) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vreinterpret_s16_s8", VERIFY_NEON_REF(ref_vreinterpret_s16_s8), lib_vreinterpret_s16_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vreinterpret_s16_s32", VERIFY_NEON_REF(ref_vreinterpret_s16_s32), lib_vreinterpret_s16_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vreinterpret_s16_s64", VERIFY_NEON_REF(ref_vreinterpret_s16_s64), lib_vreinterpret_s16_s64, { VERIFY_IN(a, I64, 1) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vreinterpret_s16_u8", VERIFY_NEON_REF(ref_vreinterpret_s16_u8), lib_vreinterpret_s16_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vreinterpret_s16_u16", VERIFY_NEON_REF(ref_vreinterpret_s16_u16), lib_vreinterpret_s16_u16, { VERIFY_IN(a, U16, 4) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vreinterpret_s16_u32", VERIFY_NEON_REF(ref_vreinterpret_s16_u32), lib_vreinterpret_s16_u32, { VERIFY_IN(a, U32, 2) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vreinterpret_s16_u64", VERIFY_NEON_REF(ref_vreinterpret_s16_u64), lib_vreinterpret_s16_u64, { VERIFY_IN(a, U64, 1) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vreinterpret_s16_f32", VERIFY_NEON_REF(ref_vreinterpret_s16_f32), lib_vreinterpret_s16_f32, { VERIFY_IN(a, F32, 2) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vreinterpret_s16_f64", VERIFY_NEON_REF(ref_vreinterpret_s16_f64), lib_vreinterpret_s16_f64, { VERIFY_IN(a, F64, 1) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vreinterpret_s32_s8", VERIFY_NEON_REF(ref_vreinterpret_s32_s8), lib_vreinterpret_s32_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_s32_s16", VERIFY_NEON_REF(ref_vreinterpret_s32_s16), lib_vreinterpret_s32_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_s32_s64", VERIFY_NEON_REF(ref_vreinterpret_s32_s64), lib_vreinterpret_s32_s64, { VERIFY_IN(a, I64, 1) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_s32_u8", VERIFY_NEON_REF(ref_vreinterpret_s32_u8), lib_vreinterpret_s32_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_s32_u16", VERIFY_NEON_REF(ref_vreinterpret_s32_u16), lib_vreinterpret_s32_u16, { VERIFY_IN(a, U16, 4) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_s32_u32", VERIFY_NEON_REF(ref_vreinterpret_s32_u32), lib_vreinterpret_s32_u32, { VERIFY_IN(a, U32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_s32_u64", VERIFY_NEON_REF(ref_vreinterpret_s32_u64), lib_vreinterpret_s32_u64, { VERIFY_IN(a, U64, 1) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_s32_f32", VERIFY_NEON_REF(ref_vreinterpret_s32_f32), lib_vreinterpret_s32_f32, { VERIFY_IN(a, F32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_s32_f64", VERIFY_NEON_REF(ref_vreinterpret_s32_f64), lib_vreinterpret_s32_f64, { VERIFY_IN(a, F64, 1) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_s64_s8", VERIFY_NEON_REF(ref_vreinterpret_s64_s8), lib_vreinterpret_s64_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_s64_s16", VERIFY_NEON_REF(ref_vreinterpret_s64_s16), lib_vreinterpret_s64_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_s64_s32", VERIFY_NEON_REF(ref_vreinterpret_s64_s32), lib_vreinterpret_s64_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_s64_u8", VERIFY_NEON_REF(ref_vreinterpret_s64_u8), lib_vreinterpret_s64_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_s64_u16", VERIFY_NEON_REF(ref_vreinterpret_s64_u16), lib_vreinterpret_s64_u16, { VERIFY_IN(a, U16, 4) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_s64_u32", VERIFY_NEON_REF(ref_vreinterpret_s64_u32), lib_vreinterpret_s64_u32, { VERIFY_IN(a, U32, 2) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_s64_u64", VERIFY_NEON_REF(ref_vreinterpret_s64_u64), lib_vreinterpret_s64_u64, { VERIFY_IN(a, U64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_s64_f32", VERIFY_NEON_REF(ref_vreinterpret_s64_f32), lib_vreinterpret_s64_f32, { VERIFY_IN(a, F32, 2) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_s64_f64", VERIFY_NEON_REF(ref_vreinterpret_s64_f64), lib_vreinterpret_s64_f64, { VERIFY_IN(a, F64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_u8_s8", VERIFY_NEON_REF(ref_vreinterpret_u8_s8), lib_vreinterpret_u8_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vreinterpret_u8_s16", VERIFY_NEON_REF(ref_vreinterpret_u8_s16), lib_vreinterpret_u8_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vreinterpret_u8_s32", VERIFY_NEON_REF(ref_vreinterpret_u8_s32), lib_vreinterpret_u8_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vreinterpret_u8_s64", VERIFY_NEON_REF(ref_vreinterpret_u8_s64), lib_vreinterpret_u8_s64, { VERIFY_IN(a, I64, 1) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vreinterpret_u8_u16", VERIFY_NEON_REF(ref_vreinterpret_u8_u16), lib_vreinterpret_u8_u16, { VERIFY_IN(a, U16, 4) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vreinterpret_u8_u32", VERIFY_NEON_REF(ref_vreinterpret_u8_u32), lib_vreinterpret_u8_u32, { VERIFY_IN(a, U32, 2) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vreinterpret_u8_u64", VERIFY_NEON_REF(ref_vreinterpret_u8_u64), lib_vreinterpret_u8_u64, { VERIFY_IN(a, U64, 1) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vreinterpret_u8_f32", VERIFY_NEON_REF(ref_vreinterpret_u8_f32), lib_vreinterpret_u8_f32, { VERIFY_IN(a, F32, 2) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vreinterpret_u8_f64", VERIFY_NEON_REF(ref_vreinterpret_u8_f64), lib_vreinterpret_u8_f64, { VERIFY_IN(a, F64, 1) }, VERIFY_OUT(U8, 8), NULL, NULL },
  { "vreinterpret_u16_s8", VERIFY_NEON_REF(ref_vreinterpret_u16_s8), lib_vreinterpret_u16_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vreinterpret_u16_s16", VERIFY_NEON_REF(ref_vreinterpret_u16_s16), lib_vreinterpret_u16_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vreinterpret_u16_s32", VERIFY_NEON_REF(ref_vreinterpret_u16_s32), lib_vreinterpret_u16_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vreinterpret_u16_s64", VERIFY_NEON_REF(ref_vreinterpret_u16_s64), lib_vreinterpret_u16_s64, { VERIFY_IN(a, I64, 1) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vreinterpret_u16_u8", VERIFY_NEON_REF(ref_vreinterpret_u16_u8), lib_vreinterpret_u16_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vreinterpret_u16_u32", VERIFY_NEON_REF(ref_vreinterpret_u16_u32), lib_vreinterpret_u16_u32, { VERIFY_IN(a, U32, 2) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vreinterpret_u16_u64", VERIFY_NEON_REF(ref_vreinterpret_u16_u64), lib_vreinterpret_u16_u64, { VERIFY_IN(a, U64, 1) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vreinterpret_u16_f32", VERIFY_NEON_REF(ref_vreinterpret_u16_f32), lib_vreinterpret_u16_f32, { VERIFY_IN(a, F32, 2) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vreinterpret_u16_f64", VERIFY_NEON_REF(ref_vreinterpret_u16_f64), lib_vreinterpret_u16_f64, { VERIFY_IN(a, F64, 1) }, VERIFY_OUT(U16, 4), NULL, NULL },
  { "vreinterpret_u32_s8", VERIFY_NEON_REF(ref_vreinterpret_u32_s8), lib_vreinterpret_u32_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_u32_s16", VERIFY_NEON_REF(ref_vreinterpret_u32_s16), lib_vreinterpret_u32_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_u32_s32", VERIFY_NEON_REF(ref_vreinterpret_u32_s32), lib_vreinterpret_u32_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_u32_s64", VERIFY_NEON_REF(ref_vreinterpret_u32_s64), lib_vreinterpret_u32_s64, { VERIFY_IN(a, I64, 1) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_u32_u8", VERIFY_NEON_REF(ref_vreinterpret_u32_u8), lib_vreinterpret_u32_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_u32_u16", VERIFY_NEON_REF(ref_vreinterpret_u32_u16), lib_vreinterpret_u32_u16, { VERIFY_IN(a, U16, 4) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_u32_u64", VERIFY_NEON_REF(ref_vreinterpret_u32_u64), lib_vreinterpret_u32_u64, { VERIFY_IN(a, U64, 1) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_u32_f32", VERIFY_NEON_REF(ref_vreinterpret_u32_f32), lib_vreinterpret_u32_f32, { VERIFY_IN(a, F32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_u32_f64", VERIFY_NEON_REF(ref_vreinterpret_u32_f64), lib_vreinterpret_u32_f64, { VERIFY_IN(a, F64, 1) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_u64_s8", VERIFY_NEON_REF(ref_vreinterpret_u64_s8), lib_vreinterpret_u64_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_u64_s16", VERIFY_NEON_REF(ref_vreinterpret_u64_s16), lib_vreinterpret_u64_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_u64_s32", VERIFY_NEON_REF(ref_vreinterpret_u64_s32), lib_vreinterpret_u64_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_u64_s64", VERIFY_NEON_REF(ref_vreinterpret_u64_s64), lib_vreinterpret_u64_s64, { VERIFY_IN(a, I64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_u64_u8", VERIFY_NEON_REF(ref_vreinterpret_u64_u8), lib_vreinterpret_u64_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_u64_u16", VERIFY_NEON_REF(ref_vreinterpret_u64_u16), lib_vreinterpret_u64_u16, { VERIFY_IN(a, U16, 4) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_u64_u32", VERIFY_NEON_REF(ref_vreinterpret_u64_u32), lib_vreinterpret_u64_u32, { VERIFY_IN(a, U32, 2) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_u64_f32", VERIFY_NEON_REF(ref_vreinterpret_u64_f32), lib_vreinterpret_u64_f32, { VERIFY_IN(a, F32, 2) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_u64_f64", VERIFY_NEON_REF(ref_vreinterpret_u64_f64), lib_vreinterpret_u64_f64, { VERIFY_IN(a, F64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_f32_s8", VERIFY_NEON_REF(ref_vreinterpret_f32_s8), lib_vreinterpret_f32_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_f32_s16", VERIFY_NEON_REF(ref_vreinterpret_f32_s16), lib_vreinterpret_f32_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_f32_s32", VERIFY_NEON_REF(ref_vreinterpret_f32_s32), lib_vreinterpret_f32_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_f32_s64", VERIFY_NEON_REF(ref_vreinterpret_f32_s64), lib_vreinterpret_f32_s64, { VERIFY_IN(a, I64, 1) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_f32_u8", VERIFY_NEON_REF(ref_vreinterpret_f32_u8), lib_vreinterpret_f32_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_f32_u16", VERIFY_NEON_REF(ref_vreinterpret_f32_u16), lib_vreinterpret_f32_u16, { VERIFY_IN(a, U16, 4) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_f32_u32", VERIFY_NEON_REF(ref_vreinterpret_f32_u32), lib_vreinterpret_f32_u32, { VERIFY_IN(a, U32, 2) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_f32_u64", VERIFY_NEON_REF(ref_vreinterpret_f32_u64), lib_vreinterpret_f32_u64, { VERIFY_IN(a, U64, 1) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_f32_f64", VERIFY_NEON_REF(ref_vreinterpret_f32_f64), lib_vreinterpret_f32_f64, { VERIFY_IN(a, F64, 1) }, VERIFY_OUT(U32, 2), NULL, NULL },
  { "vreinterpret_f64_s8", VERIFY_NEON_REF(ref_vreinterpret_f64_s8), lib_vreinterpret_f64_s8, { VERIFY_IN(a, I8, 8) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_f64_s16", VERIFY_NEON_REF(ref_vreinterpret_f64_s16), lib_vreinterpret_f64_s16, { VERIFY_IN(a, I16, 4) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_f64_s32", VERIFY_NEON_REF(ref_vreinterpret_f64_s32), lib_vreinterpret_f64_s32, { VERIFY_IN(a, I32, 2) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_f64_s64", VERIFY_NEON_REF(ref_vreinterpret_f64_s64), lib_vreinterpret_f64_s64, { VERIFY_IN(a, I64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_f64_u8", VERIFY_NEON_REF(ref_vreinterpret_f64_u8), lib_vreinterpret_f64_u8, { VERIFY_IN(a, U8, 8) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_f64_u16", VERIFY_NEON_REF(ref_vreinterpret_f64_u16), lib_vreinterpret_f64_u16, { VERIFY_IN(a, U16, 4) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_f64_u32", VERIFY_NEON_REF(ref_vreinterpret_f64_u32), lib_vreinterpret_f64_u32, { VERIFY_IN(a, U32, 2) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_f64_u64", VERIFY_NEON_REF(ref_vreinterpret_f64_u64), lib_vreinterpret_f64_u64, { VERIFY_IN(a, U64, 1) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpret_f64_f32", VERIFY_NEON_REF(ref_vreinterpret_f64_f32), lib_vreinterpret_f64_f32, { VERIFY_IN(a, F32, 2) }, VERIFY_OUT(U64, 1), NULL, NULL },
  { "vreinterpretq_s8_s16", VERIFY_NEON_REF(ref_vreinterpretq_s8_s16), lib_vreinterpretq_s8_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vreinterpretq_s8_s32", VERIFY_NEON_REF(ref_vreinterpretq_s8_s32), lib_vreinterpretq_s8_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vreinterpretq_s8_s64", VERIFY_NEON_REF(ref_vreinterpretq_s8_s64), lib_vreinterpretq_s8_s64, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vreinterpretq_s8_u8", VERIFY_NEON_REF(ref_vreinterpretq_s8_u8), lib_vreinterpretq_s8_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vreinterpretq_s8_u16", VERIFY_NEON_REF(ref_vreinterpretq_s8_u16), lib_vreinterpretq_s8_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vreinterpretq_s8_u32", VERIFY_NEON_REF(ref_vreinterpretq_s8_u32), lib_vreinterpretq_s8_u32, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vreinterpretq_s8_u64", VERIFY_NEON_REF(ref_vreinterpretq_s8_u64), lib_vreinterpretq_s8_u64, { VERIFY_IN(a, U64, 2) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vreinterpretq_s8_f32", VERIFY_NEON_REF(ref_vreinterpretq_s8_f32), lib_vreinterpretq_s8_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vreinterpretq_s8_f64", VERIFY_NEON_REF(ref_vreinterpretq_s8_f64), lib_vreinterpretq_s8_f64, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vreinterpretq_s16_s8", VERIFY_NEON_REF(ref_vreinterpretq_s16_s8), lib_vreinterpretq_s16_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vreinterpretq_s16_s32", VERIFY_NEON_REF(ref_vreinterpretq_s16_s32), lib_vreinterpretq_s16_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vreinterpretq_s16_s64", VERIFY_NEON_REF(ref_vreinterpretq_s16_s64), lib_vreinterpretq_s16_s64, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vreinterpretq_s16_u8", VERIFY_NEON_REF(ref_vreinterpretq_s16_u8), lib_vreinterpretq_s16_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vreinterpretq_s16_u16", VERIFY_NEON_REF(ref_vreinterpretq_s16_u16), lib_vreinterpretq_s16_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vreinterpretq_s16_u32", VERIFY_NEON_REF(ref_vreinterpretq_s16_u32), lib_vreinterpretq_s16_u32, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vreinterpretq_s16_u64", VERIFY_NEON_REF(ref_vreinterpretq_s16_u64), lib_vreinterpretq_s16_u64, { VERIFY_IN(a, U64, 2) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vreinterpretq_s16_f32", VERIFY_NEON_REF(ref_vreinterpretq_s16_f32), lib_vreinterpretq_s16_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vreinterpretq_s16_f64", VERIFY_NEON_REF(ref_vreinterpretq_s16_f64), lib_vreinterpretq_s16_f64, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vreinterpretq_s32_s8", VERIFY_NEON_REF(ref_vreinterpretq_s32_s8), lib_vreinterpretq_s32_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_s32_s16", VERIFY_NEON_REF(ref_vreinterpretq_s32_s16), lib_vreinterpretq_s32_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_s32_s64", VERIFY_NEON_REF(ref_vreinterpretq_s32_s64), lib_vreinterpretq_s32_s64, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_s32_u8", VERIFY_NEON_REF(ref_vreinterpretq_s32_u8), lib_vreinterpretq_s32_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_s32_u16", VERIFY_NEON_REF(ref_vreinterpretq_s32_u16), lib_vreinterpretq_s32_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_s32_u32", VERIFY_NEON_REF(ref_vreinterpretq_s32_u32), lib_vreinterpretq_s32_u32, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_s32_u64", VERIFY_NEON_REF(ref_vreinterpretq_s32_u64), lib_vreinterpretq_s32_u64, { VERIFY_IN(a, U64, 2) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_s32_f32", VERIFY_NEON_REF(ref_vreinterpretq_s32_f32), lib_vreinterpretq_s32_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_s32_f64", VERIFY_NEON_REF(ref_vreinterpretq_s32_f64), lib_vreinterpretq_s32_f64, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_s64_s8", VERIFY_NEON_REF(ref_vreinterpretq_s64_s8), lib_vreinterpretq_s64_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_s64_s16", VERIFY_NEON_REF(ref_vreinterpretq_s64_s16), lib_vreinterpretq_s64_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_s64_s32", VERIFY_NEON_REF(ref_vreinterpretq_s64_s32), lib_vreinterpretq_s64_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_s64_u8", VERIFY_NEON_REF(ref_vreinterpretq_s64_u8), lib_vreinterpretq_s64_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_s64_u16", VERIFY_NEON_REF(ref_vreinterpretq_s64_u16), lib_vreinterpretq_s64_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_s64_u32", VERIFY_NEON_REF(ref_vreinterpretq_s64_u32), lib_vreinterpretq_s64_u32, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_s64_u64", VERIFY_NEON_REF(ref_vreinterpretq_s64_u64), lib_vreinterpretq_s64_u64, { VERIFY_IN(a, U64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_s64_f32", VERIFY_NEON_REF(ref_vreinterpretq_s64_f32), lib_vreinterpretq_s64_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_s64_f64", VERIFY_NEON_REF(ref_vreinterpretq_s64_f64), lib_vreinterpretq_s64_f64, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_u8_s8", VERIFY_NEON_REF(ref_vreinterpretq_u8_s8), lib_vreinterpretq_u8_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vreinterpretq_u8_s16", VERIFY_NEON_REF(ref_vreinterpretq_u8_s16), lib_vreinterpretq_u8_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vreinterpretq_u8_s32", VERIFY_NEON_REF(ref_vreinterpretq_u8_s32), lib_vreinterpretq_u8_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vreinterpretq_u8_s64", VERIFY_NEON_REF(ref_vreinterpretq_u8_s64), lib_vreinterpretq_u8_s64, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vreinterpretq_u8_u16", VERIFY_NEON_REF(ref_vreinterpretq_u8_u16), lib_vreinterpretq_u8_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vreinterpretq_u8_u32", VERIFY_NEON_REF(ref_vreinterpretq_u8_u32), lib_vreinterpretq_u8_u32, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vreinterpretq_u8_u64", VERIFY_NEON_REF(ref_vreinterpretq_u8_u64), lib_vreinterpretq_u8_u64, { VERIFY_IN(a, U64, 2) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vreinterpretq_u8_f32", VERIFY_NEON_REF(ref_vreinterpretq_u8_f32), lib_vreinterpretq_u8_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vreinterpretq_u8_f64", VERIFY_NEON_REF(ref_vreinterpretq_u8_f64), lib_vreinterpretq_u8_f64, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(U8, 16), NULL, NULL },
  { "vreinterpretq_u16_s8", VERIFY_NEON_REF(ref_vreinterpretq_u16_s8), lib_vreinterpretq_u16_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vreinterpretq_u16_s16", VERIFY_NEON_REF(ref_vreinterpretq_u16_s16), lib_vreinterpretq_u16_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vreinterpretq_u16_s32", VERIFY_NEON_REF(ref_vreinterpretq_u16_s32), lib_vreinterpretq_u16_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vreinterpretq_u16_s64", VERIFY_NEON_REF(ref_vreinterpretq_u16_s64), lib_vreinterpretq_u16_s64, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vreinterpretq_u16_u8", VERIFY_NEON_REF(ref_vreinterpretq_u16_u8), lib_vreinterpretq_u16_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vreinterpretq_u16_u32", VERIFY_NEON_REF(ref_vreinterpretq_u16_u32), lib_vreinterpretq_u16_u32, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vreinterpretq_u16_u64", VERIFY_NEON_REF(ref_vreinterpretq_u16_u64), lib_vreinterpretq_u16_u64, { VERIFY_IN(a, U64, 2) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vreinterpretq_u16_f32", VERIFY_NEON_REF(ref_vreinterpretq_u16_f32), lib_vreinterpretq_u16_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vreinterpretq_u16_f64", VERIFY_NEON_REF(ref_vreinterpretq_u16_f64), lib_vreinterpretq_u16_f64, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(U16, 8), NULL, NULL },
  { "vreinterpretq_u32_s8", VERIFY_NEON_REF(ref_vreinterpretq_u32_s8), lib_vreinterpretq_u32_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_u32_s16", VERIFY_NEON_REF(ref_vreinterpretq_u32_s16), lib_vreinterpretq_u32_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_u32_s32", VERIFY_NEON_REF(ref_vreinterpretq_u32_s32), lib_vreinterpretq_u32_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_u32_s64", VERIFY_NEON_REF(ref_vreinterpretq_u32_s64), lib_vreinterpretq_u32_s64, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_u32_u8", VERIFY_NEON_REF(ref_vreinterpretq_u32_u8), lib_vreinterpretq_u32_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_u32_u16", VERIFY_NEON_REF(ref_vreinterpretq_u32_u16), lib_vreinterpretq_u32_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_u32_u64", VERIFY_NEON_REF(ref_vreinterpretq_u32_u64), lib_vreinterpretq_u32_u64, { VERIFY_IN(a, U64, 2) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_u32_f32", VERIFY_NEON_REF(ref_vreinterpretq_u32_f32), lib_vreinterpretq_u32_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_u32_f64", VERIFY_NEON_REF(ref_vreinterpretq_u32_f64), lib_vreinterpretq_u32_f64, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_u64_s8", VERIFY_NEON_REF(ref_vreinterpretq_u64_s8), lib_vreinterpretq_u64_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_u64_s16", VERIFY_NEON_REF(ref_vreinterpretq_u64_s16), lib_vreinterpretq_u64_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_u64_s32", VERIFY_NEON_REF(ref_vreinterpretq_u64_s32), lib_vreinterpretq_u64_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_u64_s64", VERIFY_NEON_REF(ref_vreinterpretq_u64_s64), lib_vreinterpretq_u64_s64, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_u64_u8", VERIFY_NEON_REF(ref_vreinterpretq_u64_u8), lib_vreinterpretq_u64_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_u64_u16", VERIFY_NEON_REF(ref_vreinterpretq_u64_u16), lib_vreinterpretq_u64_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_u64_u32", VERIFY_NEON_REF(ref_vreinterpretq_u64_u32), lib_vreinterpretq_u64_u32, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_u64_f32", VERIFY_NEON_REF(ref_vreinterpretq_u64_f32), lib_vreinterpretq_u64_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_u64_f64", VERIFY_NEON_REF(ref_vreinterpretq_u64_f64), lib_vreinterpretq_u64_f64, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_f32_s8", VERIFY_NEON_REF(ref_vreinterpretq_f32_s8), lib_vreinterpretq_f32_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_f32_s16", VERIFY_NEON_REF(ref_vreinterpretq_f32_s16), lib_vreinterpretq_f32_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_f32_s32", VERIFY_NEON_REF(ref_vreinterpretq_f32_s32), lib_vreinterpretq_f32_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_f32_s64", VERIFY_NEON_REF(ref_vreinterpretq_f32_s64), lib_vreinterpretq_f32_s64, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_f32_u8", VERIFY_NEON_REF(ref_vreinterpretq_f32_u8), lib_vreinterpretq_f32_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_f32_u16", VERIFY_NEON_REF(ref_vreinterpretq_f32_u16), lib_vreinterpretq_f32_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_f32_u32", VERIFY_NEON_REF(ref_vreinterpretq_f32_u32), lib_vreinterpretq_f32_u32, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_f32_u64", VERIFY_NEON_REF(ref_vreinterpretq_f32_u64), lib_vreinterpretq_f32_u64, { VERIFY_IN(a, U64, 2) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_f32_f64", VERIFY_NEON_REF(ref_vreinterpretq_f32_f64), lib_vreinterpretq_f32_f64, { VERIFY_IN(a, F64, 2) }, VERIFY_OUT(U32, 4), NULL, NULL },
  { "vreinterpretq_f64_s8", VERIFY_NEON_REF(ref_vreinterpretq_f64_s8), lib_vreinterpretq_f64_s8, { VERIFY_IN(a, I8, 16) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_f64_s16", VERIFY_NEON_REF(ref_vreinterpretq_f64_s16), lib_vreinterpretq_f64_s16, { VERIFY_IN(a, I16, 8) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_f64_s32", VERIFY_NEON_REF(ref_vreinterpretq_f64_s32), lib_vreinterpretq_f64_s32, { VERIFY_IN(a, I32, 4) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_f64_s64", VERIFY_NEON_REF(ref_vreinterpretq_f64_s64), lib_vreinterpretq_f64_s64, { VERIFY_IN(a, I64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_f64_u8", VERIFY_NEON_REF(ref_vreinterpretq_f64_u8), lib_vreinterpretq_f64_u8, { VERIFY_IN(a, U8, 16) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_f64_u16", VERIFY_NEON_REF(ref_vreinterpretq_f64_u16), lib_vreinterpretq_f64_u16, { VERIFY_IN(a, U16, 8) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_f64_u32", VERIFY_NEON_REF(ref_vreinterpretq_f64_u32), lib_vreinterpretq_f64_u32, { VERIFY_IN(a, U32, 4) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_f64_u64", VERIFY_NEON_REF(ref_vreinterpretq_f64_u64), lib_vreinterpretq_f64_u64, { VERIFY_IN(a, U64, 2) }, VERIFY_OUT(U64, 2), NULL, NULL },
  { "vreinterpretq_f64_f32", VERIFY_NEON_REF(ref_vreinterpretq_f64_f32), lib_vreinterpretq_f64_f32, { VERIFY_IN(a, F32, 4) }, VERIFY_OUT(U64, 2), NULL, NULL },
};

/* Hands the whole table to verify_main together with argc and argv. Whatever verify_main returns
   becomes the process exit status. */
int
main(int argc, char **argv) {
  /* The suite name is joined with VERIFY_BUILD at compile time, which works only if VERIFY_BUILD
     expands to a string literal. GEN_ARRAY_LEN(cases) passes the entry count, 180 here, so entries
     added to the table are picked up without a separate count. */
  return verify_main(argc, argv, "neon/reinterpret " VERIFY_BUILD, cases, GEN_ARRAY_LEN(cases));
}
