#include "ui/results/axis_step_prompt.h"

#include <gtest/gtest.h>

#include <ostream>

#include "common/single_value.h"
#include "locales.h"
#include "project_states.h"
#include "scripted_prompts.h"

using namespace terval;
using terval::test::italian;
using terval::test::utf8;

namespace {

using Shown = ScriptedPrompts::Shown;

// Answers "1" once its answers run out, so that a prompt that never accepts fails, not hangs.
class Prompts : public ScriptedPrompts {
  public:
    std::optional<QString> inputBox(const QString& prompt, const QString& defaultText) override {
        if (inputAnswers.empty()) {
            ADD_FAILURE() << "asked again after the last answer";
            inputAnswers.push_back(QString("1"));
        }
        return ScriptedPrompts::inputBox(prompt, defaultText);
    }
};

struct PromptCase {
    const char* name;
    std::string printScaleY;                      // before the prompt
    std::vector<std::optional<QString>> answers;  // the last one is accepted
    double step;
    std::vector<std::string> defaults;  // the default text of each prompt, in order
};
// Test names show the case, not its bytes.
[[maybe_unused]] void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.name; }

class AxisStepPrompt : public ::testing::TestWithParam<PromptCase> {};

TEST_P(AxisStepPrompt, AsksUntilAPositiveNumberIsTyped) {
    const PromptCase& c = GetParam();
    Prompts prompts;
    for (const auto& a : c.answers) prompts.inputAnswers.push_back(a);
    std::string printScaleY = c.printScaleY;

    const std::optional<double> step = askAxisStep(printScaleY, prompts, italian());

    ASSERT_TRUE(step);
    EXPECT_DOUBLE_EQ(*step, c.step);
    EXPECT_EQ(printScaleY, utf8(*c.answers.back()));
    // Each refused answer is followed by the message, then the prompt again.
    ASSERT_EQ(prompts.shown.size(), 2 * c.answers.size() - 1);
    for (size_t i = 0; i < prompts.shown.size(); ++i) {
        const Shown& shown = prompts.shown[i];
        if (i % 2 == 0) {
            EXPECT_EQ(shown.kind, Shown::Input);
            EXPECT_EQ(utf8(shown.text), kAxisStepPrompt);
            EXPECT_EQ(utf8(shown.defaultText), c.defaults[i / 2]);
        } else {
            EXPECT_EQ(shown.kind, Shown::Message);
            EXPECT_EQ(utf8(shown.text), kAxisStepRefused);
            EXPECT_EQ(shown.icon, MessageIcon::Critical);
        }
    }
    EXPECT_EQ(prompts.beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AxisStepPrompt,
    ::testing::Values(
        PromptCase{"FirstDefaultIsOne", "", {QString("2")}, 2, {"1"}},
        PromptCase{"DefaultIsTheLastStep", "2.5", {QString("2.5")}, 2.5, {"2.5"}},
        PromptCase{"ZeroIsRefused", "", {QString("0"), QString("4")}, 4, {"1", "1"}},
        PromptCase{"NegativeIsRefused", "", {QString("-2"), QString("4")}, 4, {"1", "1"}},
        PromptCase{"TextIsRefused", "", {QString("abc"), QString("4")}, 4, {"1", "1"}},
        PromptCase{"EmptyIsRefused", "", {QString(""), QString("4")}, 4, {"1", "1"}},
        PromptCase{"PointIsTheDecimalSeparator", "", {QString("0.5")}, 0.5, {"1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Annulla (or Esc) is the way out, also after a refused answer: no step and no message; the
// default is what the cancelled prompt offered.
TEST(AxisStepPrompt, CancelEndsThePromptWithoutAStep) {
    Prompts prompts;
    prompts.inputAnswers = {QString("0"), std::nullopt};
    std::string printScaleY = "3";
    EXPECT_EQ(askAxisStep(printScaleY, prompts, italian()), std::nullopt);
    EXPECT_EQ(utf8(prompts.messages().join('|')), kAxisStepRefused);
    ASSERT_EQ(prompts.shown.size(), 3u);  // prompt, refusal, prompt
    EXPECT_EQ(printScaleY, "1");
}

// A comma is refused as the single-value boxes refuse it, never read as the number before it.
TEST(AxisStepPrompt, ACommaIsRefusedAsInTheBoxes) {
    for (const char* comma : {"1,5", "2,5", "0,5", "1,"}) {
        Prompts prompts;
        prompts.inputAnswers = {QString(comma), QString("4")};
        std::string printScaleY;
        EXPECT_EQ(askAxisStep(printScaleY, prompts, italian()), 4) << comma;
        EXPECT_EQ(utf8(prompts.messages().join('|')), kPointForDecimals) << comma;
        EXPECT_EQ(prompts.beeps(), 1) << comma;
        ASSERT_EQ(prompts.shown.size(), 4u) << comma;  // prompt, beep, message, prompt
        EXPECT_EQ(prompts.shown[2].icon, MessageIcon::Information) << comma;
        EXPECT_EQ(utf8(prompts.shown[3].defaultText), "1") << comma;
    }
}

TEST(AxisStepPrompt, AStepTheWindowCannotDrawIsRefusedLikeAnyOther) {
    Prompts prompts;
    prompts.inputAnswers = {QString("0.01"), QString("5")};
    std::string printScaleY = "0.01";
    const std::optional<double> step =
        askAxisStep(printScaleY, prompts, italian(), [](double s) { return s >= 1; });
    EXPECT_EQ(step, 5);
    EXPECT_EQ(utf8(prompts.messages().join('|')), kAxisStepRefused);
    EXPECT_EQ(utf8(prompts.shown.back().defaultText), "1");
}

}  // namespace
