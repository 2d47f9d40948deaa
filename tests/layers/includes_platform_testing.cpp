// Compiled as the front end is: the test seam is for tests, so this must
// not compile.
#include "platform/testing/testing.h"
