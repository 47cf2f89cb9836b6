#pragma once

#include <cstdint>

namespace terval {

// The calculation method; the numeric values are the ones the older program used.
enum class MethodCode : std::int16_t {
    TerzaghiStrip = 1,
    TerzaghiSquare = 12,
    TerzaghiCircular = 13,
    Meyerhof = 2,
    BrinchHansen = 3,
    Vesic = 4,
    Ec7AnnexD = 5,  // no counterpart in the older program
};

}  // namespace terval
