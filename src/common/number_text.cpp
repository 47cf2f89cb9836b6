#include "common/number_text.h"
// Filled in by the number-format work.
