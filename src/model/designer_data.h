#pragma once

#include <string>

// "Dati del progettista": who signs the report, kept in the user's settings, not in the project.
namespace terval {

struct DesignerData {
    std::string studio;    // "Studio"
    std::string engineer;  // "Progettista": the engineer's name
    std::string registry;  // "Albo professionale e numero"
    std::string address;   // "Indirizzo"
    std::string logoPath;  // "Logo": an image file, printed at the left of the reserved box

    // None typed: the report keeps its placeholder in the reserved box.
    bool empty() const {
        return studio.empty() && engineer.empty() && registry.empty() && address.empty() &&
               logoPath.empty();
    }
    bool operator==(const DesignerData&) const = default;
};

}  // namespace terval
