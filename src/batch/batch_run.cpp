#include "batch/batch_run.h"

#include <QFile>
#include <algorithm>
#include <cmath>

#include "batch/batch_options.h"
#include "batch/pdf_report.h"
#include "batch/stream_prompts.h"
#include "common/atomic_file.h"
#include "io/project_commands.h"
#include "io/project_options.h"
#include "model/partial_factors.h"
#include "present/limit_state_output.h"
#include "present/settlement_output.h"
#include "present/table_output.h"
#include "project/limit_state/check_settings.h"
#include "project/limit_state/entry_rules.h"
#include "project/limit_state/project_check.h"
#include "project/project.h"
#include "project/project_file_access.h"
#include "project/project_texts.h"
#include "project/settlement/entry_rules.h"
#include "project/sweep/state_inputs.h"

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

std::optional<QStringList> batchArgumentsOf(const QList<QByteArray>& arguments, std::ostream& err) {
    QStringList texts;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString text = QFile::decodeName(arguments[i]);
        if (QFile::encodeName(text) != arguments[i]) {
            err << "terval-batch: argument " << i + 1 << " is not valid UTF-8 text\n"
                << "Try 'terval-batch --help'.\n";
            return std::nullopt;
        }
        texts << text;
    }
    return texts;
}

bool batchNeedsGui(const QStringList& arguments) {
    const auto parsed = parseBatchArguments(arguments);
    const auto* options = std::get_if<BatchOptions>(&parsed);
    return options && options->pdfPath;
}

namespace {

// The check's inputs the line gives, each through the box's entry rule, and its combination when
// the line names one; false when one refused its text (the project has then written the box's
// message).
bool applyLimitStateOptions(Project& project, const BatchOptions& o) {
    if (o.actions && !project.setLimitStateActionsText(*o.actions)) return false;
    const struct {
        ActionRow row;
        const std::optional<QString>& text;
    } verticals[] = {{ActionRow::PermanentStructural, o.g1},
                     {ActionRow::PermanentNonStructural, o.g2},
                     {ActionRow::Variable, o.q}};
    for (const auto& g : verticals) {
        if (g.text && !project.setLimitStateAction({g.row, ActionComponent::Vertical}, *g.text))
            return false;
    }
    const struct {
        LimitStateBox box;
        const std::optional<QString>& text;
    } given[] = {{LimitStateBox::SeismicCoefficient, o.kh},
                 {LimitStateBox::Psi2, o.psi2},
                 {LimitStateBox::FootingUnitWeight, o.footingUnitWeight}};
    for (const auto& g : given) {
        if (g.text && !project.setLimitStateText(g.box, *g.text)) return false;
    }
    if (o.horizontalAlong)
        project.chooseHorizontalAlong(*o.horizontalAlong == u"l" ? HorizontalAlong::L
                                                                 : HorizontalAlong::B);
    if (o.delta && !project.setFrictionText(*o.delta)) return false;
    if (o.criticalAngles && !project.setCriticalAnglesText(*o.criticalAngles)) return false;
    if (o.interfaceWater) project.chooseInterfaceWater(true);
    if (o.factors) {
        // The line's factors come in the table's order: the seven listed, then γG2,fav and γR,h.
        qsizetype i = 0;
        for (const auto& factor :
             partialFactorTable().first(static_cast<size_t>(o.factors->size()))) {
            if (!project.setLimitStateText(factor.box, (*o.factors)[i++])) return false;
        }
    }
    if (o.limitState) project.chooseCombination(o.limitState->toStdString());
    return true;
}

// The settlement inputs the line gives, each through the settlement window's rule; false when one
// refused its text (the project has then written the box's message).
bool applySettlementOptions(Project& project, const BatchOptions& o, UserPrompts& prompts) {
    if (o.moduli) {
        constexpr SettlementLayerBox boxes[] = {
            SettlementLayerBox::Young, SettlementLayerBox::Poisson, SettlementLayerBox::Oedometric};
        for (size_t layer = 0; layer < o.moduli->size(); ++layer) {
            for (size_t i = 0; i < std::size(boxes); ++i) {
                const QString& text = (*o.moduli)[layer][i];
                // The message names the layer and the box, as the settlement window's does.
                if (const char* message =
                        settlement_entry::checkLayerText(boxes[i], text.toStdString()).message) {
                    prompts.message(settlementLayerBoxHead(static_cast<int>(layer), boxes[i]) +
                                        QString::fromUtf8(message),
                                    MessageIcon::Information);
                    return false;
                }
                if (!project.setSettlementLayerText(static_cast<int>(layer), boxes[i], text))
                    return false;
            }
        }
    }
    if (o.service) project.chooseServicePressure(*o.service);
    if (o.influenceRatio && !project.setSettlementInfluenceRatioText(*o.influenceRatio))
        return false;
    if (o.tolerableSettlement && !project.setSettlementTolerableText(*o.tolerableSettlement))
        return false;
    return true;
}

// The footing of --cell among the table's columns and rows, by their headers in cm.
bool chooseCellCm(Project& project, std::pair<int, int> cellCm, UserPrompts& prompts) {
    const LimitStateResult* check = project.limitStateResult();
    const std::vector<float> widths =
        check ? check->extent.widthHeadersCm(check->widths) : std::vector<float>{};
    const std::vector<float> depths =
        check ? check->extent.depthHeadersCm(check->depths) : std::vector<float>{};
    const std::optional<int> k = headerPlaceOfCm(widths, cellCm.first);
    const std::optional<int> n = headerPlaceOfCm(depths, cellCm.second);
    if (!k || !n) {
        // Only what is missing.
        QStringList missing;
        if (!k) missing << QStringLiteral("la colonna B = %1 cm").arg(cellCm.first);
        if (!n) missing << QStringLiteral("la riga D = %1 cm").arg(cellCm.second);
        prompts.message(
            QStringLiteral("--cell: la tabella non ha ") + missing.join(QStringLiteral(" e ")),
            MessageIcon::Information);
        return false;
    }
    project.chooseWorkedCell(std::pair{*k, *n});
    return true;
}

// The row E counts in the seismic combination only (the window hides it elsewhere): given with
// another, it is said to be left out rather than dropped without a word.
void noteIgnoredSeismicRow(const LimitStateInputs& inputs, std::ostream& err) {
    const std::optional<LimitStateCombination> chosen = chosenCombination(inputs);
    if (!chosen || combinationInfoOf(*chosen).seismic) return;
    const CharacteristicActions actions = characteristicActionsOf(inputs);
    for (int c = 0; c < kActionComponents; ++c) {
        if (actions[ActionRow::Seismic][static_cast<ActionComponent>(c)] != 0) {
            err << "terval-batch: the row e of the actions (seismic) applies only to "
                   "ntc2018-seismic: left out of "
                << inputs.combination << '\n';
            return;
        }
    }
}

}  // namespace

int runBatch(const QStringList& arguments, const QLocale& locale, std::ostream& out,
             std::ostream& err, const DesignerData& designer) {
    const auto parsed = parseBatchArguments(arguments);
    if (std::holds_alternative<BatchHelp>(parsed)) {
        out << batchUsage().toStdString();
        out.flush();
        if (!out) {
            err << "terval-batch: the help could not be written\n";
            return kBatchWriteFailed;
        }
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

    // The project as Open reads it, with the line's options; then Calculate, and the check.
    StreamPrompts prompts(err);
    Project project(prompts, locale);
    ProjectFileAccess access(project);
    if (!LoadProject(access, options.projectPath, overridesOf(options))) return kBatchRefused;
    // A box that refused its line was emptied or set to 0: the table would be computed from
    // data the file does not hold.
    if (prompts.messageCount() > 0) return kBatchRefused;
    if (options.load) {
        if (const std::optional<QString> conflict = loadConflict(project.method(), *options.load)) {
            err << "terval-batch: " << conflict->toStdString() << '\n'
                << "Try 'terval-batch --help'.\n";
            return kBatchUsage;
        }
    }

    // A check saved with the project runs with Calculate as it was saved, unless the line names
    // another or none; the line's combination is chosen after its values, so that the check
    // runs once.
    // The line's strength goes in over the file's, through the boxes' rules.
    if (options.strength) {
        const size_t layers = static_cast<size_t>(project.state().LayerCount);
        if (options.strength->size() > layers) {
            err << "terval-batch: --strength gives " << options.strength->size()
                << " layers, the project has " << layers << '\n'
                << "Try 'terval-batch --help'.\n";
            return kBatchUsage;
        }
        if (!project.setLayerStrength(*options.strength)) return kBatchRefused;
    }
    LimitStateInputs& saved = project.state().LimitState;
    if (options.noLimitState || options.limitState) saved.combination.clear();
    // The settlements' inputs, and without --limit-state the check's actions they may take, go
    // in before Calculate, which then runs the settlements once.
    if (options.settlements) {
        const size_t layers = static_cast<size_t>(project.state().LayerCount);
        if (options.moduli && options.moduli->size() > layers) {
            err << "terval-batch: --moduli gives " << options.moduli->size()
                << " layers, the project has " << layers << '\n'
                << "Try 'terval-batch --help'.\n";
            return kBatchUsage;
        }
        if (!applySettlementOptions(project, options, prompts)) return kBatchRefused;
        if (!options.limitState && !applyLimitStateOptions(project, options)) return kBatchRefused;
    }
    if (options.condition) project.chooseCheckCondition(options.condition->toStdString());
    if (!project.calculate()) return kBatchRefused;
    if (options.limitState && !applyLimitStateOptions(project, options)) return kBatchRefused;
    const bool withCheck = !saved.combination.empty();
    if (options.condition && !withCheck) {
        err << "terval-batch: --condition applies only to a limit-state check\n"
            << "Try 'terval-batch --help'.\n";
        return kBatchUsage;
    }
    // A check saved with a factor box emptied has nothing to show: the window's message, no table.
    if (withCheck && !project.limitStateResult()) {
        const char* why = project.limitStateRefusal();
        prompts.message(QString::fromUtf8(why ? why : limit_state_entry::kFactorAboveZero),
                        MessageIcon::Information);
        return kBatchRefused;
    }
    // A check without a single value would print empty tables: refused as the Qamm table is.
    if (withCheck && !limitStateHasValue(*project.limitStateResult(), hasActions(saved))) {
        prompts.message(QString::fromUtf8(project_texts::kNoValue), MessageIcon::Information);
        return kBatchRefused;
    }

    // Settlements that cannot run (a modulus not given, ...): the settlement window's message.
    const SettlementResult* settlements =
        options.settlements ? project.settlementResult() : nullptr;
    if (options.settlements && !settlements) {
        const char* why = project.settlementRefusal();
        prompts.message(settlementRefusalText(why ? why : project_texts::kNoValue,
                                              project.settlementRefusalPlace()),
                        MessageIcon::Information);
        return kBatchRefused;
    }

    // A footing to work out needs a check that works it out.
    if (options.cellCm && !withCheck) {
        err << "terval-batch: --cell applies only to a limit-state check (--limit-state, or one "
               "saved in the file)\n"
            << "Try 'terval-batch --help'.\n";
        return kBatchUsage;
    }
    if (withCheck) {
        noteIgnoredSeismicRow(saved, err);
        // The same numbers read as kN/m on the strip: said where the user reads the outputs.
        if (hasActions(saved) && actionsPerMetre(project.method()))
            err << "terval-batch: terzaghi-strip reads the actions per metre of footing (kN/m, "
                   "kNm/m; M_L not used)\n";
    }
    if (options.cellCm && withCheck && !chooseCellCm(project, *options.cellCm, prompts))
        return kBatchRefused;
    if (options.pdfPath) {
        DesignerData signer = designer;
        if (options.designer) signer.engineer = options.designer->simplified().toStdString();
        return writePdfReport(project, *options.pdfPath, options.scaleY, signer, err);
    }

    const ProjectState& state = project.state();
    // Every table is written over the extent of the Calculate that made it.
    const LimitStateTableFrame frame = gridFrameOf(project.tableExtent(), locale);
    switch (options.format) {
        case BatchFormat::Text:
            if (settlements) {
                out << settlementsAsText(*settlements, frame, locale);
                break;
            }
            out << (withCheck ? limitStateAsText(*project.limitStateResult(), hasActions(saved),
                                                 frame, locale)
                              : tableAsText(QammTable(state, locale)));
            break;
        case BatchFormat::Csv:
            if (settlements) {
                out << settlementsAsCsv(*settlements, frame);
                break;
            }
            out << (withCheck
                        ? limitStateAsCsv(*project.limitStateResult(), hasActions(saved), frame)
                        : tableAsCsv(state.Result));
            break;
        case BatchFormat::Json: {
            // The check's member, then the settlements', after the table's.
            std::string members =
                withCheck ? limitStateAsJson(chosenCombination(saved), limitStateSettingsOf(saved),
                                             *project.limitStateResult())
                          : std::string();
            if (settlements) {
                if (!members.empty()) members += ",\n";
                members += settlementsAsJson(*project.settlementSettings(), state.LayerCount,
                                             *settlements);
            }
            out << tableAsJson(state, methodName(project.method()), members);
            break;
        }
    }
    out.flush();
    if (!out) {
        err << "terval-batch: the table could not be written\n";
        return kBatchWriteFailed;
    }
    return kBatchDone;
}

}  // namespace terval
