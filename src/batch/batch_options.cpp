/*
 * Reads the terval-batch command line into a BatchOptions, returns a request for the usage text,
 * or returns the reason the line is refused. The table kBatchOptions pairs each option of the
 * registry with a handler and its usage lines. parseBatchArguments looks up each argument in that
 * table and lets the handler fill a ReadLine. Once every argument is read, it cross-checks the
 * options that only make sense together: pdf, limit-state, settlement and load with method. The
 * usage text and the list of option names are built from the same table, so both follow its order.
 */
#include "batch/batch_options.h"

#include <QStringList>
#include <array>
#include <utility>

#include "io/project_options.h"
#include "model/limit_state_combinations.h"
#include "model/limit_state_runs.h"
#include "model/method_table.h"
#include "model/project_inputs.h"

namespace terval {

namespace {

// Meyerhof and Brinch Hansen offer one inclined case, the window's Option5.
std::optional<LoadOption> batchLoadNamed(const QString& name) {
    // "inclined" is matched here, before loadNamed, so the batch line accepts it as the L-side
    // case. Every other name goes to loadNamed unchanged.
    if (name == u"inclined") return LoadOption::InclinedL;
    return loadNamed(name);
}

// Only these exact lowercase names are known. Anything else yields nothing, which readFormat turns
// into "unknown format".
std::optional<BatchFormat> formatNamed(const QString& name) {
    if (name == u"text") return BatchFormat::Text;
    if (name == u"csv") return BatchFormat::Csv;
    if (name == u"json") return BatchFormat::Json;
    return std::nullopt;
}

}  // namespace

namespace {

// The names of the methods that offer `load`, as "a, b and c", in the table's order.
QString methodsOffering(LoadOption load) {
    QStringList names;
    for (const MethodRow& row : kMethods) {
        if (offersLoad(row, load)) names << QString::fromLatin1(row.name);
    }
    // With no offering method this returns the empty string, and with one it returns that name
    // alone, so no " and " is added.
    if (names.size() < 2) return names.join(QString());
    // For four names a, b, c, d the last is taken off, the rest are joined as "a, b, c", and the
    // result is "a, b, c and d", with no comma before "and".
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

}  // namespace

// The window offers a load option only where the method's load section shows it.
std::optional<QString> loadConflict(MethodCode method, LoadOption load) {
    // A load the method's row offers gives no conflict. Otherwise the message depends on whether
    // the method offers the L-side inclined case at all.
    const MethodRow& row = methodRow(method);
    if (offersLoad(row, load)) return std::nullopt;
    // A method without the L-side case offers no inclined load, so the message lists the methods
    // taking --load inclined. This holds even when inclined-b was asked for.
    if (!row.inclinedLoadL) {
        return QStringLiteral("--load applies only to ") + methodsOffering(LoadOption::InclinedL);
    }
    // This is reached only when the method offers the L side but not the asked load, so the
    // message names the methods offering the B-side case.
    return QStringLiteral("--load inclined-b applies only to ") +
           methodsOffering(LoadOption::InclinedB);
}

namespace {

// The actions, kh and the factors belong to a limit-state check, each to the combinations whose
// window shows its boxes.
std::optional<QString> limitStateConflict(const BatchOptions& o) {
    // True when any action text was given, one row at a time or as the whole table.
    const bool actions = o.g1 || o.g2 || o.q || o.actions;
    // The --cell rules come first, so a --cell without --pdf is reported before any limit-state
    // conflict.
    if (o.cellCm && !o.pdfPath) return QStringLiteral("--cell applies only to --pdf");
    if (o.cellCm && o.noLimitState)
        return QStringLiteral("--cell applies only to a limit-state check");
    // Without --limit-state on the line, only options that the settlements can also use may pass,
    // and then only with --settlements.
    if (!o.limitState) {
        // The settlements under the service actions take the check's actions and unit weight.
        if (o.kh || o.factors || o.horizontalAlong || o.psi2) {
            return QStringLiteral(
                "--kh, --psi2, --factors and --horizontal-along apply only to --limit-state");
        }
        if (o.delta || o.criticalAngles || o.interfaceWater) {
            return QStringLiteral(
                "--delta, --phi-cv and --interface-water apply only to --limit-state");
        }
        // Actions and the footing's unit weight are accepted without a check only when
        // --settlements asks for the settlements.
        if ((actions || o.footingUnitWeight) && !o.settlements) {
            return QStringLiteral(
                "--actions, --g1, --g2, --q and --footing-unit-weight apply only to "
                "--limit-state or --settlements");
        }
        return std::nullopt;
    }
    // The dereference relies on readCombination, which stores limitState only after
    // combinationByName has accepted the name.
    const LimitStateCombination chosen = *combinationByName(o.limitState->toStdString());
    // With --condition, NTC 2018 runs its seismic combination beside the static one.
    const bool seismic = combinationInfoOf(chosen).seismic ||
                         (o.condition && seismicCompanionOf(chosen).has_value());
    const CombinationInfo& info = combinationInfoOf(chosen);
    if (o.kh && !seismic) {
        return QStringLiteral("--kh applies only to --limit-state ntc2018-seismic");
    }
    if (o.psi2 && !seismic) {
        return QStringLiteral("--psi2 applies only to --limit-state ntc2018-seismic");
    }
    // The factors and the user-typed combination require each other. The next test catches the
    // reverse case, a custom combination without --factors.
    if (o.factors && !info.userTyped) {
        return QStringLiteral("--factors applies only to --limit-state custom");
    }
    if (!o.factors && info.userTyped) {
        return QStringLiteral("--limit-state custom needs --factors");
    }
    return std::nullopt;
}

// The settlements' overrides belong to --settlements.
std::optional<QString> settlementConflict(const BatchOptions& o) {
    // With --settlements every override here is allowed, and each is checked later by the
    // settlement window's rules.
    if (o.settlements) return std::nullopt;
    if (o.moduli || o.service || o.influenceRatio || o.tolerableSettlement) {
        return QStringLiteral(
            "--moduli, --service, --influence-ratio and --tolerable-settlement apply only to "
            "--settlements");
    }
    return std::nullopt;
}

// "30,0.3,40;12,0.5,9": E, ν and Eed of each layer from the first, ';' between layers, Eed
// possibly empty or left out. The texts are read by the settlement window's rules later.
std::optional<std::vector<std::array<QString, 3>>> moduliNamed(const QString& value) {
    // For "30,0.3,40;12,0.5" this gives two layers, {30, 0.3, 40} and {12, 0.5, empty}. More
    // layers than kMaxLayers are refused.
    const QStringList layers = value.split(u';');
    if (layers.size() > kMaxLayers) return std::nullopt;
    std::vector<std::array<QString, 3>> moduli;
    for (const QString& layer : layers) {
        const QStringList parts = layer.split(u',');
        // A trailing ';' gives an empty layer with one part, and this refuses it. "12,0.5," has
        // three parts with an empty Eed, which is allowed.
        if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
        std::array<QString, 3> texts;
        // When only two parts are given, the third text stays a default empty QString, the same as
        // an Eed typed empty.
        for (qsizetype i = 0; i < parts.size(); ++i) texts[i] = parts[i].trimmed();
        // E and ν must be present. Only Eed may be empty.
        if (texts[0].isEmpty() || texts[1].isEmpty()) return std::nullopt;
        moduli.push_back(texts);
    }
    return moduli;
}

// "150,50": two whole numbers of cm, as the table's headers show them.
std::optional<std::pair<int, int>> cellNamed(const QString& value) {
    // "150, 50" gives (150, 50) because each part is trimmed. "150", "1.5,50" and "-10,50" are
    // refused. Zero passes this check.
    const QStringList parts = value.split(u',');
    if (parts.size() != 2) return std::nullopt;
    bool bOk = false, dOk = false;
    const int b = parts[0].trimmed().toInt(&bOk);
    const int d = parts[1].trimmed().toInt(&dOk);
    if (!bOk || !dOk || b < 0 || d < 0) return std::nullopt;
    return std::pair{b, d};
}

}  // namespace

namespace {

// A command line as it is read: the options and what only the reading needs.
struct ReadLine {
    // The options being filled. A handler called again for the same option overwrites its earlier
    // value, so the last occurrence wins.
    BatchOptions options;
    // Set only by an explicit --format, because the default Text cannot show whether --format was
    // given. The --pdf conflict needs to know this.
    bool formatGiven = false;
    // Set by --help. The reading loop stops as soon as it sees this.
    bool help = false;
};

// Takes an option's value (empty for a switch) into the line; the reason it cannot, or nothing.
using OptionHandler = std::optional<QString> (*)(ReadLine&, const QString& value);

// An option whose text the run reads by the window's rules.
template <std::optional<QString> BatchOptions::*Text>
std::optional<QString> keepText(ReadLine& line, const QString& value) {
    line.options.*Text = value;
    return std::nullopt;
}

std::optional<QString> readMethod(ReadLine& line, const QString& value) {
    // An unknown name refuses the whole line here, before any project file is read.
    const std::optional<MethodCode> method = methodNamed(value);
    if (!method) return QStringLiteral("unknown method ") + value;
    line.options.method = *method;
    return std::nullopt;
}

std::optional<QString> readLoad(ReadLine& line, const QString& value) {
    const std::optional<LoadOption> load = batchLoadNamed(value);
    if (!load) return QStringLiteral("unknown load ") + value;
    line.options.load = *load;
    return std::nullopt;
}

std::optional<QString> readFormat(ReadLine& line, const QString& value) {
    const std::optional<BatchFormat> format = formatNamed(value);
    if (!format) return QStringLiteral("unknown format ") + value;
    line.options.format = *format;
    // Recorded so that --format together with --pdf is refused after reading, whichever order they
    // came in.
    line.formatGiven = true;
    return std::nullopt;
}

std::optional<QString> readPdf(ReadLine& line, const QString& value) {
    // "--pdf=" reaches here with an empty value and is refused. Without this, an empty path would
    // count as a requested report.
    if (value.isEmpty()) return QStringLiteral("--pdf needs a file");
    line.options.pdfPath = value;
    return std::nullopt;
}

std::optional<QString> readCombination(ReadLine& line, const QString& value) {
    if (!combinationByName(value.toStdString()))
        return QStringLiteral("unknown limit-state combination ") + value;
    // The name is kept as typed. The run turns it back into a combination when it chooses the
    // check.
    line.options.limitState = value;
    return std::nullopt;
}

std::optional<QString> readCondition(ReadLine& line, const QString& value) {
    // The name is only checked here. It is stored as text and chosen on the project at run time.
    if (!conditionByName(value.toStdString()))
        return QStringLiteral("--condition takes drained, undrained or both");
    line.options.condition = value;
    return std::nullopt;
}

std::optional<QString> readAlong(ReadLine& line, const QString& value) {
    // Only lowercase "b" or "l" is accepted. The run maps "l" to the L side and anything else to
    // the B side.
    if (value != u"b" && value != u"l") return QStringLiteral("--horizontal-along takes b or l");
    line.options.horizontalAlong = value;
    return std::nullopt;
}

// The seven of the file's factor list, then optionally gG2fav and gRh.
std::optional<QString> readFactors(ReadLine& line, const QString& value) {
    // "1,1,1,1,1,1,1" gives seven texts. The parts are not trimmed or read as numbers here. The
    // run passes each one to its factor box, in the table's order.
    line.options.factors = value.split(u',');
    if (line.options.factors->size() != 7 && line.options.factors->size() != 9)
        return QStringLiteral("--factors needs seven or nine values");
    return std::nullopt;
}

std::optional<QString> readCell(ReadLine& line, const QString& value) {
    // The parsed cell is stored before the test. On refusal the whole line is refused, so the
    // empty value is never used.
    line.options.cellCm = cellNamed(value);
    if (!line.options.cellCm)
        return QStringLiteral("--cell takes the width and the depth in cm: B_CM,D_CM");
    return std::nullopt;
}

std::optional<QString> readModuli(ReadLine& line, const QString& value) {
    line.options.moduli = moduliNamed(value);
    if (!line.options.moduli) {
        return QStringLiteral(
            "--moduli takes E,nu,Eed of each layer (Eed may be empty), layers separated by ';'");
    }
    return std::nullopt;
}

std::optional<QString> readStrength(ReadLine& line, const QString& value) {
    // parseLayerStrength does all the reading. An empty result means the value is malformed, and
    // the layer count is compared with the project only at run time.
    line.options.strength = parseLayerStrength(value.toStdString());
    if (!line.options.strength) {
        return QStringLiteral(
            "--strength takes c',phi',cu of each layer (t/m2, degrees, point for decimals; a "
            "field may be empty), layers separated by ';'");
    }
    return std::nullopt;
}

std::optional<QString> readService(ReadLine& line, const QString& value) {
    // Any name that servicePressureByName does not know leaves this empty and is refused.
    line.options.service = servicePressureByName(value.toStdString());
    if (!line.options.service) return QStringLiteral("--service takes qamm or actions");
    return std::nullopt;
}

// --water-table and --no-water-table share this handler with opposite values, so whichever comes
// last on the line decides.
template <bool Present>
std::optional<QString> setWaterTable(ReadLine& line, const QString&) {
    line.options.waterTable = Present;
    return std::nullopt;
}

// A switch can only set its flag. Repeating it changes nothing.
template <bool BatchOptions::*Flag>
std::optional<QString> setFlag(ReadLine& line, const QString&) {
    line.options.*Flag = true;
    return std::nullopt;
}

// Only the flag is set here. parseBatchArguments then returns the help request at once.
std::optional<QString> askHelp(ReadLine& line, const QString&) {
    line.help = true;
    return std::nullopt;
}

// Each option of the registry (model/project_inputs.h) and its handler, in the order the usage
// text shows them, each with its lines there (--g2 and --q share --g1's).
struct BatchOption {
    // The registry's row for this option, which gives its long and short names and whether it
    // takes a value.
    Input input;
    // Called with the option's value, or with an empty text for a switch.
    OptionHandler handler;
    // Appended to the usage text as is. It is empty for --g2 and --q, whose lines are shared with
    // --g1.
    const char* usage;
};

using O = BatchOptions;

// The order here is the order of the usage text and of batchOptionNames. batchOptionNamed returns
// the first row whose name matches.
constexpr BatchOption kBatchOptions[] = {
    {Input::Method, readMethod,
     "  --method NAME   terzaghi-strip, terzaghi-square, terzaghi-circular,\n"
     "                  meyerhof, brinch-hansen, vesic, ec7-annex-d\n"},
    {Input::WaterTable, setWaterTable<true>,
     "  --water-table   water table present, at the depth the file holds\n"},
    {Input::NoWaterTable, setWaterTable<false>, "  --no-water-table  water table absent\n"},
    {Input::Load, readLoad,
     "  --load KIND     vertical; inclined or inclined-l (horizontal\n"
     "                  component parallel to L: meyerhof, brinch-hansen, vesic,\n"
     "                  ec7-annex-d); inclined-b (parallel to B: vesic, ec7-annex-d)\n"},
    {Input::LayerStrength, readStrength,
     "  --strength C',PHI',CU;...  c' (t/m2), phi' (degrees) and cu (t/m2) of the\n"
     "                  layers from the first, ';' between layers, point for\n"
     "                  decimals; an empty field keeps the file's. The drained check\n"
     "                  reads c' and phi', the undrained one cu\n"},
    {Input::Format, readFormat,
     "  --format KIND   text (default, the table as the window shows it), csv, json\n"},
    {Input::Pdf, readPdf,
     "  --pdf FILE      the printed report as a PDF file instead of the table (not\n"
     "                  the project file; FILE is replaced only once complete)\n"},
    {Input::ScaleY, keepText<&O::scaleY>,
     "  --scale-y STEP  step of the graph's vertical axis in the report (t/m2, point\n"
     "                  for decimals), or auto (default): the smallest step whose\n"
     "                  labels stand apart; a step that would crowd them widens\n"},
    {Input::Designer, keepText<&O::designer>,
     "  --designer NAME  the engineer's name on the report for this run, in place of\n"
     "                  the one in \"Dati del progettista\"\n"},
    {Input::Combination, readCombination,
     "  --limit-state NAME  the ultimate limit-state check of the table with a\n"
     "                  combination of partial factors: ntc2018, ntc2018-seismic,\n"
     "                  ec7-da1 (both combinations, the governing one per cell),\n"
     "                  ec7-da1-1, ec7-da1-2, ec7-da2, ec7-da3, custom; writes the\n"
     "                  qRd table (kPa), and with --pdf adds the report's check pages\n"},
    {Input::Condition, readCondition,
     "  --condition drained|undrained|both  the drainage conditions checked: long\n"
     "                  term (c', phi', effective overburden), short term (cu with\n"
     "                  phi = 0, total overburden) or both, each cell governed by\n"
     "                  the worse; with a seismic kh or row e, ntc2018 also runs\n"
     "                  ntc2018-seismic (default the file's, else the table's\n"
     "                  drainage alone, as before)\n"},
    {Input::Actions, keepText<&O::actions>,
     "  --actions ROWS  characteristic actions at the centre of the base, rows\n"
     "                  separated by ';', each NAME=N,H,MB,ML (kN, kNm; per metre\n"
     "                  for terzaghi-strip) with NAME g1, g2, q or e (seismic); a\n"
     "                  missing row or number is 0: \"g1=800,100,0,0;q=450,50\"\n"},
    {Input::ActionG1, keepText<&O::g1>,
     "  --g1 KN, --g2 KN, --q KN  N of the rows g1, g2, q (point for decimals;\n"
     "                  default the file's, else 0): the utilisation follows the\n"
     "                  qRd table\n"},
    {Input::ActionG2, keepText<&O::g2>, ""},
    {Input::ActionQ, keepText<&O::q>, ""},
    {Input::HorizontalAlong, readAlong,
     "  --horizontal-along b|l  the side the horizontal actions are parallel to\n"},
    {Input::BaseFriction, keepText<&O::delta>,
     "  --delta phi|cv|k=K  the base's friction angle for sliding: phi'd (default),\n"
     "                  phi'cv,d (--phi-cv; cast in place, EN 1997-1 6.5.3(10)) or\n"
     "                  K phi'd with 0 < K <= 1 (k=0.667 for a precast base)\n"},
    {Input::CriticalAngles, keepText<&O::criticalAngles>,
     "  --phi-cv PHI;...  phi'cv of the layers from the first, degrees, 0 to 90\n"
     "                  (an empty field leaves that layer without one)\n"},
    {Input::InterfaceWater, setFlag<&O::interfaceWater>,
     "  --interface-water  water or air can reach the base: undrained Rh,d <= 0.4 Vd\n"},
    {Input::FootingUnitWeight, keepText<&O::footingUnitWeight>,
     "  --footing-unit-weight KN_M3  unit weight of footing and backfill (default\n"
     "                  20, also when empty)\n"},
    {Input::SeismicCoefficient, keepText<&O::kh>,
     "  --kh K          horizontal seismic coefficient, 0 <= K < 1 (ntc2018-seismic)\n"},
    {Input::Psi2, keepText<&O::psi2>,
     "  --psi2 P        psi2 of the variable action, 0 to 1 (ntc2018-seismic; default\n"
     "                  0.3, also when empty); the row e of --actions counts only\n"
     "                  in ntc2018-seismic (elsewhere a note on standard error)\n"},
    {Input::Factors, readFactors,
     "  --factors gG1,gG2,gQ,gphi,gc,gcu,gR[,gG2fav,gRh]  the factors of custom,\n"
     "                  each > 0: seven, or nine with gG2fav and gRh (else the\n"
     "                  file's, or 1)\n"},
    {Input::WorkedCell, readCell,
     "  --cell B_CM,D_CM  the footing the report's check page works out (--pdf\n"
     "                  with a check; default the one saved in the file, else the\n"
     "                  smallest passing width at the smallest depth)\n"},
    {Input::NoLimitState, setFlag<&O::noLimitState>,
     "  --no-limit-state  the Qamm table even when the file holds a check\n"},
    {Input::Settlements, setFlag<&O::settlements>,
     "  --settlements   the settlements (SLE) of the table with the file's inputs:\n"
     "                  text and csv write s_oed, s_el (mm), k (kN/m3) and the\n"
     "                  allowable pressure limited by the settlement (kPa) instead\n"
     "                  of the table, json adds a \"settlements\" member\n"},
    {Input::SettlementLayer, readModuli,
     "  --moduli E,NU,EED;...  E (MPa), nu and Eed (MPa) of the layers from the\n"
     "                  first, ';' between layers; Eed may be empty (from E and nu)\n"},
    {Input::SettlementPressure, readService,
     "  --service qamm|actions  the pressure each cell settles under: its Qamm, or\n"
     "                  the check's actions (--actions, --g1, --g2, --q or the\n"
     "                  file's) with the footing's weight (--footing-unit-weight)\n"},
    {Input::InfluenceRatio, keepText<&O::influenceRatio>,
     "  --influence-ratio R  where the settling zone ends, 0 < R <= 1 (default 0.2)\n"},
    {Input::TolerableSettlement, keepText<&O::tolerableSettlement>,
     "  --tolerable-settlement MM  the tolerable settlement s_amm (default 25)\n"},
    {Input::Help, askHelp, "  -h, --help      this text\n"},
};

// Every option of the registry has one handler here, and every handler an option there: an
// option added to either alone does not compile.
constexpr bool eachOptionHandledOnce() {
    // A registry row with an option name needs exactly one handler here. A row without one, such
    // as an input that is not on the command line, must have none.
    for (const InputRow& row : kInputs) {
        int handlers = 0;
        for (const BatchOption& option : kBatchOptions)
            if (option.input == row.input) ++handlers;
        if (handlers != (row.option ? 1 : 0)) return false;
    }
    // The table is sized by its rows, so no row is left without a handler. (A handler's address
    // is no constant under the sanitizers: it is not compared here.)
    return true;
}
// Runs at compile time, so an entry missing from either table stops the build instead of failing
// when the line is read.
static_assert(eachOptionHandledOnce(), "an option of kInputs without its handler, or the reverse");

// Ends the options: what follows is the file's name, even when it starts with '-'.
const QLatin1String kEndOfOptions("--");

// The option named `name` ("--kh" or "-h") that takes a value or that does not.
const BatchOption* batchOptionNamed(const QString& name, bool takesValue) {
    // An option is found only when its registry row agrees on taking a value. A valued option
    // therefore cannot be matched as a switch, and the reverse holds too.
    for (const BatchOption& option : kBatchOptions) {
        const InputRow& row = inputRow(option.input);
        if ((row.value != nullptr) != takesValue) continue;
        // Both the long name and, where the row has one, the short name match.
        if (name == QLatin1String(row.option) ||
            (row.shortOption && name == QLatin1String(row.shortOption)))
            return &option;
    }
    return nullptr;
}

}  // namespace

std::variant<BatchOptions, BatchHelp, BatchUsageError> parseBatchArguments(
    const QStringList& arguments) {
    ReadLine line;
    std::optional<QString> file;
    bool optionsEnded = false;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString arg = arguments[i];
        // An argument that does not start with '-', a lone "-", or any argument after "--" names
        // the project file. A second such argument refuses the line.
        if (optionsEnded || !arg.startsWith(u'-') || arg == u"-") {
            if (file) return BatchUsageError{QStringLiteral("only one project file may be given")};
            file = arg;
            continue;
        }
        // Only the first "--" ends the options. Any later "--" is taken as the project file's
        // name.
        if (arg == kEndOfOptions) {
            optionsEnded = true;
            continue;
        }
        // A switch is named whole; an option with a value as "--name value" or "--name=value".
        const BatchOption* option = batchOptionNamed(arg, false);
        std::optional<QString> value;
        if (!option) {
            // "--kh=0.1" gives the value "0.1" and the name "--kh". A switch written as
            // "--settlements=x" is then looked up among the valued options and refused as unknown.
            if (const qsizetype eq = arg.indexOf(u'='); eq > 0) {
                value = arg.mid(eq + 1);
                arg.truncate(eq);
            }
            option = batchOptionNamed(arg, true);
            if (!option) return BatchUsageError{QStringLiteral("unknown option ") + arg};
            // Without '=', the next argument is the value even if it starts with '-', so
            // "--designer -x" gives the name "-x".
            if (!value) {
                if (i + 1 >= arguments.size()) {
                    return BatchUsageError{arg + QStringLiteral(" needs a value")};
                }
                value = arguments[++i];
            }
        }
        // A switch's handler receives an empty text. The first refusal ends the reading, and later
        // arguments are left unread.
        if (const std::optional<QString> refused = option->handler(line, value.value_or(QString())))
            return BatchUsageError{*refused};
        // Help wins only if it comes before any refused argument. "--help --bogus" gives the usage
        // text, but "--bogus --help" gives an error.
        if (line.help) return BatchHelp{};
    }

    BatchOptions& options = line.options;
    // A file given as an empty argument is refused here, just as a missing one is.
    if (!file || file->isEmpty()) return BatchUsageError{QStringLiteral("no project file given")};
    options.projectPath = *file;
    // The cross-checks run only once the whole line is read, so each one is independent of the
    // order of the options.
    if (options.pdfPath && line.formatGiven) {
        return BatchUsageError{QStringLiteral("--format and --pdf exclude each other")};
    }
    if (options.scaleY && !options.pdfPath) {
        return BatchUsageError{QStringLiteral("--scale-y applies only to --pdf")};
    }
    if (options.designer && !options.pdfPath) {
        return BatchUsageError{QStringLiteral("--designer applies only to --pdf")};
    }
    // Both together would both ask for a check and forbid one.
    if (options.noLimitState && options.limitState) {
        return BatchUsageError{
            QStringLiteral("--limit-state and --no-limit-state exclude each other")};
    }
    // The limit-state conflicts are reported before the settlement ones, so when both apply the
    // user sees the limit-state message.
    if (const std::optional<QString> conflict = limitStateConflict(options)) {
        return BatchUsageError{*conflict};
    }
    if (const std::optional<QString> conflict = settlementConflict(options)) {
        return BatchUsageError{*conflict};
    }
    // With no --method the file's method decides, known only once it is read.
    if (options.method && options.load) {
        if (const std::optional<QString> conflict = loadConflict(*options.method, *options.load)) {
            return BatchUsageError{*conflict};
        }
    }
    return options;
}

QStringList batchOptionNames() {
    // The short name comes first, so the list reads "-h" then "--help", as in the usage text.
    QStringList names;
    for (const BatchOption& option : kBatchOptions) {
        const InputRow& row = inputRow(option.input);
        if (row.shortOption) names << QLatin1String(row.shortOption);
        names << QLatin1String(row.option);
    }
    return names;
}

QString batchUsage() {
    // The fixed head of the usage text, followed by the option lines in table order and then the
    // notes on number format and exit status.
    QString usage = QStringLiteral(
        "Usage: terval-batch [options] FILE.qam\n"
        "Loads a project file as Open does, runs the Calculate checks and the sweep of the\n"
        "chosen method, and writes the Qamm table to standard output. The method, water\n"
        "table and load saved in the file are the defaults; the options below override\n"
        "them. A file without them starts from terzaghi-strip, no water table, vertical.\n"
        "A limit-state check saved in the file (its combination, actions, kh, factors)\n"
        "runs as if given by --limit-state; with --limit-state on the line, the values\n"
        "given there override the saved ones.\n"
        "\n");
    // The empty usage texts of --g2 and --q add nothing, because their names already appear in
    // --g1's line.
    for (const BatchOption& option : kBatchOptions) usage += QLatin1String(option.usage);
    usage += QStringLiteral(
        "\n"
        "Numbers are read and written in the system's number format (LC_ALL, LC_NUMERIC,\n"
        "LANG); csv and json always use the point. Messages go to standard error.\n"
        "Exit status: 0 done, 2 file unreadable or data refused (a refused --scale-y,\n"
        "--actions, --g1, --g2, --q, --kh, --psi2, --footing-unit-weight, --factors,\n"
        "--delta, --phi-cv, --cell, --strength, --moduli, --influence-ratio or\n"
        "--tolerable-settlement value, and settlements that cannot run, included), 64\n"
        "wrong command line (an unknown combination, actions without --limit-state or\n"
        "--settlements, a\n"
        "malformed --strength or --moduli, one with more layers than the project,\n"
        "and --pdf naming the project included), 74 output could\n"
        "not be written (an existing PDF is then left as it was).\n");
    return usage;
}

}  // namespace terval
