/*
 * Checks the batch command-line parser against the option registry kInputs. Every registry option,
 * short or long, must be read into its BatchOptions field in both the spaced and the joined
 * spelling. Unknown words and switches given a value must be refused by name. The parser's handled
 * names, the usage text and the manual page must each list exactly the registry's options. Each
 * source is turned into a set of names, and the sets are compared as sorted, joined texts so that
 * a mismatch prints both lists.
 */
#include "batch/batch_options.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>

#include "model/project_inputs.h"

namespace terval {
namespace {

// parse() appends this as the project argument, so a line of options alone is a complete command.
const QString kFile = QStringLiteral("p.qam");

// Every option of the registry, "-h" included.
QSet<QString> registryOptions() {
    QSet<QString> names;
    for (const InputRow& row : kInputs) {
        if (row.option) names << QLatin1String(row.option);
        if (row.shortOption) names << QLatin1String(row.shortOption);
    }
    return names;
}

// The names in order, one text, so that a failure shows them.
std::string joined(const QSet<QString>& names) {
    // A QSet has no order; sorting makes equal sets give equal text.
    QStringList list(names.begin(), names.end());
    list.sort();
    return list.join(u' ').toStdString();
}

// The options named at the head of an entry of a list: "--g1 KN, --g2 KN, --q KN" gives three.
QSet<QString> optionsAtHead(const QString& head) {
    // A name starts the text or follows a blank or comma, and begins with one or two dashes and a
    // lower-case letter; a value name such as "KN" has no dash and is skipped.
    static const QRegularExpression name(QStringLiteral("(?:^|[ ,])(--?[a-z][a-z0-9-]*)"));
    QSet<QString> names;
    for (const QRegularExpressionMatch& m : name.globalMatch(head)) names << m.captured(1);
    return names;
}

// kFile goes last because the parser takes the project file as the final word; a test that needs
// an option to lack its value calls parseBatchArguments directly.
std::variant<BatchOptions, BatchHelp, BatchUsageError> parse(QStringList arguments) {
    arguments << kFile;
    return parseBatchArguments(arguments);
}

struct OptionCase {
    const char* option;
    // Some options are accepted only beside others, e.g. --scale-y only with --pdf; these words go
    // before the option under test.
    QStringList before;  // what the option needs beside it
    const char* value;   // null: a switch
    // Looks only at the option's own field, and returns false if the value was not read there.
    std::function<bool(const BatchOptions&)> taken;
};

const std::vector<OptionCase>& optionCases() {
    static const std::vector<OptionCase> cases = {
        {"--method",
         {},
         "vesic",
         [](const BatchOptions& o) { return o.method == MethodCode::Vesic; }},
        {"--water-table", {}, nullptr, [](const BatchOptions& o) { return o.waterTable == true; }},
        {"--no-water-table",
         {},
         nullptr,
         [](const BatchOptions& o) { return o.waterTable == false; }},
        {"--load",
         {},
         "inclined-b",
         [](const BatchOptions& o) { return o.load == LoadOption::InclinedB; }},
        {"--format",
         {},
         "json",
         [](const BatchOptions& o) { return o.format == BatchFormat::Json; }},
        {"--pdf", {}, "r.pdf", [](const BatchOptions& o) { return o.pdfPath == "r.pdf"; }},
        {"--scale-y",
         {"--pdf", "r.pdf"},
         "5",
         [](const BatchOptions& o) { return o.scaleY == "5"; }},
        {"--designer",
         {"--pdf", "r.pdf"},
         "Ing. Anna Verdi",
         [](const BatchOptions& o) { return o.designer == "Ing. Anna Verdi"; }},
        {"--limit-state",
         {},
         "ec7-da2",
         [](const BatchOptions& o) { return o.limitState == "ec7-da2"; }},
        {"--actions",
         {"--limit-state", "ntc2018"},
         "g1=800",
         [](const BatchOptions& o) { return o.actions == "g1=800"; }},
        {"--g1",
         {"--limit-state", "ntc2018"},
         "1",
         [](const BatchOptions& o) { return o.g1 == "1"; }},
        {"--g2",
         {"--limit-state", "ntc2018"},
         "2",
         [](const BatchOptions& o) { return o.g2 == "2"; }},
        {"--q",
         {"--limit-state", "ntc2018"},
         "3",
         [](const BatchOptions& o) { return o.q == "3"; }},
        {"--horizontal-along",
         {"--limit-state", "ntc2018"},
         "l",
         [](const BatchOptions& o) { return o.horizontalAlong == "l"; }},
        {"--footing-unit-weight",
         {"--settlements"},
         "18",
         [](const BatchOptions& o) { return o.footingUnitWeight == "18"; }},
        {"--kh",
         {"--limit-state", "ntc2018-seismic"},
         "0.1",
         [](const BatchOptions& o) { return o.kh == "0.1"; }},
        {"--strength",
         {},
         ",24;0.5,,4",
         [](const BatchOptions& o) {
             // ",24;0.5,,4" splits at ';' into two layers and at ',' into the c', phi' and cu
             // fields, empty fields kept as empty strings: {"","24",""} and {"0.5","","4"}.
             return o.strength && *o.strength == std::vector<LayerStrengthFields>{{"", "24", ""},
                                                                                  {"0.5", "", "4"}};
         }},
        {"--psi2",
         {"--limit-state", "ntc2018-seismic"},
         "0.2",
         [](const BatchOptions& o) { return o.psi2 == "0.2"; }},
        {"--factors",
         {"--limit-state", "custom"},
         "1,1,1,1.25,1.25,1.4,1.8",
         [](const BatchOptions& o) { return o.factors && o.factors->size() == 7; }},
        {"--delta",
         {"--limit-state", "ntc2018"},
         "k=0.667",
         [](const BatchOptions& o) { return o.delta == "k=0.667"; }},
        {"--phi-cv",
         {"--limit-state", "ntc2018"},
         "28;;30",
         [](const BatchOptions& o) { return o.criticalAngles == "28;;30"; }},
        {"--interface-water",
         {"--limit-state", "ntc2018"},
         nullptr,
         [](const BatchOptions& o) { return o.interfaceWater; }},
        {"--cell",
         {"--pdf", "r.pdf"},
         "150,50",
         [](const BatchOptions& o) {
             // "150,50" is read as two whole numbers, the pair {150, 50}.
             return o.cellCm == std::pair{150, 50};
         }},
        {"--no-limit-state", {}, nullptr, [](const BatchOptions& o) { return o.noLimitState; }},
        {"--settlements", {}, nullptr, [](const BatchOptions& o) { return o.settlements; }},
        {"--moduli",
         {"--settlements"},
         "30,0.3,;12,0.5,9",
         [](const BatchOptions& o) { return o.moduli && o.moduli->size() == 2; }},
        {"--service",
         {"--settlements"},
         "actions",
         [](const BatchOptions& o) { return o.service == ServicePressure::Actions; }},
        {"--influence-ratio",
         {"--settlements"},
         "0.1",
         [](const BatchOptions& o) { return o.influenceRatio == "0.1"; }},
        {"--condition",
         {"--limit-state", "ntc2018"},
         "both",
         [](const BatchOptions& o) { return o.condition == "both"; }},
        {"--tolerable-settlement",
         {"--settlements"},
         "40",
         [](const BatchOptions& o) { return o.tolerableSettlement == "40"; }},
    };
    return cases;
}

// Each option of the registry is read into its own field, as "--name value" and "--name=value".
TEST(BatchOptions, EveryOptionOfTheRegistryIsReadIntoItsField) {
    // Starts from the help spellings, which parse to BatchHelp and so have no OptionCase; the
    // final comparison then shows any registry option without a case, or any case not in the
    // registry.
    QSet<QString> tried = {QStringLiteral("-h"), QStringLiteral("--help")};
    for (const OptionCase& c : optionCases()) {
        SCOPED_TRACE(c.option);
        const QString option = QLatin1String(c.option);
        tried << option;
        std::vector<QStringList> lines;
        // A valued option is tried as two words and joined with '='; a switch only alone, since
        // "--settlements=yes" is refused.
        if (c.value) {
            lines.push_back(c.before + QStringList{option, QLatin1String(c.value)});
            lines.push_back(c.before + QStringList{option + '=' + QLatin1String(c.value)});
        } else {
            lines.push_back(c.before + QStringList{option});
        }
        for (const QStringList& line : lines) {
            const auto parsed = parse(line);
            const auto* error = std::get_if<BatchUsageError>(&parsed);
            // ASSERT stops before std::get, which would throw on an error alternative; the
            // streamed reason is evaluated only on failure, when error is non-null.
            ASSERT_EQ(error, nullptr) << error->reason.toStdString();
            EXPECT_TRUE(c.taken(std::get<BatchOptions>(parsed)));
        }
    }
    // Equal lists mean the cases cover the registry exactly, leaving no option untested.
    EXPECT_EQ(joined(tried), joined(registryOptions()));
    for (const char* help : {"-h", "--help"})
        EXPECT_TRUE(std::holds_alternative<BatchHelp>(parse({QLatin1String(help)})));
}

// An option the line does not know, or a switch given a value, is refused as unknown; it is
// never taken as another option.
TEST(BatchOptions, AnUnknownOptionIsRefusedAsUnknown) {
    // Each line with the exact reason the parser must give; look-alikes such as --scale, --sca1e-y
    // and --cel check that no prefix or near spelling is matched to a real option.
    const struct {
        QStringList line;
        const char* reason;
    } cases[] = {
        {{"--scale", "5"}, "unknown option --scale"},
        {{"--sca1e-y=5"}, "unknown option --sca1e-y"},
        {{"--settlements=yes"}, "unknown option --settlements"},
        {{"--help=1"}, "unknown option --help"},
        {{"-x"}, "unknown option -x"},
        {{"--pdf", "r.pdf", "--cel", "150,50"}, "unknown option --cel"},
        {{"--kh"}, "--kh needs a value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.join(' ').toStdString());
        QStringList line = c.line;
        // "--kh" must be the last word to lack its value.
        const auto parsed = line.last() == "--kh" ? parseBatchArguments(line) : parse(line);
        ASSERT_TRUE(std::holds_alternative<BatchUsageError>(parsed));
        EXPECT_EQ(std::get<BatchUsageError>(parsed).reason, QLatin1String(c.reason));
    }
}

// The options the line reads are those of the registry, one handler each.
TEST(BatchOptions, TheHandledOptionsAreTheRegistrys) {
    // Comparing sets shows missing or extra names; comparing the set's size with the list's size
    // then catches a name handled twice.
    const QStringList names = batchOptionNames();
    EXPECT_EQ(joined(QSet<QString>(names.begin(), names.end())), joined(registryOptions()));
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
}

// The usage text lists each option of the registry at the head of an entry, and no other.
TEST(BatchOptions, TheUsageTextListsExactlyTheRegistrysOptions) {
    QSet<QString> listed;
    for (const QString& line : batchUsage().split(u'\n')) {
        // Lines without two blanks and a dash before their text are not option entries.
        if (!line.startsWith(QStringLiteral("  -"))) continue;
        // The head ends where two blanks lead to the description: "--kh K", "-h, --help".
        const QString head = line.mid(2).section(QStringLiteral("  "), 0, 0);
        listed += optionsAtHead(head);
        // Each option with the value the registry names.
        for (const QString& part : head.split(QStringLiteral(", "))) {
            const QString name = part.section(u' ', 0, 0);
            const auto row = std::find_if(kInputs.begin(), kInputs.end(), [&](const InputRow& r) {
                return (r.option && name == QLatin1String(r.option)) ||
                       (r.shortOption && name == QLatin1String(r.shortOption));
            });
            ASSERT_NE(row, kInputs.end()) << part.toStdString();
            EXPECT_EQ(part.section(u' ', 1),
                      row->value ? QString::fromLatin1(row->value) : QString())
                << part.toStdString();
        }
    }
    EXPECT_EQ(joined(listed), joined(registryOptions()));
}

// The manual page's OPTIONS section gives each option of the registry an entry, and no other.
TEST(BatchOptions, TheManualPageListsExactlyTheRegistrysOptions) {
    QFile page(QStringLiteral(TERVAL_BATCH_MAN_PAGE));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(page.readAll()).split(u'\n');
    QSet<QString> listed;
    bool options = false;
    // Stops one line early because each .TP entry's tag is read from the line after it.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        // Each .SH heading resets the flag: only entries under ".SH OPTIONS" count, and the next
        // section ends them.
        if (lines[i].startsWith(QStringLiteral(".SH"))) options = lines[i] == ".SH OPTIONS";
        if (!options || lines[i] != ".TP") continue;
        // The entry's tag: ".BI \-\-kh " K"", quoted texts are no option names.
        QString tag = lines[i + 1];
        // roff writes a dash as \-, so it is turned back into '-' before the names are matched.
        tag.replace(QStringLiteral("\\-"), QStringLiteral("-"));
        tag.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"")));
        listed += optionsAtHead(tag);
    }
    EXPECT_EQ(joined(listed), joined(registryOptions()));
}

}  // namespace
}  // namespace terval
