/* Rows of neon-get_low-test: the lower half of a 128-bit vector, vget_low_<t>,
 * run under qemu-aarch64.
 *
 *   tools/gen/gen.sh neon get_low [test ...] */
#define HALF vget_low
#define FAMILY "get_low"
#include "tools/gen/neon/halves.h"
