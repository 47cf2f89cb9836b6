// The [terval] block through Save As and Open on the real main-window form.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "example_file.h"
#include "file_bytes.h"
#include "form_fixture.h"
#include "io/project_commands.h"
#include "io/project_option_keys.h"
#include "io/project_options.h"
#include "locales.h"
#include "model/project_inputs.h"
#include "project/sweep/state_sweep.h"
#include "scripted_prompts.h"
#include "ui/main/main_form.h"
#include "wiring/main_form_project_window.h"

namespace terval {
namespace {

using test::u8;

using test::kItalian;

using terval::test::readAll;
using terval::test::writeAll;

// Bundles the scripted prompts, the main form and the project window over it. Members are built in
// declaration order, so prompts must stay above form, which is constructed with them, and form
// must stay above window, which is built from form.
struct BlockForm {
    BlockForm() : form(prompts, kItalian) {}
    ScriptedPrompts prompts;
    MainForm form;
    MainFormProjectWindow window{form};

    // A project that every method computes, with a water depth and both load components.
    void fill() {
        test::fillValidProject(form);
        // These boxes are set after fillValidProject, so these values win over whatever it put in
        // the same boxes.
        form.setText(Box::WaterDepth, "150");
        form.setText(Box::LoadVertical, "20");
        form.setText(Box::LoadHorizontalOrAngle, "4");
    }
    // The table Calculate leads to; empty when Calculate refused.
    std::vector<float> table() {
        // A refused Calculate gives an empty vector. Callers assert that the table is not empty,
        // because two refusals would otherwise compare equal and hide a lost input.
        if (!form.calculate()) return {};
        // RunSweep runs over form.state() before the grid is read. computeTableSize then gives the
        // extent, in widths and depths, to copy out.
        RunSweep(form.state());
        const TableSize size = computeTableSize(form.state());
        std::vector<float> cells;
        // The cells are flattened width by width. With 2 widths and 3 depths the order is
        // (0,0),(0,1),(0,2),(1,0),(1,1),(1,2). Two tables are equal only with the same layout and
        // exactly the same floats.
        for (int k = 0; k < size.widths; ++k)
            for (int n = 0; n < size.depths; ++n)
                cells.push_back(form.state().Result.Grids.QammGrid.at(k, n));
        return cells;
    }
};

// Each test gets a new temporary directory. path() joins a file name into it, so tests can reuse
// names such as p.qam without clashing with each other.
class ProjectOptionBlock : public ::testing::Test {
  protected:
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

// Seven methods, each dry and wet under a vertical load, make 14 cases. Six inclined-load cases
// bring the total to 20.
TEST_F(ProjectOptionBlock, EveryOptionReopensAsSavedWithTheSameTable) {
    struct Case {
        MethodCode method;
        bool water;
        LoadOption load;
    };
    std::vector<Case> cases;
    for (MethodCode method : {MethodCode::TerzaghiStrip, MethodCode::TerzaghiSquare,
                              MethodCode::TerzaghiCircular, MethodCode::Meyerhof,
                              MethodCode::BrinchHansen, MethodCode::Vesic, MethodCode::Ec7AnnexD}) {
        for (bool water : {false, true}) cases.push_back({method, water, LoadOption::Vertical});
    }
    // Only Meyerhof, Brinch Hansen, Vesic and EC7 Annex D are tried with an inclined load.
    cases.push_back({MethodCode::Meyerhof, true, LoadOption::InclinedL});
    cases.push_back({MethodCode::BrinchHansen, false, LoadOption::InclinedL});
    cases.push_back({MethodCode::Vesic, true, LoadOption::InclinedB});
    cases.push_back({MethodCode::Vesic, false, LoadOption::InclinedL});
    cases.push_back({MethodCode::Ec7AnnexD, true, LoadOption::InclinedB});
    cases.push_back({MethodCode::Ec7AnnexD, false, LoadOption::InclinedL});

    for (const Case& c : cases) {
        // The name is streamed after each assertion so a failure shows its case, e.g. the method
        // name, " water " and the load name.
        const std::string name = methodName(c.method).toStdString() + (c.water ? " water " : " ") +
                                 loadName(c.load).toStdString();
        // Every case builds new forms and overwrites the same p.qam, so nothing carries over from
        // the previous case.
        BlockForm saved;
        saved.form.clickMethod(c.method);
        saved.form.clickWaterTable(c.water);
        saved.form.clickLoad(c.load);
        saved.fill();
        ASSERT_TRUE(SaveProject(saved.window, path("p.qam"))) << name;
        // The table is computed after the save, from the saved form. It is later compared with the
        // table of a form that learned its inputs only from the file.
        const std::vector<float> expected = saved.table();
        // shownLine reports what the prompts showed, to explain why Calculate refused.
        ASSERT_FALSE(expected.empty()) << name << test::shownLine(saved.prompts).toStdString();

        // A separate BlockForm ensures that the method, water table and load can reach it only
        // through the file.
        BlockForm loaded;
        ASSERT_TRUE(LoadProject(loaded.window, path("p.qam"))) << name;
        EXPECT_EQ(loaded.form.method(), c.method) << name;
        EXPECT_EQ(loaded.form.waterTablePresent(), c.water) << name;
        EXPECT_EQ(loaded.form.load(), c.load) << name;
        EXPECT_EQ(loaded.table(), expected) << name;
    }
    // The water table and the inclined load change the numbers: the cases above compare something.
    BlockForm dry, wet;
    dry.fill();
    wet.form.clickWaterTable(true);
    wet.fill();
    EXPECT_NE(dry.table(), wet.table());
}

// "12 bis" checks that a value keeps its inner space through the file.
TEST_F(ProjectOptionBlock, TestNumberAndDateReopenAsSaved) {
    BlockForm saved;
    saved.fill();
    saved.form.setText(Box::TestNumber, "12 bis");
    saved.form.setText(Box::Day, "31");
    saved.form.setText(Box::Month, "12");
    saved.form.setText(Box::Year, "2003");
    ASSERT_TRUE(SaveProject(saved.window, path("p.qam")));
    // The expected tail fixes the order and line ends: test-number, day, month and year, each
    // ending in CRLF, followed directly by the limit-state keys a new project writes.
    EXPECT_TRUE(readAll(path("p.qam"))
                    .endsWith("test-number=12 bis\r\nday=31\r\nmonth=12\r\nyear=2003\r\n" +
                              test::kStartLimitStateKeys));

    BlockForm loaded;
    ASSERT_TRUE(LoadProject(loaded.window, path("p.qam")));
    EXPECT_EQ(loaded.form.text(Box::TestNumber), "12 bis");
    EXPECT_EQ(loaded.form.text(Box::Day), "31");
    EXPECT_EQ(loaded.form.text(Box::Month), "12");
    EXPECT_EQ(loaded.form.text(Box::Year), "2003");
}

// A file of the older form opens with the options a new project starts with, whatever the window
// held; saving it keeps its bytes and appends the block.
TEST_F(ProjectOptionBlock, AnOlderFileLoadsAsBeforeAndSavingAppendsTheBlock) {
    // kExampleFile is written with no block at all, as an older program would leave it.
    writeAll(path("vecchio.qam"), test::kExampleFile);
    BlockForm f;
    // Non-default options are set before Open, so the checks below prove that Open reset them
    // rather than merely kept the start values.
    f.form.clickMethod(MethodCode::Vesic);
    f.form.clickWaterTable(true);
    f.form.clickLoad(LoadOption::InclinedB);
    f.form.setText(Box::Year, "1999");
    f.form.setText(Box::TestNumber, "7");
    ASSERT_TRUE(LoadProject(f.window, path("vecchio.qam")));
    EXPECT_EQ(f.form.method(), MethodCode::TerzaghiStrip);
    EXPECT_FALSE(f.form.waterTablePresent());
    EXPECT_EQ(f.form.load(), LoadOption::Vertical);
    // An empty year and test number "1" are the start values that the later tests also expect.
    EXPECT_EQ(f.form.text(Box::Year), "");
    EXPECT_EQ(f.form.text(Box::TestNumber), "1");

    // This window changed nothing, so its save over the same file shows exactly what is added: the
    // original bytes followed by kStartBlock.
    BlockForm plain;
    ASSERT_TRUE(LoadProject(plain.window, path("vecchio.qam")));
    ASSERT_TRUE(SaveProject(plain.window, path("vecchio.qam")));
    EXPECT_EQ(readAll(path("vecchio.qam")), test::kExampleFile + test::kStartBlock);
}

// Each file holds the example body plus a block with method=meyerhof and load=inclined-l before
// the bad line. Open must fail with exactly one message, yet keep the body and the good keys.
TEST_F(ProjectOptionBlock, AnUnreadableValueIsAFailedFieldAndTheRestLoads) {
    struct Case {
        const char* name;
        QByteArray line;
        // Defaults to inclined-l because the block's earlier load line applies whenever the bad
        // line is some other key.
        LoadOption load = LoadOption::InclinedL;
    };
    const Case cases[] = {
        {"unknown method", "method=rankine"},
        {"water table neither yes nor no", "water-table=si"},
        // The last of the two loads counts: the first one is not applied either.
        {"unknown load", "load=obliquo", LoadOption::Vertical},
        {"day past the list", "day=32"},
        {"month that is no item", "month=01"},
        {"year with letters", "year=MMIII"},
        {"unknown combination", "limit_state=ntc2020"},
        {"action that is no number", "limit-state-g1=5x"},
        {"kh of one", "limit_state_kh=1"},
        {"six factors", "limit-state-factors=1,1,1,1,1,1"},
    };
    for (const Case& c : cases) {
        writeAll(path("p.qam"), test::kExampleFile +
                                    "[terval]\r\nmethod=meyerhof\r\nload=inclined-l\r\n" + c.line +
                                    "\r\n");
        BlockForm f;
        EXPECT_FALSE(LoadProject(f.window, path("p.qam"))) << c.name;
        EXPECT_EQ(f.prompts.messages(), QStringList{"Impossibile aprire il file " + path("p.qam")})
            << c.name;
        // The gamma of the first layer comes from the file's body. Its presence shows that one
        // unreadable key does not discard the rest of the file.
        EXPECT_EQ(f.form.layerText(LayerBox::Gamma, 0), "1,85") << c.name;
        EXPECT_EQ(f.form.load(), c.load) << c.name;
        // Day stays at the start value "1", so no line of the block is mistaken for a day.
        EXPECT_EQ(f.form.text(Box::Day), "1") << c.name;
    }
}

// The limit-state window's inputs are part of the project: a change there asks to be saved, the
// save writes them, and they reopen as typed.
TEST_F(ProjectOptionBlock, TheLimitStateCheckReopensAsSaved) {
    BlockForm saved;
    saved.fill();
    // Marking the form unmodified after fill means the isModified check below can be true only
    // because of the limit-state edits.
    saved.window.markUnmodified();
    // A reference into the form's state: the edits below go straight into LimitStateInputs, with
    // no form method called. isModified must still notice them.
    LimitStateInputs& check = saved.form.state().LimitState;
    check.combination = "custom";
    check.action({ActionRow::PermanentStructural, ActionComponent::Vertical}) = "300";
    check.action({ActionRow::PermanentStructural, ActionComponent::MomentB}) = "12.5";
    check.action({ActionRow::Variable, ActionComponent::Vertical}) = "75.5";
    check.action({ActionRow::Variable, ActionComponent::Horizontal}) = "20";
    check.text(LimitStateBox::SeismicCoefficient) = "0.1";
    check.text(LimitStateBox::FootingUnitWeight) = "0";
    check.text(LimitStateBox::FactorG1) = "1.35";
    check.text(LimitStateBox::FactorR) = "2.3";
    check.text(LimitStateBox::FactorRSliding) = "1.2";
    check.along = HorizontalAlong::L;
    EXPECT_TRUE(saved.window.isModified());
    ASSERT_TRUE(SaveProject(saved.window, path("p.qam")));
    saved.window.markUnmodified();  // as the session does after a save
    EXPECT_FALSE(saved.window.isModified());
    // Worked example of the actions line: the value for g1 is 300,,12.5, which is vertical 300,
    // horizontal empty and MomentB 12.5. For q, 75.5,20 has no trailing moment slot. Rows are
    // joined by ';'. FactorG1 leads the seven factors and FactorR ends them, FactorRSliding gets
    // its own key, and psi2=0.3 and gamma-g2-fav=1 are written though never typed.
    EXPECT_TRUE(readAll(path("p.qam"))
                    .endsWith("year=\r\nlimit-state=custom\r\n"
                              "limit-state-actions=g1=300,,12.5;q=75.5,20\r\n"
                              "limit-state-kh=0.1\r\nlimit-state-footing-unit-weight=0\r\n"
                              "limit-state-psi2=0.3\r\nlimit-state-gamma-g2-fav=1\r\n"
                              "limit-state-gamma-r-sliding=1.2\r\n"
                              "limit-state-horizontal-along=l\r\n"
                              "limit-state-factors=1.35,1,1,1,1,1,2.3\r\n"));

    BlockForm loaded;
    ASSERT_TRUE(LoadProject(loaded.window, path("p.qam")));
    // operator== compares the whole struct, so untyped defaults must also come back equal.
    EXPECT_EQ(loaded.form.state().LimitState, check);

    // An older file holds no check: it opens without one; New clears the check too.
    writeAll(path("vecchio.qam"), test::kExampleFile);
    // The same window reopens an older file, so the check read from p.qam must not survive the
    // switch.
    ASSERT_TRUE(LoadProject(loaded.window, path("vecchio.qam")));
    EXPECT_EQ(loaded.form.state().LimitState, LimitStateInputs{});
    ASSERT_TRUE(LoadProject(loaded.window, path("p.qam")));
    // clearProject is applied after p.qam is loaded, so there is a non-default check for New to
    // clear.
    loaded.form.clearProject();
    EXPECT_EQ(loaded.form.state().LimitState, LimitStateInputs{});
}

// The settlement window's inputs go the same way: none while they are the defaults (the file stays
// as before), then saved, reopened as typed and part of the unsaved-change question.
TEST_F(ProjectOptionBlock, TheSettlementsReopenAsSaved) {
    BlockForm saved;
    saved.fill();
    saved.window.markUnmodified();
    ASSERT_TRUE(SaveProject(saved.window, path("plain.qam")));
    // While all settlement inputs hold their defaults, no settlement key is written and the block
    // ends at the limit-state keys.
    const QByteArray plain = readAll(path("plain.qam"));
    EXPECT_FALSE(plain.contains("settlement"));
    EXPECT_TRUE(plain.endsWith("year=\r\n" + test::kStartLimitStateKeys));

    Project& project = saved.form.project();
    // Layer indexes are 0-based here but 1-based in the keys. Each line reads
    // young,poisson,oedometric, so layer 1 with no oedometric value is written as 15,0.3, with a
    // trailing comma.
    ASSERT_TRUE(project.setSettlementLayerText(0, SettlementLayerBox::Young, "15"));
    ASSERT_TRUE(project.setSettlementLayerText(0, SettlementLayerBox::Poisson, "0.3"));
    ASSERT_TRUE(project.setSettlementLayerText(1, SettlementLayerBox::Young, "40.5"));
    ASSERT_TRUE(project.setSettlementLayerText(1, SettlementLayerBox::Poisson, "0.5"));
    ASSERT_TRUE(project.setSettlementLayerText(1, SettlementLayerBox::Oedometric, "60"));
    project.chooseServicePressure(ServicePressure::Actions);
    ASSERT_TRUE(project.setSettlementInfluenceRatioText("0.1"));
    ASSERT_TRUE(project.setSettlementTolerableText("40"));
    EXPECT_TRUE(saved.window.isModified());
    ASSERT_TRUE(SaveProject(saved.window, path("p.qam")));
    saved.window.markUnmodified();
    EXPECT_FALSE(saved.window.isModified());
    EXPECT_TRUE(readAll(path("p.qam"))
                    .endsWith(test::kStartLimitStateKeys +
                              "settlement-layer-1=15,0.3,\r\nsettlement-layer-2=40.5,0.5,60\r\n"
                              "settlement-pressure=actions\r\nsettlement-influence-ratio=0.1\r\n"
                              "settlement-tolerable=40\r\n"));

    BlockForm loaded;
    ASSERT_TRUE(LoadProject(loaded.window, path("p.qam")));
    // The loaded file must open with no message at all.
    EXPECT_TRUE(loaded.prompts.shown.empty());
    const SettlementInputs& inputs = saved.form.state().Settlement;
    EXPECT_EQ(loaded.form.state().Settlement, inputs);
    // Saved again unchanged, the file comes back byte for byte.
    ASSERT_TRUE(SaveProject(loaded.window, path("again.qam")));
    EXPECT_EQ(readAll(path("again.qam")), readAll(path("p.qam")));

    // A change of a settlement box asks to be saved; typing the saved value back does not.
    loaded.window.markUnmodified();
    // Modified compares contents with the saved state: 30 marks a change, and typing 40 back
    // clears it again.
    ASSERT_TRUE(loaded.form.project().setSettlementTolerableText("30"));
    EXPECT_TRUE(loaded.window.isModified());
    ASSERT_TRUE(loaded.form.project().setSettlementTolerableText("40"));
    EXPECT_FALSE(loaded.window.isModified());

    // A refused value is a failed field; the limit-state keys beside it are still read.
    writeAll(path("bad.qam"), test::kExampleFile +
                                  "[terval]\r\nlimit-state=ntc2018\r\nsettlement-layer-1=-5,0.3,"
                                  "\r\nsettlement-tolerable=12\r\n");
    BlockForm bad;
    EXPECT_FALSE(LoadProject(bad.window, path("bad.qam")));
    EXPECT_EQ(bad.form.state().LimitState.combination, "ntc2018");
    EXPECT_EQ(bad.form.state().Settlement.layers[0].young, "");
    EXPECT_EQ(bad.form.state().Settlement.tolerableMm, "12");
}

TEST_F(ProjectOptionBlock, AnUnknownKeyIsKeptWithoutAWord) {
    // base-tilt resembles no known key, so it draws no message. The method after it in the block
    // is still read.
    writeAll(path("p.qam"),
             test::kExampleFile + "[terval]\r\nbase-tilt=yes\r\nmethod=brinch-hansen\r\n");
    BlockForm f;
    EXPECT_TRUE(LoadProject(f.window, path("p.qam")));
    EXPECT_TRUE(f.prompts.shown.empty());
    EXPECT_EQ(f.form.method(), MethodCode::BrinchHansen);
    ASSERT_TRUE(SaveProject(f.window, path("p.qam")));
    // The unknown line is written after all the known keys, in its original form.
    EXPECT_TRUE(readAll(path("p.qam")).endsWith(test::kStartLimitStateKeys + "base-tilt=yes\r\n"));
}

// A project opened after another starts from a new project's state: nothing of the first one (its
// options, test number and date, its check, its settlements) reaches the second, on screen or in
// its file. Each second file opens as it does in a window that opened nothing before.
TEST_F(ProjectOptionBlock, AProjectOpenedAfterAnotherInheritsNothing) {
    BlockForm first;
    first.fill();
    // The first project changes every kind of input, so each can be checked for leaking into the
    // second.
    first.form.clickMethod(MethodCode::Vesic);
    first.form.clickWaterTable(true);
    first.form.clickLoad(LoadOption::InclinedB);
    first.form.setText(Box::TestNumber, "7");
    first.form.setText(Box::Day, "12");
    first.form.setText(Box::Month, "5");
    first.form.setText(Box::Year, "1999");
    Project& a = first.form.project();
    a.chooseCombination("ntc2018");
    // Actions text uses the same row=values;row=values form as the saved actions key.
    ASSERT_TRUE(a.setLimitStateActionsText("g1=600,50;q=100"));
    ASSERT_TRUE(a.setLimitStateText(LimitStateBox::SeismicCoefficient, "0.1"));
    ASSERT_TRUE(a.setSettlementLayerText(0, SettlementLayerBox::Young, "15"));
    ASSERT_TRUE(a.setSettlementLayerText(0, SettlementLayerBox::Poisson, "0.3"));
    a.chooseServicePressure(ServicePressure::Actions);
    ASSERT_TRUE(SaveProject(first.window, path("a.qam")));
    // Checking that the first file does hold settlements gives meaning to the later check that
    // after.qam has none.
    ASSERT_TRUE(readAll(path("a.qam")).contains("settlement-pressure=actions"));

    const struct {
        const char* name;
        QByteArray bytes;
    } seconds[] = {
        {"older program's file", test::kExampleFile},
        {"block without check or settlements",
         test::kExampleFile + "[terval]\r\nmethod=meyerhof\r\nyear=2024\r\n"},
    };
    for (const auto& second : seconds) {
        SCOPED_TRACE(second.name);
        writeAll(path("b.qam"), second.bytes);
        // fresh is the reference: the same second file, opened in a window that opened nothing
        // before.
        BlockForm fresh;
        ASSERT_TRUE(LoadProject(fresh.window, path("b.qam")));
        ASSERT_TRUE(SaveProject(fresh.window, path("fresh.qam")));

        BlockForm after;
        // after opens a.qam and then b.qam in one window, which is the sequence under test.
        ASSERT_TRUE(LoadProject(after.window, path("a.qam")));
        ASSERT_TRUE(LoadProject(after.window, path("b.qam")));
        EXPECT_TRUE(after.prompts.shown.empty());
        const ProjectState& got = after.form.state();
        const ProjectState& want = fresh.form.state();
        EXPECT_EQ(got.LimitState, want.LimitState);
        EXPECT_EQ(got.Settlement, want.Settlement);
        EXPECT_EQ(after.form.method(), fresh.form.method());
        // Neither second file sets the water table or the load, so the start values are expected
        // directly.
        EXPECT_EQ(after.form.waterTablePresent(), false);
        EXPECT_EQ(after.form.load(), LoadOption::Vertical);
        // The box number is streamed so a failure names the box that differed.
        for (const Box box : {Box::TestNumber, Box::Day, Box::Month, Box::Year, Box::WaterDepth})
            EXPECT_EQ(after.form.text(box), fresh.form.text(box)) << static_cast<int>(box);
        EXPECT_EQ(after.table(), fresh.table());
        // Ctrl+S writes the second project only.
        ASSERT_TRUE(SaveProject(after.window, path("after.qam")));
        // A byte comparison also catches any kept unknown line or key from a.qam that would land
        // in the file.
        EXPECT_EQ(readAll(path("after.qam")), readAll(path("fresh.qam")));
        EXPECT_FALSE(readAll(path("after.qam")).contains("settlement"));
    }
}

// Lines of the block the program does not know are kept and written back as they were, after the
// known keys: a later version's key, keys in another case or misspelt, a settlement layer past the
// layer count, other blocks. Misspelt keys and a repeated block are named at Open, which reads
// the rest all the same.
TEST_F(ProjectOptionBlock, KeysTheProgramDoesNotKnowAreKeptAndMisspeltOnesNamed) {
    // The file mixes the cases handled. A header in another case is taken as the block. "
    // Limit-State = ntc2018 " differs only in case and spacing. A settlement layer 5 appears, then
    // an [altro] section, then a second [terval] whose month=3 is merged with the first block.
    writeAll(path("p.qam"), test::kExampleFile +
                                "[Terval]\r\nmethod=vesic\r\nfuture-key=42\r\n"
                                "limit-state-action=\r\n Limit-State = ntc2018 \r\n"
                                "settlement-layer-5=30,0.3,\r\n[altro]\r\nx=1\r\n"
                                "[terval]\r\nmonth=3\r\n");
    BlockForm f;
    ASSERT_TRUE(LoadProject(f.window, path("p.qam")));
    // Each misspelt key is named with the nearest known key: limit-state-action with
    // limit-state-actions, and Limit-State with limit-state.
    EXPECT_EQ(f.prompts.messages(),
              QStringList({"Blocco [terval] ripetuto nel file " + path("p.qam") +
                               ": i blocchi sono letti come uno solo, e di una chiave ripetuta "
                               "vale l'ultima",
                           "Chiavi non riconosciute (conservate, ma non lette) nel file " +
                               path("p.qam") +
                               ": limit-state-action (forse limit-state-actions), Limit-State "
                               "(forse limit-state)"}));
    ASSERT_EQ(f.prompts.shown.size(), 2u);
    EXPECT_EQ(f.prompts.shown.front().icon, MessageIcon::Exclamation);
    EXPECT_EQ(f.form.method(), MethodCode::Vesic);
    EXPECT_EQ(f.form.text(Box::Month), "3");
    // The misspelt Limit-State is not read, so the combination stays empty.
    EXPECT_EQ(f.form.state().LimitState.combination, "");
    // Index 4 is layer 5: it is read even though it lies past the layer count.
    EXPECT_EQ(f.form.state().Settlement.layers[4].young, "30");

    ASSERT_TRUE(SaveProject(f.window, path("p.qam")));
    const QByteArray saved = readAll(path("p.qam"));
    // The save lowercases the header, writes the known keys with start values, and fills layers 1
    // to 4 as ",,". It writes the settlement defaults (qamm, 0.2, 25) because layer 5 is set. Then
    // come the kept lines with outer spaces trimmed, then [altro].
    EXPECT_EQ(saved, test::kExampleFile +
                         "[terval]\r\nmethod=vesic\r\nwater-table=no\r\nload=vertical\r\n"
                         "test-number=1\r\nday=1\r\nmonth=3\r\nyear=\r\n" +
                         test::kStartLimitStateKeys +
                         "settlement-layer-1=,,\r\nsettlement-layer-2=,,\r\n"
                         "settlement-layer-3=,,\r\nsettlement-layer-4=,,\r\n"
                         "settlement-layer-5=30,0.3,\r\nsettlement-pressure=qamm\r\n"
                         "settlement-influence-ratio=0.2\r\nsettlement-tolerable=25\r\n"
                         "future-key=42\r\nlimit-state-action=\r\nLimit-State = ntc2018\r\n"
                         "[altro]\r\nx=1\r\n");
    // Opened and saved again, the file stays as it is.
    BlockForm again;
    // A second round trip must not move or alter any kept line.
    ASSERT_TRUE(LoadProject(again.window, path("p.qam")));
    ASSERT_TRUE(SaveProject(again.window, path("again.qam")));
    EXPECT_EQ(readAll(path("again.qam")), saved);
    // New drops them with the rest of the project.
    again.form.clearProject();
    ASSERT_TRUE(SaveProject(again.window, path("new.qam")));
    // The check is made after a save, so the kept unknown lines must be gone from the written file
    // too.
    EXPECT_FALSE(readAll(path("new.qam")).contains("future-key"));
}

// The keys the block reads are the registry's, in both spellings, and a save writes no other.
TEST_F(ProjectOptionBlock, TheKeysReadAndWrittenAreTheRegistrys) {
    // The registry lists every key a row of kInputs can have in a file, under its current and
    // former spelling.
    QStringList registry;
    for (const InputRow& row : kInputs) {
        if (!row.fileKey) continue;
        for (const char* key : {row.fileKey, row.formerKey}) {
            if (!key) continue;
            // The key equal to kPerLayerKey is expanded with layer numbers 1 to kMaxLayers
            // appended, one entry per layer.
            if (key != kPerLayerKey) {
                registry << QLatin1String(key);
                continue;
            }
            for (int layer = 1; layer <= kMaxLayers; ++layer)
                registry << QLatin1String(key) + QString::number(layer);
        }
    }
    BlockForm f;
    for (const QString& key : registry)
        EXPECT_TRUE(isKnownOptionKey(f.window, key)) << key.toStdString();
    // The reverse direction: the window offers no extra key that the registry lacks.
    for (const QString& key : f.window.extraOptionKeys())
        EXPECT_TRUE(registry.contains(key)) << key.toStdString();

    // A project with a check and settlements writes its keys in the registry's order.
    f.fill();
    ASSERT_TRUE(SaveProject(f.window, path("p.qam")));
    // The block is last in the saved file, so the two appended lines belong to it. They add a
    // limit-state key and a settlement key to the next save.
    writeAll(path("p.qam"), readAll(path("p.qam")) +
                                "limit-state-worked-cell=150,50\r\nsettlement-layer-1=30,0.3,\r\n");
    BlockForm g;
    ASSERT_TRUE(LoadProject(g.window, path("p.qam")));
    ASSERT_TRUE(SaveProject(g.window, path("p.qam")));
    const QString saved = QString::fromLatin1(readAll(path("p.qam")));
    QStringList written;
    // readOptionBlock returns the options in file order, once the file is split at CRLF.
    for (const ProjectOption& o : readOptionBlock(saved.split(QStringLiteral("\r\n"))).options)
        written << o.key;
    // Each written key must be found in the registry at or after the previous key's place. For
    // example, keys found at 0 and then 2 move place from 0 to 2. A missing key gives -1 and fails
    // EXPECT_GE, and max keeps that -1 from resetting place.
    qsizetype place = 0;
    for (const QString& key : written) {
        const qsizetype at = registry.indexOf(key, place);
        EXPECT_GE(at, place) << key.toStdString();
        place = std::max(at, place);
    }
    EXPECT_TRUE(written.contains("limit-state-worked-cell"));
    EXPECT_TRUE(written.contains("settlement-tolerable"));
}

// terval-batch's command line: its options replace the file's, the others stay the file's.
TEST_F(ProjectOptionBlock, OverridesReplaceTheFilesValuesOfTheSameKey) {
    writeAll(
        path("p.qam"),
        test::kExampleFile + "[terval]\r\nmethod=vesic\r\nwater-table=yes\r\nload=inclined-b\r\n");
    BlockForm f;
    // The overrides are key/value pairs given to LoadProject. They replace the file's water-table
    // and load values, while the file's method stays.
    ASSERT_TRUE(
        LoadProject(f.window, path("p.qam"), {{kWaterTableKey, "no"}, {kLoadKey, "inclined-l"}}));
    EXPECT_EQ(f.form.method(), MethodCode::Vesic);
    EXPECT_FALSE(f.form.waterTablePresent());
    EXPECT_EQ(f.form.load(), LoadOption::InclinedL);

    // A file with no block still takes an override.
    writeAll(path("old.qam"), test::kExampleFile);
    BlockForm old;
    ASSERT_TRUE(LoadProject(old.window, path("old.qam"), {{kMethodKey, "meyerhof"}}));
    EXPECT_EQ(old.form.method(), MethodCode::Meyerhof);
}

// The limit-state window's keys come and go through the same block.
TEST_F(ProjectOptionBlock, ExtraKeysOfOtherWindowsAreWrittenAndOffered) {
    // Overrides both extra-option hooks. The save gains extra=1, and every offered key=value is
    // recorded. The result turns false once any value is "bad", but every option is still
    // recorded.
    class WithExtras : public MainFormProjectWindow {
      public:
        using MainFormProjectWindow::MainFormProjectWindow;
        ProjectOptions extraOptions() const override { return {{"extra", "1"}}; }
        bool applyExtraOptions(const ProjectOptions& options) override {
            bool read = true;
            for (const ProjectOption& o : options) {
                offered << o.key + '=' + o.value;
                read = read && o.value != "bad";
            }
            return read;
        }
        QStringList offered;
    };
    BlockForm f;
    f.fill();
    WithExtras window(f.form);
    ASSERT_TRUE(SaveProject(window, path("p.qam")));
    // The override replaces the window's own extras, so extra=1 directly follows year= where other
    // tests see the limit-state keys.
    EXPECT_TRUE(readAll(path("p.qam")).endsWith("year=\r\nextra=1\r\n"));
    ASSERT_TRUE(LoadProject(window, path("p.qam")));
    // Only the extra key is offered, not the form's own keys such as method or year.
    EXPECT_EQ(window.offered, QStringList{"extra=1"});

    writeAll(path("bad.qam"), test::kExampleFile + "[terval]\r\nextra=bad\r\n");
    // A false return from applyExtraOptions makes the whole Open fail.
    EXPECT_FALSE(LoadProject(window, path("bad.qam")));
}

}  // namespace
}  // namespace terval
