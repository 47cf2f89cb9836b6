#pragma once

namespace terval {

// What the table window asks of the main window: the main window implements it.
class TableHost {
public:
    virtual ~TableHost() = default;
    // On every activation: hide the eight input sections (only the menu bar and toolbar stay).
    virtual void hideInputSections() = 0;
    // "Chiudi": enable and show the main window and make its sections visible again.
    virtual void returnFromTable() = 0;
};

}  // namespace terval
