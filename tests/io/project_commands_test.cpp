/*
 * Drives project save and load through MainForm, its MainFormProjectWindow and ScriptedPrompts.
 * ScriptedPrompts records messages, dialogs and busy calls, and answers dialogs from queued file
 * names. CommandsForm types values into the form; SaveProject and LoadProject then write and read
 * .qam files in a temporary folder for each test. Results are compared byte for byte with the
 * constants of example_file.h, or box by box after a round trip. snapshot captures the form so
 * that a refused load can be shown to change nothing, and FailingSteps fails one system call of a
 * save to show that the file on disk survives.
 */
#include "io/project_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "example_file.h"
#include "file_bytes.h"
#include "io/project_file.h"
#include "io/project_session.h"
#include "locales.h"
#include "scripted_prompts.h"
#include "ui/main/main_form.h"
#include "wiring/main_form_project_window.h"

namespace terval {
namespace {

using test::kItalian;
// A locale with a decimal point, against the Italian comma.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QString kOpenFailed = QString::fromUtf8("Impossibile aprire il file ");
const QString kSaveFailed = QString::fromUtf8("Errore durante il salvataggio del file");

// The save's message: the file, then the system's reason for `error`.
QString saveFailed(const QString& path, int error) {
    // strerror's text is in the local 8-bit encoding, hence fromLocal8Bit.
    return kSaveFailed + ' ' + path + ": " + QString::fromLocal8Bit(std::strerror(error));
}

// The form boxes carried by the file's fixed lines, compared one by one after a round trip.
constexpr Box kFileBoxes[] = {Box::Client,        Box::Site,          Box::Locality,
                              Box::WaterDepth,    Box::WidthMin,      Box::WidthMax,
                              Box::WidthStep,     Box::Length,        Box::DepthMin,
                              Box::DepthMax,      Box::DepthStep,     Box::SafetyFactor,
                              Box::EccentricityB, Box::EccentricityL, Box::SlopeAngle,
                              Box::BaseTiltAngle, Box::LoadVertical,  Box::LoadHorizontalOrAngle,
                              Box::DrainageCode};
constexpr LayerBox kLayerColumns[] = {LayerBox::Bottom, LayerBox::Cohesion, LayerBox::Phi,
                                      LayerBox::Gamma, LayerBox::UndrainedCohesion};

using terval::test::readAll;
using terval::test::writeAll;

// Everything a load may touch, to show that a refused file changed nothing.
QStringList snapshot(const MainForm& f) {
    // Boxes from the first up to WaterDepth by enum value come first, then all kMaxLayers rows of
    // the five layer columns, then the layer count, check and caption. The fixed order lets
    // leading parts of two snapshots be compared.
    QStringList all;
    for (int b = 0; b <= static_cast<int>(Box::WaterDepth); ++b) all << f.text(static_cast<Box>(b));
    for (LayerBox column : kLayerColumns)
        for (int row = 0; row < kMaxLayers; ++row) all << f.layerText(column, row);
    all << f.layerCountText() << QString::number(int(f.check())) << f.windowCaption();
    return all;
}

struct CommandsForm {
    // prompts is declared before form, and form before window, so each member is built before the
    // next one takes it.
    explicit CommandsForm(const QLocale& locale = kItalian) : form(prompts, locale) {}
    ScriptedPrompts prompts;
    MainForm form;
    MainFormProjectWindow window{form};

    void type(Box box, const char* text) { form.setText(box, QString::fromUtf8(text)); }
    // The check must be chosen before the rows are typed, or the cohesion lands in the other
    // column. A null phi leaves the Phi box untouched.
    void typeRow(int row, const char* bottom, const char* c, const char* phi, const char* gamma) {
        form.setLayerText(LayerBox::Bottom, row, QString::fromUtf8(bottom));
        // The cohesion of the chosen check: c' drained, cu undrained.
        const bool drained = form.check() == Drainage::Drained;
        form.setLayerText(drained ? LayerBox::Cohesion : LayerBox::UndrainedCohesion, row,
                          QString::fromUtf8(c));
        if (phi) form.setLayerText(LayerBox::Phi, row, QString::fromUtf8(phi));
        form.setLayerText(LayerBox::Gamma, row, QString::fromUtf8(gamma));
    }
    // The values of kExampleFile typed by hand. The last row's bottom "x" reads back as the
    // unbounded bottom, shown as "indefinito".
    void fillExample() {
        type(Box::Client, "Impresa Bianchi");
        type(Box::Site, "Capannone");
        type(Box::Locality, "Località Prati");
        const char* values[] = {"100", "300", "50", "500", "50", "200", "50", "3"};
        const Box boxes[] = {Box::WidthMin, Box::WidthMax, Box::WidthStep, Box::Length,
                             Box::DepthMin, Box::DepthMax, Box::DepthStep, Box::SafetyFactor};
        for (int i = 0; i < 8; ++i) type(boxes[i], values[i]);
        form.chooseLayerCount(2);
        typeRow(0, "300", "0,5", "30", "1,85");
        typeRow(1, "x", "0", "35", "2");
    }
    // Every box of the file filled, three layers.
    void fillThreeLayers(Drainage check) {
        // The check is clicked before the rows so that typeRow fills the right cohesion column;
        // undrained rows get no phi.
        fillExample();
        form.clickCheck(check);
        const bool drained = check == Drainage::Drained;
        type(Box::WaterDepth, "150");
        type(Box::EccentricityB, "10");
        type(Box::EccentricityL, "20");
        type(Box::SlopeAngle, "5");
        type(Box::BaseTiltAngle, "3");
        type(Box::LoadVertical, "20");
        type(Box::LoadHorizontalOrAngle, "4");
        form.chooseLayerCount(3);
        typeRow(0, "300", "0,5", drained ? "30" : nullptr, "1,85");
        typeRow(1, "600", "1,25", drained ? "27,5" : nullptr, "1,9");
        typeRow(2, "x", "0", drained ? "35" : nullptr, "2");
    }
};

class ProjectCommands : public ::testing::Test {
  protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // A fresh folder for each test, removed with the fixture.
    QTemporaryDir dir;
};

TEST_F(ProjectCommands, SavesTheExampleFileByteForByte) {
    CommandsForm f;
    f.fillExample();
    ASSERT_TRUE(f.prompts.messages().isEmpty()) << f.prompts.messages().join('|').toStdString();
    // The form holds exactly the example, so the file must be the older lines plus the [terval]
    // block of the starting options.
    EXPECT_TRUE(SaveProject(f.window, path("esempio.qam")));
    EXPECT_EQ(readAll(path("esempio.qam")), test::kExampleFile + test::kStartBlock);
    EXPECT_EQ(f.form.windowCaption(), "Terval 2000 PRO per Windows 9x/ME/2000/XP   esempio.qam");
    // The busy state is entered twice during the save and left as often, ending at depth 0.
    EXPECT_EQ(f.prompts.busyDepth, 0);
    EXPECT_EQ(f.prompts.busyCalls, 2);
}

TEST_F(ProjectCommands, SaveThenLoadGivesBackEveryBoxAndLayer) {
    for (Drainage check : {Drainage::Drained, Drainage::Undrained}) {
        CommandsForm saved;
        saved.fillThreeLayers(check);
        // Year is held in the block, not in the older lines, so it shows that the block
        // round-trips too.
        saved.type(Box::Year, "2003");
        ASSERT_TRUE(saved.prompts.messages().isEmpty());
        ASSERT_TRUE(SaveProject(saved.window, path("progetto.qam")));

        CommandsForm loaded;
        ASSERT_TRUE(LoadProject(loaded.window, path("progetto.qam")));
        EXPECT_TRUE(loaded.prompts.messages().isEmpty());
        for (Box box : kFileBoxes) EXPECT_EQ(loaded.form.text(box), saved.form.text(box));
        for (LayerBox column : kLayerColumns) {
            for (int row = 0; row < 3; ++row) {
                EXPECT_EQ(loaded.form.layerText(column, row), saved.form.layerText(column, row))
                    << int(column) << " " << row;
            }
        }
        EXPECT_EQ(loaded.form.layerText(LayerBox::Bottom, 2), "indefinito");
        // A row's top is the bottom of the row above: 600 from the second row.
        EXPECT_EQ(loaded.form.layerText(LayerBox::Top, 2), "600");
        EXPECT_EQ(loaded.form.layerCountText(), "3");
        EXPECT_EQ(loaded.form.check(), check);
        EXPECT_TRUE(loaded.form.isLayerBoxEnabled(LayerBox::Phi, 0));
        EXPECT_EQ(loaded.form.text(Box::Year), "2003");

        const ProjectState& a = saved.form.state();
        const ProjectState& b = loaded.form.state();
        EXPECT_EQ(b.LayerCount, 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(b.Layers[i].LayerBottom, a.Layers[i].LayerBottom) << i;
            EXPECT_EQ(b.Layers[i].LayerCohesion, a.Layers[i].LayerCohesion) << i;
            EXPECT_EQ(b.Layers[i].LayerPhi, a.Layers[i].LayerPhi) << i;
            EXPECT_EQ(b.Layers[i].LayerGamma, a.Layers[i].LayerGamma) << i;
            EXPECT_EQ(b.Layers[i].LayerUndrainedCohesion, a.Layers[i].LayerUndrainedCohesion) << i;
        }
        // The cohesion the check reads; undrained, phi' stays the example's.
        const bool drained = check == Drainage::Drained;
        EXPECT_EQ(drained ? b.Layers[1].LayerCohesion : b.Layers[1].LayerUndrainedCohesion, 1.25);
        EXPECT_EQ(b.Layers[1].LayerPhi, drained ? 27.5 : 35.0);
        EXPECT_EQ(b.Layers[2].LayerBottom, kUnbounded);
        EXPECT_EQ(b.WidthB, a.WidthB);
        EXPECT_EQ(b.DepthStep, a.DepthStep);
        // Boxes and state differ in units: Fs 3 is held as 30 in SafetyFactorX10, and an
        // eccentricity typed as 10 is held as 0.1.
        EXPECT_EQ(b.SafetyFactorX10, 30.0);
        EXPECT_EQ(b.EccentricityB, 0.1);
        EXPECT_EQ(b.SlopeAngle, 5.0f);
        EXPECT_EQ(loaded.form.windowCaption(),
                  "Terval 2000 PRO per Windows 9x/ME/2000/XP   progetto.qam");
        EXPECT_EQ(loaded.prompts.busyDepth, 0);
        EXPECT_EQ(loaded.prompts.busyCalls, 2);
    }
}

// A project saved on an Italian system and opened on an English one keeps its values.
TEST_F(ProjectCommands, AFileReadsTheSameWhereTheOtherDecimalSeparatorIsUsed) {
    CommandsForm italian;
    italian.fillThreeLayers(Drainage::Drained);
    italian.form.setLayerText(LayerBox::Cohesion, 1, "0,125");
    ASSERT_TRUE(SaveProject(italian.window, path("p.qam")));
    // Layer lines hold cohesion and phi times 100 with the system's decimal separator: 0,125
    // becomes 12,5, and 27,5 becomes 2750.
    ASSERT_TRUE(readAll(path("p.qam")).contains("\r\n 600 \r\n 12,5 \r\n 2750 \r\n"));

    CommandsForm english(kEnglish);
    ASSERT_TRUE(LoadProject(english.window, path("p.qam")));
    EXPECT_TRUE(english.prompts.messages().isEmpty());
    // Read on an English system, the boxes show decimal points and the stored numbers match.
    EXPECT_EQ(english.form.layerText(LayerBox::Cohesion, 1), "0.125");
    EXPECT_EQ(english.form.layerText(LayerBox::Phi, 1), "27.5");
    for (int i = 0; i < 3; ++i) {
        const SoilLayer& a = italian.form.state().Layers[i];
        const SoilLayer& b = english.form.state().Layers[i];
        EXPECT_EQ(b.LayerCohesion, a.LayerCohesion) << i;
        EXPECT_EQ(b.LayerPhi, a.LayerPhi) << i;
        EXPECT_EQ(b.LayerGamma, a.LayerGamma) << i;
    }
}

TEST_F(ProjectCommands, AnUndrainedFileHoldsThreeLinesPerLayer) {
    CommandsForm f;
    f.fillThreeLayers(Drainage::Undrained);
    ASSERT_TRUE(SaveProject(f.window, path("nd.qam")));
    const QByteArray bytes = readAll(path("nd.qam"));
    // Only the older lines before the block are counted: 20 header lines and three per layer,
    // since an undrained layer carries bottom, cu and gamma but no phi.
    const QByteArray file = bytes.left(bytes.indexOf("[terval]"));
    EXPECT_EQ(file.count("\r\n"), 20 + 3 * 3);
    // The line before the layers holds 2 for an undrained file; cu 1,25 and gamma 1,9 appear times
    // 100, as 125 and 190.
    EXPECT_TRUE(
        file.endsWith("2\r\n 300 \r\n 50 \r\n 185 \r\n 600 \r\n 125 \r\n 190 \r\n"
                      " 100000000000 \r\n 0 \r\n 200 \r\n"));
}

// Both strength sets of a clay, c' phi' cu: 0,5 24 4 over 0,8 25 6.
void typeClay(CommandsForm& f) {
    f.fillExample();
    // Both strength sets are typed whatever the check, so a save has one set for the lines and the
    // other for the block.
    const char* texts[2][3] = {{"0,5", "24", "4"}, {"0,8", "25", "6"}};
    for (int row = 0; row < 2; ++row) {
        f.form.setLayerText(LayerBox::Cohesion, row, QString::fromUtf8(texts[row][0]));
        f.form.setLayerText(LayerBox::Phi, row, QString::fromUtf8(texts[row][1]));
        f.form.setLayerText(LayerBox::UndrainedCohesion, row, QString::fromUtf8(texts[row][2]));
    }
}

// The layer lines hold what the Qamm table reads, as the older program wrote them; the other set
// follows in the block, and a load gives both back.
TEST_F(ProjectCommands, ASaveKeepsTheOtherStrengthSetInTheBlock) {
    // Drained: the lines carry c', phi' and gamma, and the block keeps cu in the third slot of
    // each layer, with layers split by ';'. Undrained: the lines carry cu and gamma, and the block
    // keeps c' and phi' with decimal points.
    const struct {
        Drainage check;
        QByteArray layerLines;
        QByteArray key;
    } cases[] = {
        {Drainage::Drained,
         "1\r\n 300 \r\n 50 \r\n 2400 \r\n 185 \r\n 100000000000 \r\n 80 \r\n 2500 \r\n 200 \r\n",
         "layer-strength=,,4;,,6\r\n"},
        {Drainage::Undrained,
         "2\r\n 300 \r\n 400 \r\n 185 \r\n 100000000000 \r\n 600 \r\n 200 \r\n",
         "layer-strength=0.5,24;0.8,25\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.check));
        CommandsForm saved;
        typeClay(saved);
        saved.form.clickCheck(c.check);
        ASSERT_TRUE(saved.prompts.messages().isEmpty());
        ASSERT_TRUE(SaveProject(saved.window, path("argilla.qam")));
        const QByteArray bytes = readAll(path("argilla.qam"));
        const qsizetype block = bytes.indexOf("[terval]");
        EXPECT_TRUE(bytes.left(block).endsWith(" 2 \r\n" + c.layerLines));
        // The strength key sits between year and the limit-state keys.
        EXPECT_TRUE(bytes.mid(block).contains("\r\nyear=\r\n" + c.key + "limit-state="));

        CommandsForm loaded;
        ASSERT_TRUE(LoadProject(loaded.window, path("argilla.qam")));
        EXPECT_TRUE(loaded.prompts.messages().isEmpty());
        EXPECT_EQ(loaded.form.check(), c.check);
        EXPECT_EQ(snapshot(loaded.form).mid(0, 5 * kMaxLayers + kBoxCount),
                  snapshot(saved.form).mid(0, 5 * kMaxLayers + kBoxCount));
        for (int row = 0; row < 2; ++row) {
            const SoilLayer& a = saved.form.state().Layers[row];
            const SoilLayer& b = loaded.form.state().Layers[row];
            EXPECT_EQ(b.LayerCohesion, a.LayerCohesion);
            EXPECT_EQ(b.LayerPhi, a.LayerPhi);
            EXPECT_EQ(b.LayerUndrainedCohesion, a.LayerUndrainedCohesion);
        }
    }
}

// A file of the older program holds one set: an undrained file's cohesion is its cu, and the
// drained set stays empty; a drained file's cu is empty.
TEST_F(ProjectCommands, AnOlderFileFillsTheSetItsCheckReads) {
    QByteArray undrained = test::kExampleFile;
    // The drained layer lines are swapped for undrained ones: code 2 and three lines per layer,
    // with cu times 100 as 400 and 600.
    undrained.replace(
        "1\r\n 300 \r\n 50 \r\n 3000 \r\n 185 \r\n 100000000000 \r\n 0 \r\n 3500 \r\n",
        "2\r\n 300 \r\n 400 \r\n 185 \r\n 100000000000 \r\n 600 \r\n");
    writeAll(path("nd.qam"), undrained);
    writeAll(path("d.qam"), test::kExampleFile);
    CommandsForm f;
    ASSERT_TRUE(LoadProject(f.window, path("nd.qam")));
    EXPECT_EQ(f.form.check(), Drainage::Undrained);
    EXPECT_EQ(f.form.layerText(LayerBox::UndrainedCohesion, 0), "4");
    EXPECT_EQ(f.form.layerText(LayerBox::UndrainedCohesion, 1), "6");
    for (LayerBox column : {LayerBox::Cohesion, LayerBox::Phi})
        for (int row = 0; row < 2; ++row) EXPECT_EQ(f.form.layerText(column, row), QString());
    // Saved again, the older lines come back byte for byte, and no strength key.
    ASSERT_TRUE(SaveProject(f.window, path("nd2.qam")));
    const QByteArray again = readAll(path("nd2.qam"));
    // With the drained set empty, no layer-strength key is written, so the older lines come back
    // unchanged.
    EXPECT_TRUE(again.startsWith(undrained));
    EXPECT_FALSE(again.contains("layer-strength"));

    ASSERT_TRUE(LoadProject(f.window, path("d.qam")));
    EXPECT_EQ(f.form.check(), Drainage::Drained);
    EXPECT_EQ(f.form.layerText(LayerBox::Cohesion, 0), "0,5");
    EXPECT_EQ(f.form.layerText(LayerBox::Phi, 1), "35");
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(f.form.layerText(LayerBox::UndrainedCohesion, row), QString());
}

TEST_F(ProjectCommands, AStrengthKeyThatCannotBeReadIsAFailedField) {
    // The bad values are four numbers in a layer, two decimal points, a word, eleven layers and a
    // negative value. Each fails the key, so the load returns false, but the older lines have
    // already filled the boxes.
    for (const char* value : {"0.5,24,4,1", "1.2.3", "a", "1;2;3;4;5;6;7;8;9;10;11", "-1"}) {
        SCOPED_TRACE(value);
        writeAll(path("k.qam"),
                 test::kExampleFile + "[terval]\r\nlayer-strength=" + value + "\r\n");
        CommandsForm f;
        EXPECT_FALSE(LoadProject(f.window, path("k.qam")));
        EXPECT_EQ(f.form.layerText(LayerBox::Cohesion, 0), "0,5");  // the lines still read
    }
}

TEST_F(ProjectCommands, EmptyEccentricitySlopeAndTiltLinesSetTheirFieldsToZero) {
    // The example file's lines for eccentricities, slope and tilt are empty; loading it over a
    // fully typed form must zero them rather than keep the old values.
    writeAll(path("esempio.qam"), test::kExampleFile);
    CommandsForm f;
    f.fillThreeLayers(Drainage::Drained);
    ASSERT_NE(f.form.state().EccentricityB, 0.0);
    ASSERT_TRUE(LoadProject(f.window, path("esempio.qam")));
    EXPECT_EQ(f.form.state().EccentricityB, 0.0);
    EXPECT_EQ(f.form.state().EccentricityL, 0.0);
    EXPECT_EQ(f.form.state().SlopeAngle, 0.0f);
    EXPECT_EQ(f.form.state().BaseTiltAngle, 0.0f);
    EXPECT_EQ(f.form.layerCountText(), "2");
    EXPECT_EQ(f.form.layerText(LayerBox::Bottom, 1), "indefinito");
}

TEST_F(ProjectCommands, ReadsAFileOfTheOlderProgramWithAccentedTexts) {
    QByteArray bytes = test::kExampleFile;
    // Accented letters written as single bytes of the file's code page.
    bytes.replace("Impresa Bianchi", "Societ\xE0 Edile Per\xF9");
    bytes.replace("Localit\xE0 Prati", "Localit\xE0 Sant'Andrea");
    writeAll(path("vecchio.qam"), bytes);
    CommandsForm f;
    ASSERT_TRUE(LoadProject(f.window, path("vecchio.qam")));
    EXPECT_EQ(f.form.text(Box::Client), QString::fromUtf8("Società Edile Perù"));
    EXPECT_EQ(f.form.text(Box::Locality), QString::fromUtf8("Località Sant'Andrea"));
    EXPECT_EQ(f.form.layerText(LayerBox::Gamma, 0), "1,85");
    EXPECT_EQ(f.form.state().Layers[0].LayerGamma, 1.85);
    // Saved again, the file comes back byte for byte, with the block after it.
    ASSERT_TRUE(SaveProject(f.window, path("nuovo.qam")));
    // Reading and saving again must not alter those bytes.
    EXPECT_EQ(readAll(path("nuovo.qam")), bytes + test::kStartBlock);
}

// Files refused whole: the message, and no box, list or option changed.
TEST_F(ProjectCommands, AnUnreadableFileChangesNothingAndGivesTheMessage) {
    QByteArray binary = test::kExampleFile;
    // A NUL byte makes the first file binary. The second is kMaxProjectFileBytes larger than the
    // example.
    binary[20] = '\0';
    QByteArray huge = test::kExampleFile;
    huge.append(QByteArray(kMaxProjectFileBytes, ' '));
    writeAll(path("binario.qam"), binary);
    writeAll(path("enorme.qam"), huge);
    QDir(dir.path()).mkdir("cartella.qam");
    // Opening a FIFO would wait for a writer for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.qam")).constData(), 0600), 0);
    // A missing file, a binary one, an oversized one, a folder and a FIFO each give one
    // Information message naming the file, and the snapshot stays as typed.
    for (const char* name :
         {"manca.qam", "binario.qam", "enorme.qam", "cartella.qam", "fifo.qam"}) {
        CommandsForm f;
        f.fillThreeLayers(Drainage::Undrained);
        const QStringList before = snapshot(f.form);
        EXPECT_FALSE(LoadProject(f.window, path(name))) << name;
        EXPECT_EQ(snapshot(f.form), before) << name;
        ASSERT_EQ(f.prompts.shown.size(), 1u) << name;
        EXPECT_EQ(f.prompts.shown[0].text, kOpenFailed + path(name));
        EXPECT_EQ(f.prompts.shown[0].icon, MessageIcon::Information);
        EXPECT_EQ(f.prompts.busyDepth, 0);
    }
}

TEST_F(ProjectCommands, ATruncatedFileKeepsTheFieldsReadAndGivesTheMessage) {
    // The file stops just before the length line, so the client through the width step are read.
    writeAll(path("corto.qam"), test::kExampleFile.left(test::kExampleFile.indexOf("500")));
    CommandsForm f;
    f.type(Box::Length, "800");
    f.type(Box::SafetyFactor, "2");
    EXPECT_FALSE(LoadProject(f.window, path("corto.qam")));
    EXPECT_EQ(f.form.text(Box::Client), "Impresa Bianchi");
    EXPECT_EQ(f.form.text(Box::WidthStep), "50");
    // The file ended before them: the new project's, not the one open before.
    EXPECT_EQ(f.form.text(Box::Length), "");
    EXPECT_EQ(f.form.text(Box::SafetyFactor), "");
    // The layer count also falls back to the new project's 1.
    EXPECT_EQ(f.form.layerCountText(), "1");
    EXPECT_EQ(f.prompts.messages(), QStringList{kOpenFailed + path("corto.qam")});
    // The caption of a new project, not the file's.
    MainForm cleared(f.prompts, kItalian);
    cleared.clearProject();
    // A cleared form's caption is the reference, whatever text it holds.
    EXPECT_EQ(f.form.windowCaption(), cleared.windowCaption());
}

// A file whose last line has no line end was cut short ("200" would read as "2"): refused whole,
// as an unreadable file, wherever the cut falls. The whole file opens.
TEST_F(ProjectCommands, AFileCutInsideALineIsRefusedWhole) {
    CommandsForm saved;
    saved.fillThreeLayers(Drainage::Drained);
    saved.form.state().LimitState.combination = "ntc2018";
    // A combination is set so that the block holds a value to cut inside.
    ASSERT_TRUE(SaveProject(saved.window, path("intero.qam")));
    const QByteArray whole = readAll(path("intero.qam"));
    const struct {
        const char* name;
        qsizetype cut;
    } cuts[] = {
        {"inside the client", 5},
        {"inside the last gamma", whole.indexOf(" 200 \r\n[terval]") + 2},
        {"between CR and LF of the gamma", whole.indexOf(" 200 \r\n[terval]") + 6},
        {"inside the block's header", whole.indexOf("[terval]") + 4},
        {"inside the combination's value", whole.indexOf("limit-state=ntc2018") + 15},
        {"inside the last key", whole.size() - 4},
        {"before the last LF", whole.size() - 1},
    };
    // Each cut leaves the last line without its line end. Even a cut between CR and LF, or just
    // before the final LF, refuses the file whole and leaves the typed example.
    for (const auto& c : cuts) {
        ASSERT_GT(c.cut, 0) << c.name;
        writeAll(path("tagliato.qam"), whole.left(c.cut));
        CommandsForm f;
        f.fillExample();
        const QStringList before = snapshot(f.form);
        EXPECT_FALSE(LoadProject(f.window, path("tagliato.qam"))) << c.name;
        EXPECT_EQ(snapshot(f.form), before) << c.name;
        EXPECT_EQ(f.prompts.messages(), QStringList{kOpenFailed + path("tagliato.qam")}) << c.name;
    }
    CommandsForm f;
    EXPECT_TRUE(LoadProject(f.window, path("intero.qam")));
    // The uncut file reads through, the last gamma and the combination included.
    EXPECT_EQ(f.form.layerText(LayerBox::Gamma, 2), "2");
    EXPECT_EQ(f.form.state().LimitState.combination, "ntc2018");
}

// A count that is no item of the list leaves the list as it was; the layer block is read for the
// rows it shows, and the message follows.
TEST_F(ProjectCommands, ALayerCountThatIsNoItemLeavesTheListAndGivesTheMessage) {
    for (const char* count : {" 0 ", " 11 "}) {
        QByteArray bytes = test::kExampleFile;
        // The layer count line becomes 0 or 11, neither an item of the list.
        bytes.replace(" 2 \r\n1\r\n", QByteArray(count) + "\r\n1\r\n");
        writeAll(path("strati.qam"), bytes);
        CommandsForm f;
        f.form.chooseLayerCount(1);
        EXPECT_FALSE(LoadProject(f.window, path("strati.qam")));
        // With one row shown, row 0 is the last layer, so its bottom shows as unbounded while its
        // gamma 1,85 comes from the file.
        EXPECT_EQ(f.form.layerCountText(), "1") << count;
        EXPECT_EQ(f.form.layerText(LayerBox::Bottom, 0), "indefinito");
        EXPECT_EQ(f.form.layerText(LayerBox::Gamma, 0), "1,85");
        EXPECT_EQ(f.prompts.messages(), QStringList{kOpenFailed + path("strati.qam")});
    }
}

// A text the file's code page cannot hold would be saved as "?": the save refuses it, names the
// box and leaves the file on disk as it was. What the code page holds ("€", "à") is saved.
TEST_F(ProjectCommands, ASaveRefusesATextTheFileCannotHold) {
    // Greek, Polish, an emoji and a Persian digit fall outside the file's code page; € and Œ are
    // inside it.
    const struct {
        QLocale locale;
        Box box;
        QString text;
        const char* named;  // null: saved
    } cases[] = {
        {kItalian, Box::Site, QString::fromUtf8("Muro φ 30"), "Cantiere"},
        {kItalian, Box::Client, QString::fromUtf8("Łukasz"), "Committente"},
        {kItalian, Box::Locality, QString::fromUtf8("Città \U0001F600"), "Località"},
        {QLocale(QLocale::Persian, QLocale::Iran), Box::Site,
         QString::fromUtf8("Lotto ") + QChar(0x06F5), "Cantiere"},  // a Persian digit
        {kItalian, Box::Locality, QString::fromUtf8("Città € Œ"), nullptr},
    };
    const QByteArray old = "vecchio progetto\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        writeAll(path("p.qam"), old);
        CommandsForm f(c.locale);
        f.fillExample();
        f.form.setText(c.box, c.text);
        // Messages raised while typing are cleared, so only the save's message is checked.
        f.prompts.clear();
        ASSERT_EQ(f.form.text(c.box), c.text);
        EXPECT_EQ(SaveProject(f.window, path("p.qam")), c.named == nullptr);
        if (c.named) {
            EXPECT_EQ(f.prompts.messages(),
                      QStringList{
                          QString::fromUtf8(
                              "Impossibile salvare il file: caratteri non ammessi nella casella ") +
                          QString::fromUtf8(c.named)});
            EXPECT_EQ(readAll(path("p.qam")), old);
        } else {
            EXPECT_TRUE(f.prompts.messages().isEmpty());
            // Both characters land as single bytes.
            EXPECT_TRUE(readAll(path("p.qam")).contains("Citt\xe0 \x80 \x8c"));
        }
    }
}

TEST_F(ProjectCommands, AFailedSaveLeavesTheFileOnDiskIntact) {
    const QByteArray old = "vecchio progetto\r\n";
    writeAll(path("p.qam"), old);
    CommandsForm f;
    f.fillExample();
    // Accepted by its box, but a hundred times it is no finite number.
    f.form.setLayerText(LayerBox::Cohesion, 0, "1" + QString(307, '0'));
    ASSERT_TRUE(f.prompts.messages().isEmpty());
    const QString caption = f.form.windowCaption();

    EXPECT_FALSE(SaveProject(f.window, path("p.qam")));
    // A folder that does not exist makes the second save fail as well.
    EXPECT_FALSE(SaveProject(f.window, path("manca/p.qam")));
    EXPECT_EQ(readAll(path("p.qam")), old);

    // No temporary file is left behind by either failure.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"p.qam"}));
    // A value the file cannot hold is no refusal of the system: no reason after the name.
    EXPECT_EQ(f.prompts.messages(), QStringList({kSaveFailed + ' ' + path("p.qam"),
                                                 kSaveFailed + ' ' + path("manca/p.qam")}));
    EXPECT_EQ(f.prompts.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(f.form.windowCaption(), caption);
    EXPECT_EQ(f.prompts.busyDepth, 0);

    // A name of 254 bytes, too long for ".NAME.tag.tmp" beside it: the temporary file takes a
    // shorter name, and the save completes.
    const QString longName = QString(250, 'a') + ".qam";
    writeAll(dir.filePath(longName), old);
    f.form.setLayerText(LayerBox::Cohesion, 0, "0,5");
    EXPECT_TRUE(SaveProject(f.window, dir.filePath(longName)));
    EXPECT_EQ(readAll(dir.filePath(longName)), test::kExampleFile + test::kStartBlock);
    // Hidden files are listed too, so a leftover dot-named temporary file would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({longName, "p.qam"}));
}

// A project the user may not write is not replaced by renaming the new file over it.
TEST_F(ProjectCommands, AReadOnlyProjectIsNotReplaced) {
    if (geteuid() == 0) GTEST_SKIP() << "access() says every file is writable for the superuser";
    const QByteArray old = "vecchio progetto\r\n";
    writeAll(path("p.qam"), old);
    // With 0444 nobody may write the file. The save must refuse before any rename, with EACCES as
    // its reason.
    ASSERT_EQ(::chmod(QFile::encodeName(path("p.qam")).constData(), 0444), 0);
    CommandsForm f;
    f.fillExample();
    EXPECT_FALSE(SaveProject(f.window, path("p.qam")));
    EXPECT_EQ(readAll(path("p.qam")), old);
    EXPECT_EQ(f.prompts.messages(), QStringList{saveFailed(path("p.qam"), EACCES)});
}

// The system calls of a save, one of which fails as on a full disk.
class FailingSteps : public FileSteps {
  public:
    enum Step { Create, FirstWrite, LaterWrite, Sync, Close, Rename, SyncFolder };
    explicit FailingSteps(Step failing) : failing_(failing) {}
    // Each override passes to the real FileSteps unless its step is the failing one.
    int create(const QByteArray& path) override {
        return failing_ == Create ? -1 : FileSteps::create(path);
    }
    qint64 write(int fd, const char* data, qint64 size) override {
        // writes_ counts the calls, so FirstWrite fails only the first write.
        const int call = ++writes_;
        if (failing_ == FirstWrite && call == 1) return -1;
        // Part of the bytes reach the file, then the disk is full.
        if (failing_ == LaterWrite) return call == 1 ? FileSteps::write(fd, data, size / 2) : -1;
        return FileSteps::write(fd, data, size);
    }
    bool sync(int fd) override { return failing_ != Sync && FileSteps::sync(fd); }
    // The real close runs first, so the descriptor is released even when Close is the failing
    // step.
    bool close(int fd) override { return FileSteps::close(fd) && failing_ != Close; }
    bool rename(const QByteArray& from, const QByteArray& to) override {
        return failing_ != Rename && FileSteps::rename(from, to);
    }
    bool syncFolder(const QByteArray& folder) override {
        return failing_ != SyncFolder && FileSteps::syncFolder(folder);
    }

  private:
    Step failing_;
    int writes_ = 0;
};

TEST_F(ProjectCommands, ASaveThatCannotWriteEveryByteLeavesTheFileOnDiskIntact) {
    const QByteArray old = "vecchio progetto\r\n";
    // SyncFolder is left out: its failure still saves, as the next test shows.
    for (const auto step :
         {FailingSteps::Create, FailingSteps::FirstWrite, FailingSteps::LaterWrite,
          FailingSteps::Sync, FailingSteps::Close, FailingSteps::Rename}) {
        writeAll(path("p.qam"), old);
        CommandsForm f;
        f.fillExample();
        const QString caption = f.form.windowCaption();
        FailingSteps steps(step);
        EXPECT_FALSE(SaveProject(f.window, path("p.qam"), steps)) << step;
        EXPECT_EQ(readAll(path("p.qam")), old) << step;
        // Hidden files are included: the temporary file must be gone after every failure.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"p.qam"})
            << step;
        // The fake steps fail without an errno of their own: the reason is the generic one.
        EXPECT_EQ(f.prompts.messages(), QStringList{saveFailed(path("p.qam"), EIO)}) << step;
        // The caption keeps the earlier name, since nothing was saved.
        EXPECT_EQ(f.form.windowCaption(), caption) << step;
    }
}

// The new file is in place, but without the folder's sync it may not survive a power cut: the
// project is saved, and a warning says what could not be confirmed.
TEST_F(ProjectCommands, AFolderThatCannotBeSyncedSavesWithAWarning) {
    writeAll(path("p.qam"), "vecchio progetto\r\n");
    CommandsForm f;
    f.fillExample();
    FailingSteps steps(FailingSteps::SyncFolder);
    // The new file is already in place, so the save counts as done and the caption names p.qam.
    EXPECT_TRUE(SaveProject(f.window, path("p.qam"), steps));
    EXPECT_EQ(readAll(path("p.qam")), test::kExampleFile + test::kStartBlock);
    EXPECT_EQ(f.prompts.messages(),
              QStringList{QString::fromUtf8("Il file è stato scritto, ma il sistema non ha "
                                            "confermato che sia registrato in modo permanente "
                                            "sul disco: ") +
                          path("p.qam")});
    EXPECT_EQ(f.prompts.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(f.form.windowCaption(), "Terval 2000 PRO per Windows 9x/ME/2000/XP   p.qam");
}

TEST_F(ProjectCommands, ASaveKeepsThePermissionsOfTheFileItReplaces) {
    writeAll(path("p.qam"), "vecchio progetto\r\n");
    // 0640 is set by hand, so finding it after the save shows that the new file took the old
    // file's permissions.
    ASSERT_EQ(::chmod(QFile::encodeName(path("p.qam")).constData(), 0640), 0);
    CommandsForm f;
    f.fillExample();
    ASSERT_TRUE(SaveProject(f.window, path("p.qam")));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path("p.qam")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    // Saved through a link, the file it points to is replaced and the link stays.
    ASSERT_TRUE(QFile::link(path("p.qam"), path("link.qam")));
    // Changing the site gives bytes that the link's target must then contain.
    f.form.setText(Box::Site, "Magazzino");
    ASSERT_TRUE(SaveProject(f.window, path("link.qam")));
    EXPECT_TRUE(QFileInfo(path("link.qam")).isSymLink());
    EXPECT_TRUE(readAll(path("p.qam")).contains("Magazzino"));
}

TEST_F(ProjectCommands, AnUnwritableFolderLeavesTheFileOnDiskIntact) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    const QByteArray old = "vecchio progetto\r\n";
    writeAll(path("p.qam"), old);
    // Read and execute only: the file can still be read, but nothing can be created beside it.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    CommandsForm f;
    f.fillExample();
    EXPECT_FALSE(SaveProject(f.window, path("p.qam")));
    // Write permission comes back so the test can read the file and QTemporaryDir can remove the
    // folder.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readAll(path("p.qam")), old);
    EXPECT_EQ(f.prompts.messages(), QStringList{saveFailed(path("p.qam"), EACCES)});
}

TEST_F(ProjectCommands, CancelledDialogsChangeNothing) {
    CommandsForm f;
    f.fillExample();
    const QStringList before = snapshot(f.form);
    // With no file name queued, the scripted dialogs are cancelled.
    ProjectSession session(f.window);
    session.saveAs();
    f.window.markUnmodified();  // Open would ask to save the changes first
    session.open();
    EXPECT_EQ(snapshot(f.form), before);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    ASSERT_EQ(f.prompts.shown.size(), 2u);
    EXPECT_EQ(f.prompts.shown[0].kind, ScriptedPrompts::Shown::SaveDialog);
    EXPECT_EQ(f.prompts.shown[1].kind, ScriptedPrompts::Shown::OpenDialog);
    for (const auto& shown : f.prompts.shown) {
        // Both dialogs offer the same filter string: a description, then the pattern, separated by
        // '|'.
        EXPECT_EQ(shown.text, "Files programma (*.qam)|*.qam|");
    }
    // A cancelled dialog never enters the busy state.
    EXPECT_EQ(f.prompts.busyCalls, 0);
}

TEST_F(ProjectCommands, TheDialogsSaveAndOpenTheChosenFile) {
    CommandsForm saved;
    saved.fillExample();
    // The queued name answers the next file dialog.
    saved.prompts.fileNames.push_back(path("scelto.qam"));
    ProjectSession(saved.window).saveAs();
    EXPECT_EQ(readAll(path("scelto.qam")), test::kExampleFile + test::kStartBlock);

    CommandsForm loaded;
    loaded.prompts.fileNames.push_back(path("scelto.qam"));
    ProjectSession(loaded.window).open();
    EXPECT_EQ(loaded.form.text(Box::Client), "Impresa Bianchi");
    EXPECT_EQ(loaded.form.windowCaption(),
              "Terval 2000 PRO per Windows 9x/ME/2000/XP   scelto.qam");
}

}  // namespace
}  // namespace terval
