#include "batch/batch_run.h"

#include "batch/batch_options.h"
#include "batch/pdf_report.h"
#include "batch/stream_prompts.h"
#include "batch/table_output.h"
#include "common/atomic_file.h"
#include "engine/sweep.h"
#include "io/project_commands.h"
#include "io/project_options.h"
#include "present/limit_state_output.h"
#include "project/limit_state/entry_rules.h"
#include "project/limit_state/partial_factors.h"
#include "ui/main/main_form.h"
#include "ui/results/limit_state_form.h"
#include "ui/results/table_form.h"
#include "wiring/main_form_project_window.h"

namespace terval {

namespace {

// The command line's options as keys of the project file's block, which they override.
ProjectOptions overridesOf(const BatchOptions& options) {
    ProjectOptions overrides;
    if (options.method) overrides.push_back({kMethodKey, methodName(*options.method)});
    if (options.waterTable) {
        overrides.push_back({kWaterTableKey, yesNoName(*options.waterTable)});
    }
    if (options.load) overrides.push_back({kLoadKey, loadName(*options.load)});
    return overrides;
}

}  // namespace

bool batchNeedsGui(const QStringList& arguments) {
    const auto parsed = parseBatchArguments(arguments);
    const auto* options = std::get_if<BatchOptions>(&parsed);
    return options && options->pdfPath;
}

namespace {

// False when a box refused its text; the form has then written the window's message.
bool typeLimitStateBoxes(LimitStateForm& form, const BatchOptions& o) {
    const struct {
        LimitStateBox box;
        const std::optional<QString>& text;
    } given[] = {{LimitStateBox::PermanentStructural, o.g1},
                 {LimitStateBox::PermanentNonStructural, o.g2},
                 {LimitStateBox::Variable, o.q},
                 {LimitStateBox::SeismicCoefficient, o.kh}};
    for (const auto& g : given) {
        if (g.text && !form.setBoxText(g.box, *g.text)) return false;
    }
    if (o.factors) {
        const auto factors = partialFactorTable();
        for (size_t i = 0; i < factors.size(); ++i) {
            if (!form.setBoxText(factors[i].box, (*o.factors)[i])) return false;
        }
    }
    const auto all = limitStateCombinations();
    for (size_t i = 0; i < all.size(); ++i) {
        if (*o.limitState == QLatin1String(all[i].name))
            form.chooseCombination(static_cast<int>(i) + 1);
    }
    return true;
}

// The Qamm table's headers, which the check's tables take.
LimitStateTableFrame limitStateFrameOf(const ProjectState& state, const TableSize& size,
                                       const QLocale& locale) {
    TableHeaders headers = tableHeadersOf(state, size.rows, size.columns, locale);
    return {size, std::move(headers.columns), std::move(headers.rows),
            headerWidthsCm(state, size.columns - 1), headerDepthsCm(state, size.depths)};
}

}  // namespace

int runBatch(const QStringList& arguments, const QLocale& locale, std::ostream& out,
             std::ostream& err) {
    const auto parsed = parseBatchArguments(arguments);
    if (std::holds_alternative<BatchHelp>(parsed)) {
        out << batchUsage().toStdString();
        return kBatchDone;
    }
    if (const auto* error = std::get_if<BatchUsageError>(&parsed)) {
        err << "terval-batch: " << error->reason.toStdString() << '\n'
            << "Try 'terval-batch --help'.\n";
        return kBatchUsage;
    }
    const BatchOptions& options = std::get<BatchOptions>(parsed);
    // The report would replace the project it was computed from.
    if (options.pdfPath && sameFile(*options.pdfPath, options.projectPath)) {
        err << "terval-batch: --pdf names the project file itself\n"
            << "Try 'terval-batch --help'.\n";
        return kBatchUsage;
    }

    // The same steps a user takes in the window: Open, the options, Calculate, the table.
    StreamPrompts prompts(err);
    MainForm form(prompts, locale);
    MainFormProjectWindow window(form);
    if (!LoadProject(window, options.projectPath, overridesOf(options))) return kBatchRefused;
    // A box that refused its line was emptied or set to 0: the table would be computed from
    // data the file does not hold.
    if (prompts.messageCount() > 0) return kBatchRefused;
    if (options.load) {
        if (const std::optional<QString> conflict = loadConflict(form.method(), *options.load)) {
            err << "terval-batch: " << conflict->toStdString() << '\n'
                << "Try 'terval-batch --help'.\n";
            return kBatchUsage;
        }
    }
    if (!form.calculate()) return kBatchRefused;

    TableForm table(form.state(), form, locale);
    table.activate();

    // The limit-state window's steps: each box typed, then the combination chosen. A check saved
    // with the project runs as it was saved, unless the line names another or none.
    LimitStateInputs& saved = form.state().LimitState;
    if (options.noLimitState) saved.combination.clear();
    LimitStateForm limitState(form.state(), prompts, locale);
    if (options.limitState) {
        // No combination while the boxes are typed, so that only the last step computes.
        saved.combination.clear();
        if (!typeLimitStateBoxes(limitState, options)) return kBatchRefused;
    } else if (!saved.combination.empty()) {
        limitState.recompute();
    }
    const bool withCheck = !saved.combination.empty();
    // A check saved with a factor box emptied has nothing to show: the window's message, no table.
    if (withCheck && !limitState.computed()) {
        const char* why = limit_state_entry::factorsProblem(limitState.settings().factors);
        prompts.message(QString::fromUtf8(why ? why : limit_state_entry::kFactorAboveZero),
                        MessageIcon::Information);
        return kBatchRefused;
    }

    if (options.pdfPath) return writePdfReport(form, *options.pdfPath, options.scaleY, err);

    const TableSize size = computeTableSize(form.state());
    const LimitStateResult& check = limitState.result();
    const bool withActions = limitState.hasActions();
    switch (options.format) {
        case BatchFormat::Text:
            out << (withCheck
                        ? limitStateAsText(check, withActions,
                                           limitStateFrameOf(form.state(), size, locale), locale)
                        : tableAsText(table));
            break;
        case BatchFormat::Csv:
            out << (withCheck ? limitStateAsCsv(check, withActions,
                                                limitStateFrameOf(form.state(), size, locale))
                              : tableAsCsv(form.state(), size));
            break;
        case BatchFormat::Json:
            out << tableAsJson(form.state(), size, methodName(form.method()),
                               withCheck ? limitStateAsJson(limitState.combination(),
                                                            limitState.settings(), check, size)
                                         : std::string());
            break;
    }
    out.flush();
    if (!out) {
        err << "terval-batch: the table could not be written\n";
        return kBatchWriteFailed;
    }
    return kBatchDone;
}

}  // namespace terval
