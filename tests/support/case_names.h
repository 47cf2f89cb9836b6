/*
 * Turns methods, drainage checks and load options into plain names for PrintTo and failure
 * messages, so parameterised cases read by name.
 */
#pragma once

#include "model/method_code.h"
#include "model/option_selections.h"

namespace terval::test {

// Failures and case names show the method, the check and the load by name, not by their codes.
inline const char* methodName(MethodCode method) {
    // Each enumerator has its own case. The text after the switch covers any other value cast to
    // MethodCode.
    switch (method) {
        case MethodCode::TerzaghiStrip:
            return "TerzaghiStrip";
        case MethodCode::TerzaghiSquare:
            return "TerzaghiSquare";
        case MethodCode::TerzaghiCircular:
            return "TerzaghiCircular";
        case MethodCode::Meyerhof:
            return "Meyerhof";
        case MethodCode::BrinchHansen:
            return "BrinchHansen";
        case MethodCode::Vesic:
            return "Vesic";
        case MethodCode::Ec7AnnexD:
            return "Ec7AnnexD";
    }
    return "unknown method";
}

inline const char* checkName(Drainage check) {
    // Any value other than Drained reads as "Undrained".
    return check == Drainage::Drained ? "Drained" : "Undrained";
}

inline const char* loadName(LoadOption load) {
    // As with methods, a value outside the three options falls through to "unknown load".
    switch (load) {
        case LoadOption::Vertical:
            return "Vertical";
        case LoadOption::InclinedB:
            return "InclinedB";
        case LoadOption::InclinedL:
            return "InclinedL";
    }
    return "unknown load";
}

}  // namespace terval::test
