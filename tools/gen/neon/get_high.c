/* Rows of neon-get_high-test: the upper half of a 128-bit vector, vget_high_<t>,
 * run under qemu-aarch64.
 *
 *   tools/gen/gen.sh neon get_high [test ...] */
#define HALF vget_high
#define FAMILY "get_high"
#include "tools/gen/neon/halves.h"
