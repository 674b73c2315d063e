/* The published lane intrinsics take their lane as a constant.  The
 * generators read it from a row, so they dispatch through a switch whose
 * cases name every lane of the vector:
 *
 *   switch (lane) { GEN_LANES_8_(r =, vget_lane_s8, v) }
 *
 * expands to "case 0: r = vget_lane_s8(v, 0); break;" ... "case 7: ...". */
#if !defined(QUARN_TOOLS_GEN_NEON_LANE_SWITCH_H)
#define QUARN_TOOLS_GEN_NEON_LANE_SWITCH_H

#define GEN_LANE_(L, OUT, F, ...) case L: OUT F(__VA_ARGS__, L); break;
#define GEN_LANES_1_(OUT, F, ...) GEN_LANE_(0, OUT, F, __VA_ARGS__)
#define GEN_LANES_2_(OUT, F, ...) \
  GEN_LANES_1_(OUT, F, __VA_ARGS__) GEN_LANE_(1, OUT, F, __VA_ARGS__)
#define GEN_LANES_4_(OUT, F, ...) GEN_LANES_2_(OUT, F, __VA_ARGS__) \
  GEN_LANE_(2, OUT, F, __VA_ARGS__) GEN_LANE_(3, OUT, F, __VA_ARGS__)
#define GEN_LANES_8_(OUT, F, ...) GEN_LANES_4_(OUT, F, __VA_ARGS__) \
  GEN_LANE_(4, OUT, F, __VA_ARGS__) GEN_LANE_(5, OUT, F, __VA_ARGS__) \
  GEN_LANE_(6, OUT, F, __VA_ARGS__) GEN_LANE_(7, OUT, F, __VA_ARGS__)
#define GEN_LANES_16_(OUT, F, ...) GEN_LANES_8_(OUT, F, __VA_ARGS__) \
  GEN_LANE_(8, OUT, F, __VA_ARGS__) GEN_LANE_(9, OUT, F, __VA_ARGS__) \
  GEN_LANE_(10, OUT, F, __VA_ARGS__) GEN_LANE_(11, OUT, F, __VA_ARGS__) \
  GEN_LANE_(12, OUT, F, __VA_ARGS__) GEN_LANE_(13, OUT, F, __VA_ARGS__) \
  GEN_LANE_(14, OUT, F, __VA_ARGS__) GEN_LANE_(15, OUT, F, __VA_ARGS__)

#endif /* !defined(QUARN_TOOLS_GEN_NEON_LANE_SWITCH_H) */
