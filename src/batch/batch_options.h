#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

#include "model/method_code.h"
#include "model/option_selections.h"

namespace terval {

enum class BatchFormat { Text, Csv, Json };

// A command line of terval-batch, read.
struct BatchOptions {
    MethodCode method = MethodCode::TerzaghiStrip;
    QString methodName = QStringLiteral("terzaghi-strip");
    bool waterTable = false;
    LoadOption load = LoadOption::Vertical;
    BatchFormat format = BatchFormat::Text;
    std::optional<QString> pdfPath;  // the printed report instead of the table
    std::optional<QString> scaleY;   // the step of the graph's vertical axis, with --pdf
    // The limit-state check: the combination's name and the boxes' texts as given.
    std::optional<QString> limitState;
    std::optional<QString> g1, g2, q, kh;
    std::optional<QStringList> factors;  // --factors, seven texts
    QString projectPath;
};

struct BatchHelp {};
struct BatchUsageError {
    QString reason;
};

// The options of `arguments` (the program's name not included), a request for the usage text, or
// the reason the line cannot be used.
std::variant<BatchOptions, BatchHelp, BatchUsageError> parseBatchArguments(
    const QStringList& arguments);

// The usage text, lines ended by "\n".
QString batchUsage();

}  // namespace terval
