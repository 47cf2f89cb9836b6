#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "model/method_code.h"
#include "model/option_selections.h"
#include "model/settlement_settings.h"
#include "project/layer_strength.h"

namespace terval {

enum class BatchFormat { Text, Csv, Json };

// A command line of terval-batch, read.
// The options given override those of the project file's [terval] block; without either, the
// window's start: Terzaghi strip, no water table, vertical load.
struct BatchOptions {
    std::optional<MethodCode> method;
    std::optional<bool> waterTable;
    std::optional<LoadOption> load;
    // --strength: c', phi', cu of the layers from the first; an empty field keeps the file's.
    std::optional<std::vector<LayerStrengthFields>> strength;
    BatchFormat format = BatchFormat::Text;
    std::optional<QString> pdfPath;   // the printed report instead of the table
    std::optional<QString> scaleY;    // the step of the graph's vertical axis, with --pdf
    std::optional<QString> designer;  // the engineer's name on the report, for this run
    // The limit-state check: the combination's name and the boxes' texts as given.
    std::optional<QString> limitState;
    // --condition: "drained", "undrained" or "both", the drainage conditions checked.
    std::optional<QString> condition;
    bool noLimitState = false;  // --no-limit-state: the Qamm table even when the file holds a check
    std::optional<QString> g1, g2, q, kh;
    std::optional<QStringList> factors;        // --factors, seven or nine texts
    std::optional<QString> actions;            // --actions, the table as one text
    std::optional<QString> horizontalAlong;    // "b" or "l"
    std::optional<QString> footingUnitWeight;  // γf, kN/m3
    std::optional<QString> psi2;
    // Sliding: δd's rule as the file writes it (phi, cv, k=K), φ'cv,k of each layer ("30;32"),
    // water or air at the interface.
    std::optional<QString> delta;
    std::optional<QString> criticalAngles;
    bool interfaceWater = false;
    // The settlements (--settlements) and the line's overrides of the file's inputs: the moduli
    // E, ν, Eed of the first layers, as typed (Eed may be empty).
    bool settlements = false;
    std::optional<std::vector<std::array<QString, 3>>> moduli;
    std::optional<ServicePressure> service;
    std::optional<QString> influenceRatio;
    std::optional<QString> tolerableSettlement;  // mm
    // --cell B_CM,D_CM: the footing the report's check page works out.
    std::optional<std::pair<int, int>> cellCm;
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

// The reason the load option cannot go with the method (the window does not offer it there).
std::optional<QString> loadConflict(MethodCode method, LoadOption load);

// The usage text, lines ended by "\n".
QString batchUsage();

// Every option the line takes, as the usage text lists them ("-h" before "--help").
QStringList batchOptionNames();

}  // namespace terval
