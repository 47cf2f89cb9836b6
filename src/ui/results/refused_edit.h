#pragma once

#include <QString>
#include <optional>

namespace terval {

// While a refused text waits in a box, the value in force is never one typed on the way to it: a
// text that grows out of the applied one ("2" of "2,3", "12" of "12abc") puts back the value the
// box had before this edit; one that replaced it ("-" over "1500") leaves the applied value, the
// last accepted. `before` is the box's text when the edit began, kept up to date here; the result
// is the text to apply again, if any.
inline std::optional<QString> textToRestore(QString& before, const QString& applied,
                                            const QString& refused) {
    if (!refused.startsWith(applied)) {
        before = applied;
        return std::nullopt;
    }
    if (applied != before) return before;
    return std::nullopt;
}

}  // namespace terval
