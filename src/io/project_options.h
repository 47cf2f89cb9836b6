#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "model/method_code.h"
#include "model/option_selections.h"
#include "model/project_inputs.h"

// The optional block after the layer block of a project file: "[terval]", then one key=value line
// each. The older program stops reading before it, so it holds what that program had no field for.
namespace terval {

inline constexpr const char* kOptionBlockHeader = "[terval]";

// The keys of the main window's options; the values are the names below and "yes" / "no".
inline constexpr const char* kMethodKey = inputRow(Input::Method).fileKey;
inline constexpr const char* kWaterTableKey = inputRow(Input::WaterTable).fileKey;
inline constexpr const char* kLoadKey = inputRow(Input::Load).fileKey;

struct ProjectOption {
    QString key;
    QString value;
    friend bool operator==(const ProjectOption&, const ProjectOption&) = default;
};
// In file order; a key may appear more than once, and the last one wins when applied.
using ProjectOptions = std::vector<ProjectOption>;

// The names of the methods and load options, as the block and terval-batch spell them.
QString methodName(MethodCode method);
std::optional<MethodCode> methodNamed(const QString& name);
QString loadName(LoadOption load);
// The water table's value: "yes" or "no".
QString yesNoName(bool yes);
std::optional<LoadOption> loadNamed(const QString& name);

// Whether a line is the block's header: "[terval]" in any case of letters.
bool isOptionBlockHeader(const QString& line);

// The block as a file holds it, from its first header to the end of the file.
struct OptionBlock {
    ProjectOptions options;   // the key=value lines of every "[terval]" block, in file order
    QStringList lines;        // the line of each option as it stood (blanks around it dropped)
    QStringList otherBlocks;  // each other block ("[...]" and its lines), as it stood
    int headers = 0;          // the "[terval]" headers among the lines, the first one included
};

// The lines from the first header on, read: blanks around key and value dropped, a line without
// "=" or with an empty key skipped. A line that opens another block ("[...]") ends this one until
// a header opens it again; the other blocks are kept whole.
OptionBlock readOptionBlock(const QStringList& lines);

}  // namespace terval
