// The check window's sliding choices, headless.
#include <gtest/gtest.h>

#include "project/limit_state/entry_rules.h"
#include "project_fixture.h"
#include "scripted_prompts.h"
#include "ui/results/limit_state_form.h"

namespace terval {
namespace {

// The sand strip after Calculate (c 1, φ 30°) under NTC 2018 with G1 = 100 kN/m.
struct SlidingFixture {
    SlidingFixture() {
        EXPECT_TRUE(test::calculateSandStrip(project));
        form.chooseCombination(1);
        EXPECT_TRUE(project.setLimitStateActionsText(QStringLiteral("g1=100")));
    }
    double firstDelta() const {
        const LimitStateResult* r = project.limitStateResult();
        return r ? r->cell(0, 0).baseFriction : -1;
    }
    ScriptedPrompts prompts;
    Project project{prompts, QLocale::c()};
    const ProjectState& state = project.state();
    LimitStateForm form{project, QLocale::c()};
};

// k φ'd offers 2/3 for a precast base; a k out of (0, 1] waits with its message, the last one
// kept; φ'cv boxes open with their rule, and the check waits for each layer's angle.
TEST(LimitStateSlidingForm, TheRuleAndItsBoxes) {
    SlidingFixture f;
    EXPECT_EQ(f.form.baseFriction(), BaseFriction::Peak);
    EXPECT_FALSE(f.form.frictionFractionEditable());
    EXPECT_FALSE(f.form.criticalAnglesEditable());
    EXPECT_EQ(f.firstDelta(), 30);

    f.form.chooseBaseFriction(BaseFriction::Fraction);
    EXPECT_EQ(f.form.frictionFractionText(), "0.667");
    EXPECT_TRUE(f.form.frictionFractionEditable());
    EXPECT_DOUBLE_EQ(f.firstDelta(), 0.667 * 30);
    f.form.typeFrictionFraction(QStringLiteral("1.5"));
    f.form.leaveFrictionFraction();
    EXPECT_EQ(f.prompts.messages(),
              QStringList{QString::fromUtf8(limit_state_entry::kFrictionFractionRange)});
    EXPECT_EQ(f.state.LimitState.frictionFraction, "0.667");
    EXPECT_TRUE(f.form.setFrictionFraction(QStringLiteral("0.5")));
    EXPECT_DOUBLE_EQ(f.firstDelta(), 15);

    f.form.chooseBaseFriction(BaseFriction::CriticalState);
    EXPECT_TRUE(f.form.criticalAnglesEditable());
    EXPECT_EQ(f.form.layerCount(), 1);
    EXPECT_EQ(f.form.refusal(), QString::fromUtf8("δ = φ'cv,d: manca φ'cv dello strato 1"));
    EXPECT_FALSE(f.project.limitStateResult());
    EXPECT_TRUE(f.form.setCriticalAngle(0, QStringLiteral("28")));
    EXPECT_TRUE(f.project.limitStateResult());
    EXPECT_DOUBLE_EQ(f.firstDelta(), 28);
    EXPECT_FALSE(f.form.setCriticalAngle(0, QStringLiteral("90")));
    EXPECT_EQ(f.state.LimitState.criticalAngles[0], "28");
}

TEST(LimitStateSlidingForm, InterfaceWaterIsKeptWithTheProject) {
    SlidingFixture f;
    f.project.markUnmodified();
    f.form.chooseInterfaceWater(true);
    EXPECT_TRUE(f.form.interfaceWater());
    EXPECT_TRUE(f.state.LimitState.interfaceWater);
    EXPECT_TRUE(f.project.isModified());
}

}  // namespace
}  // namespace terval
