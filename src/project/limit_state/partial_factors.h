#pragma once

// The table of partial factors is plain data and lives with the model, where the outputs read it.
#include "model/partial_factors.h"
