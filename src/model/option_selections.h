#pragma once

#include <string>

namespace terval {

// The drainage condition of the check: drained (effective stresses, OptDrenate) or undrained
// (total stresses, OptNonDrenate).
enum class Drainage { Drained, Undrained };

// The load options of the main window. Exactly one is always selected, even when hidden.
enum class LoadOption {
    Vertical,   // Option4
    InclinedB,  // Option3: horizontal component parallel to side B
    InclinedL,  // Option5: horizontal component parallel to side L
};

// The main window's selections and the few box texts that the engine reads at run time.
// The main form keeps these in step with its controls, so the engine runs without any window.
struct OptionSelections {
    Drainage check = Drainage::Drained;
    bool waterTablePresent = false;  // Option2 ("Presente") rather than Option1 ("Assente")
    LoadOption load = LoadOption::Vertical;

    std::string widthMinText;    // Text1(0), cm
    std::string widthMaxText;    // Text2, cm
    std::string widthStepText;   // Text3, cm
    std::string lengthText;      // Text4, cm
    std::string depthMinText;    // Text5, cm
    std::string waterDepthText;  // TxtFalda, cm
};

}  // namespace terval
