#pragma once

#include <functional>

#include "ui/results/table_host.h"

namespace terval::test {

// Records what the table asked of the main window.
struct FakeHost : TableHost {
    void hideInputSections() override { ++hides; }
    void returnFromTable() override {
        ++returns;
        if (onReturn) onReturn();
    }
    int hides = 0;
    int returns = 0;
    std::function<void()> onReturn;
};

}  // namespace terval::test
