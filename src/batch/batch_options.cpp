#include "batch/batch_options.h"

#include <array>
#include <utility>

#include "io/project_options.h"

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

// The window offers a load option only where the method's load section shows it.
std::optional<QString> loadConflict(MethodCode method, LoadOption load) {
    if (load == LoadOption::Vertical) return std::nullopt;
    if (isTerzaghi(method)) {
        return QStringLiteral("--load applies only to meyerhof, brinch-hansen and vesic");
    }
    if (load == LoadOption::InclinedB && method != MethodCode::Vesic) {
        return QStringLiteral("--load inclined-b applies only to vesic");
    }
    return std::nullopt;
}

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

        // Options with a value: "--name value" or "--name=value".
        std::optional<QString> value;
        if (const qsizetype eq = arg.indexOf(u'='); eq > 0) {
            value = arg.mid(eq + 1);
            arg.truncate(eq);
        }
        const bool takesValue = arg == u"--method" || arg == u"--load" || arg == u"--format" ||
                                arg == u"--pdf" || arg == u"--scale-y";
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
        "\n"
        "  --method NAME   terzaghi-strip, terzaghi-square, terzaghi-circular,\n"
        "                  meyerhof, brinch-hansen, vesic\n"
        "  --water-table   water table present, at the depth the file holds\n"
        "  --no-water-table  water table absent\n"
        "  --load KIND     vertical; inclined or inclined-l (horizontal\n"
        "                  component parallel to L: meyerhof, brinch-hansen, vesic);\n"
        "                  inclined-b (parallel to B: vesic)\n"
        "  --format KIND   text (default, the table as the window shows it), csv, json\n"
        "  --pdf FILE      the printed report as a PDF file instead of the table (not\n"
        "                  the project file; FILE is replaced only once complete)\n"
        "  --scale-y STEP  step of the graph's vertical axis in the report (t/m2, point\n"
        "                  for decimals; default 1)\n"
        "  -h, --help      this text\n"
        "\n"
        "Numbers are read and written in the system's number format (LC_ALL, LC_NUMERIC,\n"
        "LANG); csv and json always use the point. Messages go to standard error.\n"
        "Exit status: 0 done, 2 file unreadable or data refused (a refused --scale-y\n"
        "included), 64 wrong command line (--pdf naming the project included), 74 output\n"
        "could not be written (an existing PDF is then left as it was).\n");
}

}  // namespace terval
