#include "batch/batch_options.h"

#include <QStringList>
#include <array>
#include <utility>

#include "io/project_options.h"
#include "model/limit_state_combinations.h"
#include "model/method_table.h"

namespace terval {

namespace {

// Meyerhof and Brinch Hansen offer one inclined case, the window's Option5.
std::optional<LoadOption> batchLoadNamed(const QString& name) {
    if (name == u"inclined") return LoadOption::InclinedL;
    return loadNamed(name);
}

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
    if (names.size() < 2) return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

}  // namespace

// The window offers a load option only where the method's load section shows it.
std::optional<QString> loadConflict(MethodCode method, LoadOption load) {
    const MethodRow& row = methodRow(method);
    if (offersLoad(row, load)) return std::nullopt;
    if (!row.inclinedLoadL) {
        return QStringLiteral("--load applies only to ") + methodsOffering(LoadOption::InclinedL);
    }
    return QStringLiteral("--load inclined-b applies only to ") +
           methodsOffering(LoadOption::InclinedB);
}

namespace {

// The actions, kh and the factors belong to a limit-state check, each to the combinations whose
// window shows its boxes.
std::optional<QString> limitStateConflict(const BatchOptions& o) {
    const bool actions = o.g1 || o.g2 || o.q || o.actions;
    if (o.cellCm && !o.pdfPath) return QStringLiteral("--cell applies only to --pdf");
    if (o.cellCm && o.noLimitState)
        return QStringLiteral("--cell applies only to a limit-state check");
    if (!o.limitState) {
        // The settlements under the service actions take the check's actions and unit weight.
        if (o.kh || o.factors || o.horizontalAlong || o.psi2) {
            return QStringLiteral(
                "--kh, --psi2, --factors and --horizontal-along apply only to --limit-state");
        }
        if ((actions || o.footingUnitWeight) && !o.settlements) {
            return QStringLiteral(
                "--actions, --g1, --g2, --q and --footing-unit-weight apply only to "
                "--limit-state or --settlements");
        }
        return std::nullopt;
    }
    const CombinationInfo& info =
        combinationInfoOf(*combinationByName(o.limitState->toStdString()));
    if (o.kh && !info.seismic) {
        return QStringLiteral("--kh applies only to --limit-state ntc2018-seismic");
    }
    if (o.psi2 && !info.seismic) {
        return QStringLiteral("--psi2 applies only to --limit-state ntc2018-seismic");
    }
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
    const QStringList layers = value.split(u';');
    if (layers.size() > kMaxLayers) return std::nullopt;
    std::vector<std::array<QString, 3>> moduli;
    for (const QString& layer : layers) {
        const QStringList parts = layer.split(u',');
        if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
        std::array<QString, 3> texts;
        for (qsizetype i = 0; i < parts.size(); ++i) texts[i] = parts[i].trimmed();
        if (texts[0].isEmpty() || texts[1].isEmpty()) return std::nullopt;
        moduli.push_back(texts);
    }
    return moduli;
}

// "150,50": two whole numbers of cm, as the table's headers show them.
std::optional<std::pair<int, int>> cellNamed(const QString& value) {
    const QStringList parts = value.split(u',');
    if (parts.size() != 2) return std::nullopt;
    bool bOk = false, dOk = false;
    const int b = parts[0].trimmed().toInt(&bOk);
    const int d = parts[1].trimmed().toInt(&dOk);
    if (!bOk || !dOk || b < 0 || d < 0) return std::nullopt;
    return std::pair{b, d};
}

}  // namespace

std::variant<BatchOptions, BatchHelp, BatchUsageError> parseBatchArguments(
    const QStringList& arguments) {
    BatchOptions options;
    bool formatGiven = false;
    std::optional<QString> file;
    bool optionsEnded = false;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString arg = arguments[i];
        if (optionsEnded || !arg.startsWith(u'-') || arg == u"-") {
            if (file) return BatchUsageError{QStringLiteral("only one project file may be given")};
            file = arg;
            continue;
        }
        if (arg == u"--") {
            optionsEnded = true;
            continue;
        }
        if (arg == u"--help" || arg == u"-h") return BatchHelp{};
        if (arg == u"--water-table" || arg == u"--no-water-table") {
            options.waterTable = arg == u"--water-table";
            continue;
        }
        if (arg == u"--no-limit-state") {
            options.noLimitState = true;
            continue;
        }
        if (arg == u"--settlements") {
            options.settlements = true;
            continue;
        }

        // Options with a value: "--name value" or "--name=value".
        std::optional<QString> value;
        if (const qsizetype eq = arg.indexOf(u'='); eq > 0) {
            value = arg.mid(eq + 1);
            arg.truncate(eq);
        }
        const bool takesValue =
            arg == u"--method" || arg == u"--load" || arg == u"--format" || arg == u"--pdf" ||
            arg == u"--scale-y" || arg == u"--limit-state" || arg == u"--g1" || arg == u"--g2" ||
            arg == u"--q" || arg == u"--kh" || arg == u"--factors" || arg == u"--actions" ||
            arg == u"--horizontal-along" || arg == u"--footing-unit-weight" || arg == u"--psi2" ||
            arg == u"--cell" || arg == u"--moduli" || arg == u"--service" ||
            arg == u"--influence-ratio" || arg == u"--tolerable-settlement";
        if (!takesValue) return BatchUsageError{QStringLiteral("unknown option ") + arg};
        if (!value) {
            if (i + 1 >= arguments.size()) {
                return BatchUsageError{arg + QStringLiteral(" needs a value")};
            }
            value = arguments[++i];
        }

        if (arg == u"--method") {
            const std::optional<MethodCode> method = methodNamed(*value);
            if (!method) return BatchUsageError{QStringLiteral("unknown method ") + *value};
            options.method = *method;
        } else if (arg == u"--load") {
            const std::optional<LoadOption> load = batchLoadNamed(*value);
            if (!load) return BatchUsageError{QStringLiteral("unknown load ") + *value};
            options.load = *load;
        } else if (arg == u"--format") {
            const std::optional<BatchFormat> format = formatNamed(*value);
            if (!format) return BatchUsageError{QStringLiteral("unknown format ") + *value};
            options.format = *format;
            formatGiven = true;
        } else if (arg == u"--pdf") {
            if (value->isEmpty()) return BatchUsageError{QStringLiteral("--pdf needs a file")};
            options.pdfPath = *value;
        } else if (arg == u"--limit-state") {
            if (!combinationByName(value->toStdString())) {
                return BatchUsageError{QStringLiteral("unknown limit-state combination ") + *value};
            }
            options.limitState = *value;
        } else if (arg == u"--g1") {
            options.g1 = *value;
        } else if (arg == u"--g2") {
            options.g2 = *value;
        } else if (arg == u"--q") {
            options.q = *value;
        } else if (arg == u"--kh") {
            options.kh = *value;
        } else if (arg == u"--psi2") {
            options.psi2 = *value;
        } else if (arg == u"--footing-unit-weight") {
            options.footingUnitWeight = *value;
        } else if (arg == u"--actions") {
            options.actions = *value;
        } else if (arg == u"--horizontal-along") {
            if (*value != u"b" && *value != u"l") {
                return BatchUsageError{QStringLiteral("--horizontal-along takes b or l")};
            }
            options.horizontalAlong = *value;
        } else if (arg == u"--cell") {
            const std::optional<std::pair<int, int>> cell = cellNamed(*value);
            if (!cell) {
                return BatchUsageError{
                    QStringLiteral("--cell takes the width and the depth in cm: B_CM,D_CM")};
            }
            options.cellCm = cell;
        } else if (arg == u"--moduli") {
            options.moduli = moduliNamed(*value);
            if (!options.moduli) {
                return BatchUsageError{
                    QStringLiteral("--moduli takes E,nu,Eed of each layer (Eed may be empty), "
                                   "layers separated by ';'")};
            }
        } else if (arg == u"--service") {
            options.service = servicePressureByName(value->toStdString());
            if (!options.service) {
                return BatchUsageError{QStringLiteral("--service takes qamm or actions")};
            }
        } else if (arg == u"--influence-ratio") {
            options.influenceRatio = *value;
        } else if (arg == u"--tolerable-settlement") {
            options.tolerableSettlement = *value;
        } else if (arg == u"--factors") {
            // The seven of the file's factor list, then optionally gG2fav and gRh.
            options.factors = value->split(u',');
            if (options.factors->size() != 7 && options.factors->size() != 9) {
                return BatchUsageError{QStringLiteral("--factors needs seven or nine values")};
            }
        } else {
            options.scaleY = *value;
        }
    }

    if (!file || file->isEmpty()) return BatchUsageError{QStringLiteral("no project file given")};
    options.projectPath = *file;
    if (options.pdfPath && formatGiven) {
        return BatchUsageError{QStringLiteral("--format and --pdf exclude each other")};
    }
    if (options.scaleY && !options.pdfPath) {
        return BatchUsageError{QStringLiteral("--scale-y applies only to --pdf")};
    }
    if (options.noLimitState && options.limitState) {
        return BatchUsageError{
            QStringLiteral("--limit-state and --no-limit-state exclude each other")};
    }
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

QString batchUsage() {
    return QStringLiteral(
        "Usage: terval-batch [options] FILE.qam\n"
        "Loads a project file as Open does, runs the Calculate checks and the sweep of the\n"
        "chosen method, and writes the Qamm table to standard output. The method, water\n"
        "table and load saved in the file are the defaults; the options below override\n"
        "them. A file without them starts from terzaghi-strip, no water table, vertical.\n"
        "A limit-state check saved in the file (its combination, actions, kh, factors)\n"
        "runs as if given by --limit-state; with --limit-state on the line, the values\n"
        "given there override the saved ones.\n"
        "\n"
        "  --method NAME   terzaghi-strip, terzaghi-square, terzaghi-circular,\n"
        "                  meyerhof, brinch-hansen, vesic, ec7-annex-d\n"
        "  --water-table   water table present, at the depth the file holds\n"
        "  --no-water-table  water table absent\n"
        "  --load KIND     vertical; inclined or inclined-l (horizontal\n"
        "                  component parallel to L: meyerhof, brinch-hansen, vesic,\n"
        "                  ec7-annex-d); inclined-b (parallel to B: vesic, ec7-annex-d)\n"
        "  --format KIND   text (default, the table as the window shows it), csv, json\n"
        "  --pdf FILE      the printed report as a PDF file instead of the table (not\n"
        "                  the project file; FILE is replaced only once complete)\n"
        "  --scale-y STEP  step of the graph's vertical axis in the report (t/m2, point\n"
        "                  for decimals; default 1)\n"
        "  --limit-state NAME  the ultimate limit-state check of the table with a\n"
        "                  combination of partial factors: ntc2018, ntc2018-seismic,\n"
        "                  ec7-da1 (both combinations, the governing one per cell),\n"
        "                  ec7-da1-1, ec7-da1-2, ec7-da2, ec7-da3, custom; writes the\n"
        "                  qRd table (kPa), and with --pdf adds the report's check pages\n"
        "  --actions ROWS  characteristic actions at the centre of the base, rows\n"
        "                  separated by ';', each NAME=N,H,MB,ML (kN, kNm; per metre\n"
        "                  for terzaghi-strip) with NAME g1, g2, q or e (seismic); a\n"
        "                  missing row or number is 0: \"g1=800,100,0,0;q=450,50\"\n"
        "  --g1 KN, --g2 KN, --q KN  N of the rows g1, g2, q (point for decimals;\n"
        "                  default the file's, else 0): the utilisation follows the\n"
        "                  qRd table\n"
        "  --horizontal-along b|l  the side the horizontal actions are parallel to\n"
        "  --footing-unit-weight KN_M3  unit weight of footing and backfill (default\n"
        "                  20, also when empty)\n"
        "  --kh K          horizontal seismic coefficient, 0 <= K < 1 (ntc2018-seismic)\n"
        "  --psi2 P        psi2 of the variable action, 0 to 1 (ntc2018-seismic; default\n"
        "                  0.3, also when empty); the row e of --actions counts only\n"
        "                  in ntc2018-seismic (elsewhere a note on standard error)\n"
        "  --factors gG1,gG2,gQ,gphi,gc,gcu,gR[,gG2fav,gRh]  the factors of custom,\n"
        "                  each > 0: seven, or nine with gG2fav and gRh (else the\n"
        "                  file's, or 1)\n"
        "  --cell B_CM,D_CM  the footing the report's check page works out (--pdf\n"
        "                  with a check; default the one saved in the file, else the\n"
        "                  smallest passing width at the smallest depth)\n"
        "  --no-limit-state  the Qamm table even when the file holds a check\n"
        "  --settlements   the settlements (SLE) of the table with the file's inputs:\n"
        "                  text and csv write s_oed, s_el (mm), k (kN/m3) and the\n"
        "                  allowable pressure limited by the settlement (kPa) instead\n"
        "                  of the table, json adds a \"settlements\" member\n"
        "  --moduli E,NU,EED;...  E (MPa), nu and Eed (MPa) of the layers from the\n"
        "                  first, ';' between layers; Eed may be empty (from E and nu)\n"
        "  --service qamm|actions  the pressure each cell settles under: its Qamm, or\n"
        "                  the check's actions (--actions, --g1, --g2, --q or the\n"
        "                  file's) with the footing's weight (--footing-unit-weight)\n"
        "  --influence-ratio R  where the settling zone ends, 0 < R <= 1 (default 0.2)\n"
        "  --tolerable-settlement MM  the tolerable settlement s_amm (default 25)\n"
        "  -h, --help      this text\n"
        "\n"
        "Numbers are read and written in the system's number format (LC_ALL, LC_NUMERIC,\n"
        "LANG); csv and json always use the point. Messages go to standard error.\n"
        "Exit status: 0 done, 2 file unreadable or data refused (a refused --scale-y,\n"
        "--actions, --g1, --g2, --q, --kh, --psi2, --footing-unit-weight, --factors,\n"
        "--cell, --moduli, --influence-ratio or --tolerable-settlement value, and\n"
        "settlements that cannot run, included), 64 wrong command line (an\n"
        "unknown combination, actions without --limit-state or --settlements, a\n"
        "malformed --moduli and --pdf naming the project included), 74 output could\n"
        "not be written (an existing PDF is then left as it was).\n");
}

}  // namespace terval
