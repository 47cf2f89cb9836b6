#pragma once

#include <cstdint>
#include <string_view>

namespace terval {

// The whole number of steps from `from` to `to`, floor((to − from) / step), read from the leading
// numbers of three texts. The quotient is exact: the three decimals are brought to a common scale
// as integers, so 10 to 70 by 10 gives 6 and 12.5 to 50 by 12.5 gives 3, where a binary quotient
// can fall a hair below the whole number. Texts of more than 18 significant digits fall back to a
// double quotient. −1 when `to` lies below `from`; `limit` when the count exceeds it or the step
// is not positive over a non-empty span.
std::int64_t wholeStepsBetween(std::string_view from, std::string_view to, std::string_view step,
                               std::int64_t limit);

}  // namespace terval
