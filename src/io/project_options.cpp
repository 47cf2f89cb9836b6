/*
 * Maps the method and load options to the names the [terval] block spells, and back, and splits
 * the lines from the block's first header into options and other blocks. Method names come from
 * kMethods, load names from kLoadNames. readOptionBlock reads the lines in one pass, and a flag
 * tells whether the current block is the [terval] one.
 */
#include "io/project_options.h"

#include <QStringList>
#include <array>

#include "model/method_table.h"

namespace terval {

namespace {

struct LoadEntry {
    const char* name;
    LoadOption load;
};

// loadName and loadNamed both search this table, so a name is written and read alike.
constexpr std::array<LoadEntry, 3> kLoadNames = {{
    {"vertical", LoadOption::Vertical},
    {"inclined-b", LoadOption::InclinedB},
    {"inclined-l", LoadOption::InclinedL},
}};

}  // namespace

QString methodName(MethodCode method) {
    const MethodRow* row = methodRowOf(method);
    // A method with no row gives an empty name.
    return row ? QLatin1String(row->name) : QString();
}

std::optional<MethodCode> methodNamed(const QString& name) {
    for (const MethodRow& row : kMethods)
        if (name == QLatin1String(row.name)) return row.code;
    return std::nullopt;
}

QString yesNoName(bool yes) { return yes ? QStringLiteral("yes") : QStringLiteral("no"); }

QString loadName(LoadOption load) {
    for (const LoadEntry& l : kLoadNames)
        if (l.load == load) return QLatin1String(l.name);
    return {};
}

std::optional<LoadOption> loadNamed(const QString& name) {
    for (const LoadEntry& l : kLoadNames)
        if (name == QLatin1String(l.name)) return l.load;
    return std::nullopt;
}

bool isOptionBlockHeader(const QString& line) {
    return line.compare(QLatin1String(kOptionBlockHeader), Qt::CaseInsensitive) == 0;
}

OptionBlock readOptionBlock(const QStringList& lines) {
    OptionBlock block;
    bool ours = false;
    for (const QString& line : lines) {
        if (isOptionBlockHeader(line)) {
            ours = true;
            ++block.headers;
            continue;
        }
        // The header test comes first, so "[TERVAL]" reopens the block, while any other bracketed
        // line closes it and is kept among otherBlocks.
        if (line.startsWith(u'[') && line.endsWith(u']')) ours = false;
        if (!ours) {
            // Lines before the first header also land here, since ours starts false; empty lines
            // are dropped.
            if (!line.isEmpty()) block.otherBlocks << line;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Skips a line with no "=" (eq is -1) or one that starts with it, such as "=5".
        if (eq <= 0) continue;
        const QString key = line.first(eq).trimmed();
        if (key.isEmpty()) continue;
        block.options.push_back({key, line.sliced(eq + 1).trimmed()});
        // Kept at the same index as its option in block.options.
        block.lines << line;
    }
    return block;
}

}  // namespace terval
