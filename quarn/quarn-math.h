/* Scalar math helpers of the library (quarn_math_*).  The NEON rounding
 * family adds its round-half-to-even helpers here. */
#if !defined(QUARN_MATH_H)
#define QUARN_MATH_H

#include <math.h>

#include "quarn-common.h"

#endif /* !defined(QUARN_MATH_H) */
