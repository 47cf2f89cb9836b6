#include "common/single_value.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/axis_step.h"
#include "locales.h"

namespace terval {
namespace {

using test::arabic;
using test::english;
using test::french;
using test::italian;
using test::persian;

struct TextCase {
    const char* text;
    std::optional<double> value;
    bool comma;
};

// The text must read as a number in the user's format; the value is its leading number with the
// point for decimals, so Italian "2.5" (twenty-five there) is 2.5. A comma never reads. Formats
// without the point read it as these boxes ask, for decimals.
TEST(SingleValue, ReadsTheLeadingNumberAndRefusesAComma) {
    const TextCase cases[] = {
        {"2.5", 2.5, false}, {"150", 150, false}, {" 3 ", 3, false},     {"-2", -2, false},
        {"0", 0, false},     {"1.000", 1, false}, {"2,5", {}, true},     {"0,5", {}, true},
        {"1,", {}, true},    {",5", {}, true},    {"1.000,5", {}, true}, {"abc", {}, false},
        {"", {}, false},     {"1e3", {}, false},  {"2.5cm", {}, false},  {"-", {}, false},
        {"abc,5", {}, true},
    };
    for (const QLocale& locale : {italian(), english(), french(), persian(), arabic()}) {
        for (const TextCase& c : cases) {
            const SingleValue read = readSingleValue(QString::fromUtf8(c.text), locale);
            EXPECT_EQ(read.value, c.value)
                << '"' << c.text << "\" in " << locale.name().toStdString();
            EXPECT_EQ(read.comma, c.comma)
                << '"' << c.text << "\" in " << locale.name().toStdString();
        }
    }
}

TEST(AxisStep, APositiveSingleValue) {
    const TextCase cases[] = {
        {"0.5", 0.5, false}, {"5", 5, false},    {"0", {}, false},  {"-2", {}, false},
        {"", {}, false},     {"abc", {}, false}, {"2,5", {}, true}, {"0,5", {}, true},
    };
    for (const TextCase& c : cases) {
        const AxisStep read = axisStepOf(QString::fromUtf8(c.text), italian());
        EXPECT_EQ(read.step, c.value) << '"' << c.text << '"';
        EXPECT_EQ(read.comma, c.comma) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace terval
