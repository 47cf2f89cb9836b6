/*
 * Tests that loading a ProjectState into ParametersForm builds the width and depth lists from the
 * result's grid extent, enables factor groups and shows fields by method and drainage check, and
 * picks the cohesion caption. They also check that choosing a width and a depth fills each field
 * from its grid cell in the locale's picture. Calls follow a fixed order: load first, then
 * chooseWidth and chooseDepth with the same state, and showAgain after a new RunSweep. showAgain
 * keeps the choice when ranges and method are unchanged and sets the window up again otherwise.
 */
#include "ui/results/parameters_form.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "case_names.h"
#include "common/number_text.h"
#include "project/sweep/state_sweep.h"
#include "locales.h"
#include "model/factor_table.h"
#include "project_states.h"

using namespace terval;
using terval::test::checkName;
using terval::test::italian;
using terval::test::makeState;
using terval::test::methodName;
using terval::test::setRanges;
using terval::test::utf8;

namespace {

using F = ParamField;
using G = FactorGroup;

// Converts to UTF-8 std::string so EXPECT_EQ can compare whole vectors and print them readably on
// failure.
std::vector<std::string> items(const QStringList& list) {
    std::vector<std::string> out;
    for (const QString& s : list) out.push_back(utf8(s));
    return out;
}

// ---- Lists ----

struct ListCase {
    // The same text triple is passed for widths and for depths, so one expected list serves both
    // combo boxes.
    const char *min, *max, *step;
    std::vector<std::string> expected;
};
// Test names show the case, not its bytes.
[[maybe_unused]] void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.min << ".." << c.max << " by " << c.step;
}

class ParametersLists : public ::testing::TestWithParam<ListCase> {};

// For example, 100..200 by 50 gives "100", "150", "200"; after load nothing is chosen yet, which
// the form reports as -1.
TEST_P(ParametersLists, HoldTheWidthsAndDepthsOfTheSweepInWholeCentimetres) {
    const ListCase& c = GetParam();
    ProjectState s = makeState(MethodCode::TerzaghiStrip, Drainage::Drained,
                               {c.min, c.max, c.step, c.min, c.max, c.step});
    // Only the extent is computed; the grids are not swept, since the lists depend on
    // Result.Extent alone.
    s.Result.Extent = gridExtentOf(sweepInputsOf(s));  // as the Calculate gives it
    ParametersForm form(italian());
    form.load(s);
    EXPECT_EQ(items(form.setUp().widthItems), c.expected);
    EXPECT_EQ(items(form.setUp().depthItems), c.expected);
    EXPECT_EQ(form.chosenWidth(), -1);
    EXPECT_EQ(form.chosenDepth(), -1);
}

// "210" and "27" are expected where the comments give running sums just below them, so items are
// not the running single sum truncated.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ParametersLists,
    ::testing::Values(ListCase{"100", "200", "50", {"100", "150", "200"}},
                      ListCase{"10", "35", "5", {"10", "15", "20", "25", "30", "35"}},
                      // A half centimetre is cut, not rounded.
                      ListCase{"12.5", "62.5", "25", {"12", "37", "62"}},
                      // The sweep's running single sum reaches 209.99998 cm here...
                      ListCase{"10", "210", "50", {"10", "60", "110", "160", "210"}},
                      ListCase{"1", "5", "1", {"1", "2", "3", "4", "5"}},
                      // ...and 0.01 m + 0.26 m in single precision is 26.999998 cm.
                      ListCase{"1", "27", "26", {"1", "27"}},
                      ListCase{"160", "160", "10", {"160"}}));

// 1..500 by 1 would give 500 entries; the lists stop at the grid capacity, and with items 1, 2, …
// the width list's last item "201" is the capacity-th one.
TEST(ParametersLists, StopAtTheCapacityOfTheGrids) {
    ProjectState s =
        makeState(MethodCode::TerzaghiStrip, Drainage::Drained, {"1", "500", "1", "1", "500", "1"});
    s.Result.Extent = gridExtentOf(sweepInputsOf(s));
    ParametersForm form;
    form.load(s);
    EXPECT_EQ(form.setUp().widthItems.size(), kMaxWidths);
    EXPECT_EQ(form.setUp().depthItems.size(), kMaxDepths);
    EXPECT_EQ(utf8(form.setUp().widthItems.back()), "201");
}

// ---- Groups, hidden fields and the cohesion caption, by method and check ----

struct SetUpCase {
    MethodCode method;
    Drainage check;
    std::set<G> disabled;
    std::set<F> hidden;
};
// Test names show the case, not its bytes.
[[maybe_unused]] void PrintTo(const SetUpCase& c, std::ostream* os) {
    *os << methodName(c.method) << ' ' << checkName(c.check);
}

class ParametersSetUpByMethod : public ::testing::TestWithParam<SetUpCase> {};

// Each group and field is checked by index, so every enum value up to the count constant is
// covered, not only those named in the case.
TEST_P(ParametersSetUpByMethod, DisablesGroupsAndHidesFields) {
    const SetUpCase& c = GetParam();
    ProjectState s = makeState(c.method, c.check, {"100", "200", "50", "50", "100", "50"});
    ParametersForm form;
    form.load(s);
    for (int g = 0; g < kFactorGroupCount; ++g) {
        EXPECT_EQ(form.groupEnabled(G(g)), !c.disabled.count(G(g))) << "group " << g;
    }
    for (int f = 0; f < kParamFieldCount; ++f) {
        EXPECT_EQ(form.fieldVisible(F(f)), !c.hidden.count(F(f))) << "field " << f;
    }
    EXPECT_EQ(utf8(form.setUp().cohesionCaption), c.check == Drainage::Drained
                                                      ? ParametersForm::kDrainedCohesionCaption
                                                      : ParametersForm::kUndrainedCohesionCaption);
}

// Terzaghi cases disable the depth, inclination, base tilt and ground slope groups whatever the
// check.
const std::set<G> kTerzaghiDisabled = {G::Depth, G::LoadInclination, G::BaseTilt, G::GroundSlope};
const std::set<G> kMeyerhofDisabled = {G::BaseTilt, G::GroundSlope};
// Undrained Meyerhof hides the q and γ terms of shape, depth and inclination.
const std::set<F> kMeyerhofHidden = {F::Sq, F::Sy, F::Dq, F::Dy, F::Iq, F::Iy};
// Undrained Hansen and Vesic hide the q and γ terms of all five factor kinds.
const std::set<F> kHansenHidden = {F::Sq, F::Sy, F::Dq, F::Dy, F::Iq,
                                   F::Iy, F::Gq, F::Gy, F::Bq, F::By};

INSTANTIATE_TEST_SUITE_P(
    Methods, ParametersSetUpByMethod,
    ::testing::Values(
        SetUpCase{MethodCode::TerzaghiStrip, Drainage::Drained, kTerzaghiDisabled, {}},
        SetUpCase{
            MethodCode::TerzaghiSquare, Drainage::Undrained, kTerzaghiDisabled, {F::Sq, F::Sy}},
        SetUpCase{
            MethodCode::TerzaghiCircular, Drainage::Undrained, kTerzaghiDisabled, {F::Sq, F::Sy}},
        SetUpCase{MethodCode::Meyerhof, Drainage::Drained, kMeyerhofDisabled, {}},
        SetUpCase{MethodCode::Meyerhof, Drainage::Undrained, kMeyerhofDisabled, kMeyerhofHidden},
        SetUpCase{MethodCode::BrinchHansen, Drainage::Drained, {}, {}},
        SetUpCase{MethodCode::BrinchHansen, Drainage::Undrained, {}, kHansenHidden},
        SetUpCase{MethodCode::Vesic, Drainage::Drained, {}, {}},
        SetUpCase{MethodCode::Vesic, Drainage::Undrained, {}, kHansenHidden}));

TEST(ParametersSetUp, UndrainedVesicShowsOnlyTheCohesionTermsBesideTheBearingFactors) {
    ProjectState s =
        makeState(MethodCode::Vesic, Drainage::Undrained, {"100", "200", "50", "50", "100", "50"});
    ParametersForm form;
    form.load(s);
    std::vector<std::string> visible;
    // Relies on Nc..Gy being contiguous in ParamField; visible captions come out in enum order.
    for (int f = int(F::Nc); f <= int(F::Gy); ++f) {
        if (form.fieldVisible(F(f))) visible.push_back(utf8(ParametersForm::fieldCaption(F(f))));
    }
    EXPECT_EQ(visible, (std::vector<std::string>{"Nc", "Nq", "Ny", "Sc", "Dc", "Ic", "Bc", "Gc"}));
}

// ---- Filling the fields ----

// A Vesic state whose grids hold a distinct value in cell [1][2], so that every field shows
// which grid it read.
class ParametersFill : public ::testing::Test {
  protected:
    // Widths are 100, 150, 200 and depths 50, 100, 150, 200, so cell [1][2] is B 150, D 150.
    void SetUp() override {
        s = makeState(MethodCode::Vesic, Drainage::Drained,
                      {"100", "200", "50", "50", "200", "50"});
        s.Result.Extent = gridExtentOf(sweepInputsOf(s));
        ResultGrids& g = s.Result.Grids;
        resetGrids(g, kMaxWidths, kMaxDepths);
        // Each grid gets its own value, so a field reading the wrong grid shows the wrong number.
        const std::pair<Grid*, float> cells[] = {
            {&g.NcGrid, 30.1396f},   {&g.NqGrid, 18.4012f}, {&g.NyGrid, 22.4f},
            {&g.ScGrid, 1.2f},       {&g.SqGrid, 1.1f},     {&g.SyGrid, 0.6f},
            {&g.DcGrid, 1.25f},      {&g.DqGrid, 1.1447f},  {&g.DyGrid, 1.0f},
            {&g.IcGrid, 0.9f},       {&g.IqGrid, 0.91f},    {&g.IyGrid, 0.8555f},
            {&g.BcGrid, 0.98f},      {&g.BqGrid, 0.97f},    {&g.ByGrid, 0.96f},
            {&g.GcGrid, 0.88f},      {&g.GqGrid, 0.87f},    {&g.GyGrid, 0.86f},
            {&g.CohesionGrid, 1.0f}, {&g.PhiGrid, 30.0f},   {&g.GammaGrid, 1.8f},
            {&g.QammGrid, 12.345f}};
        // The first index is the width and the second the depth, matching chooseWidth(1) and
        // chooseDepth(2).
        for (const auto& [grid, value] : cells) grid->cell(1, 2) = value;
        // Marks the cell as holding a computed value; factor fields are shown only where this flag
        // is set.
        g.Values.set(1, 2, true);
        // Overburden is indexed by depth alone, so it can be shown before a width is chosen.
        s.Result.OverburdenByDepth[2] = 2.7;
    }

    ProjectState s;
    // The Italian locale gives the decimal comma seen in every expected text.
    ParametersForm form{italian()};
};

TEST_F(ParametersFill, EveryFieldShowsItsGridInItsPicture) {
    form.load(s);
    form.chooseWidth(1, s);
    form.chooseDepth(2, s);
    // Factors and soil values use three decimals and Qamm two: 30.1396 shows as "30,140", 1.1447
    // as "1,145" and 12.345 as "12,35".
    const std::pair<F, const char*> expected[] = {
        {F::Overburden, "2,700"}, {F::Nc, "30,140"},   {F::Nq, "18,401"}, {F::Ny, "22,400"},
        {F::Sc, "1,200"},         {F::Sq, "1,100"},    {F::Sy, "0,600"},  {F::Dc, "1,250"},
        {F::Dq, "1,145"},         {F::Dy, "1,000"},    {F::Ic, "0,900"},  {F::Iq, "0,910"},
        {F::Iy, "0,856"},         {F::Bc, "0,980"},    {F::Bq, "0,970"},  {F::By, "0,960"},
        {F::Gc, "0,880"},         {F::Gq, "0,870"},    {F::Gy, "0,860"},  {F::Cohesion, "1,000"},
        {F::Phi, "30,000"},       {F::Gamma, "1,800"}, {F::Qamm, "12,35"}};
    for (const auto& [field, text] : expected) {
        EXPECT_EQ(utf8(form.text(field)), text) << "field " << int(field);
    }
}

TEST_F(ParametersFill, ADepthWithoutAWidthFillsOnlyTheOverburden) {
    form.load(s);
    form.chooseDepth(2, s);
    EXPECT_EQ(utf8(form.text(F::Overburden)), "2,700");
    // Every field after Overburden in enum order needs both indices and stays empty.
    for (int f = int(F::Nc); f < kParamFieldCount; ++f) {
        EXPECT_EQ(utf8(form.text(F(f))), "") << "field " << f;
    }
}

// With only a width chosen, the grid fields read "0,000" and Qamm "0,00", while the depth-only
// Overburden stays empty.
TEST_F(ParametersFill, AWidthWithoutADepthShowsZeroesAndLeavesTheOverburden) {
    form.load(s);
    form.chooseWidth(1, s);
    EXPECT_EQ(utf8(form.text(F::Overburden)), "");
    EXPECT_EQ(utf8(form.text(F::Nc)), "0,000");
    EXPECT_EQ(utf8(form.text(F::Gy)), "0,000");
    EXPECT_EQ(utf8(form.text(F::Gamma)), "0,000");
    EXPECT_EQ(utf8(form.text(F::Qamm)), "0,00");
}

TEST_F(ParametersFill, DisabledGroupsStayEmptyAndHiddenFieldsAreFilled) {
    // Meyerhof undrained disables the base tilt and ground slope groups and hides Dq and Sy.
    s.MethodCode = MethodCode::Meyerhof;
    s.Selections.check = Drainage::Undrained;
    form.load(s);
    form.chooseWidth(1, s);
    form.chooseDepth(2, s);
    for (const F f : {F::Bc, F::Bq, F::By, F::Gc, F::Gq, F::Gy}) {
        EXPECT_EQ(utf8(form.text(f)), "") << "field " << int(f);
    }
    EXPECT_FALSE(form.fieldVisible(F::Dq));
    // Hidden fields still get text, so showing them later needs no refill.
    EXPECT_EQ(utf8(form.text(F::Dq)), "1,145");
    EXPECT_EQ(utf8(form.text(F::Sy)), "0,600");
}

TEST_F(ParametersFill, ANewChoiceRewritesEveryFilledField) {
    form.load(s);
    form.chooseWidth(1, s);
    form.chooseDepth(2, s);
    // After resetGrids, depth 0 holds zeros with no value flag. Factor fields and Qamm empty out,
    // while soil averages and overburden show "0,000".
    form.chooseDepth(0, s);  // a depth whose cells are all 0: none has a value
    EXPECT_EQ(utf8(form.text(F::Overburden)), "0,000");
    EXPECT_EQ(utf8(form.text(F::Nc)), "");
    EXPECT_EQ(utf8(form.text(F::Phi)), "0,000");
    EXPECT_EQ(utf8(form.text(F::Qamm)), "");
}

// What a failed computation left in the factors is no result: those boxes stay empty, the
// soil's averages and the overburden, which do not fail, are shown.
TEST_F(ParametersFill, ACellWithoutAValueShowsItsFactorsEmpty) {
    // Only the value flag is cleared; the factor numbers stay in the grids but must not be shown.
    s.Result.Grids.Values.set(1, 2, false);
    form.load(s);
    form.chooseWidth(1, s);
    form.chooseDepth(2, s);
    for (const F f : {F::Nc, F::Ny, F::Sy, F::Dq, F::Iy, F::Bc, F::Gy, F::Qamm})
        EXPECT_EQ(utf8(form.text(f)), "") << "field " << int(f);
    EXPECT_EQ(utf8(form.text(F::Overburden)), "2,700");
    EXPECT_EQ(utf8(form.text(F::Phi)), "30,000");
    EXPECT_EQ(utf8(form.text(F::Gamma)), "1,800");
}

// ---- Showing the loaded window again ----

TEST(ParametersShowAgain, SameCalculationKeepsTheChoiceAndRereadsTheResults) {
    // Depths 50..150 by 50 give 50, 100, 150, so width 2 and depth 1 are B 200 and D 100.
    ProjectState s =
        makeState(MethodCode::Meyerhof, Drainage::Drained, {"100", "200", "50", "50", "150", "50"});
    RunSweep(s);
    ParametersForm form(italian());
    form.load(s);
    form.chooseWidth(2, s);
    form.chooseDepth(1, s);
    const QString before = form.text(F::Qamm);
    // QammGrid.at takes width then depth, and the form must use the "#0.00" picture for Qamm.
    EXPECT_EQ(before, formatPicture(s.Result.Grids.QammGrid.at(2, 1), "#0.00", italian()));

    // A stronger soil over the same ranges: same lists, new values.
    s.Layers[0].LayerCohesion = 3.0;
    // Same ranges and method: showAgain keeps both choices and rereads the new grids. The cohesion
    // change must move Qamm for EXPECT_NE to hold.
    RunSweep(s);
    form.showAgain(s);
    EXPECT_EQ(form.chosenWidth(), 2);
    EXPECT_EQ(form.chosenDepth(), 1);
    EXPECT_EQ(form.text(F::Qamm),
              formatPicture(s.Result.Grids.QammGrid.at(2, 1), "#0.00", italian()));
    EXPECT_NE(form.text(F::Qamm), before);
}

TEST(ParametersShowAgain, ANewRangeOrMethodSetsTheWindowUpAgain) {
    ProjectState s =
        makeState(MethodCode::Meyerhof, Drainage::Drained, {"100", "200", "50", "50", "150", "50"});
    RunSweep(s);
    ParametersForm form(italian());
    form.load(s);
    form.chooseWidth(2, s);
    form.chooseDepth(1, s);

    // 100..300 by 100 gives three different widths, so the lists are rebuilt and the choice resets
    // to -1 with fields emptied.
    setRanges(s, {"100", "300", "100", "50", "150", "50"});
    RunSweep(s);
    form.showAgain(s);
    EXPECT_EQ(items(form.setUp().widthItems), (std::vector<std::string>{"100", "200", "300"}));
    EXPECT_EQ(form.chosenWidth(), -1);
    EXPECT_EQ(utf8(form.text(F::Qamm)), "");

    // A method change alone, with no new sweep, also sets the window up again: BaseTilt is
    // disabled for Meyerhof but enabled for Vesic.
    s.MethodCode = MethodCode::Vesic;
    form.showAgain(s);
    EXPECT_TRUE(form.groupEnabled(G::BaseTilt));
}

}  // namespace
