/* Runner of the test programs in this directory. */
#include "test/test-footer.h"
