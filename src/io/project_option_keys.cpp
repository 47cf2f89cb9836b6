#include "io/project_option_keys.h"

#include <QRegularExpression>
#include <algorithm>

namespace terval {

namespace {

const QLatin1String kTestNumberKey("test-number");
const QLatin1String kDayKey("day");
const QLatin1String kMonthKey("month");
const QLatin1String kYearKey("year");

// How a main key of the [terval] block was taken: applied, not a main key (offered to the
// window's extra keys), or a main key with a value that cannot be read (a failed field).
enum class OptionOutcome { Applied, Unknown, Refused };

std::optional<bool> yesNo(const QString& value) {
    if (value == u"yes") return true;
    if (value == u"no") return false;
    return std::nullopt;
}

// The day and month lists offer "1" to `last` only; anything else is no choice of theirs.
bool isListItem(const QString& value, int last) {
    static const QRegularExpression plain(QStringLiteral("^[1-9][0-9]?$"));
    return plain.match(value).hasMatch() && value.toInt() <= last;
}

bool isYear(const QString& value) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    return digits.match(value).hasMatch();
}

OptionOutcome applyOne(ProjectAccess& window, const QString& key, const QString& value) {
    if (key == QLatin1String(kMethodKey)) {
        const std::optional<MethodCode> method = methodNamed(value);
        if (!method) return OptionOutcome::Refused;
        window.setMethod(*method);
    } else if (key == QLatin1String(kWaterTableKey)) {
        const std::optional<bool> present = yesNo(value);
        if (!present) return OptionOutcome::Refused;
        window.setWaterTable(*present);
    } else if (key == QLatin1String(kLoadKey)) {
        const std::optional<LoadOption> load = loadNamed(value);
        if (!load) return OptionOutcome::Refused;
        window.setLoad(*load);
    } else if (key == kTestNumberKey) {
        window.setBoxText(Box::TestNumber, value);
    } else if (key == kDayKey || key == kMonthKey) {
        const bool day = key == kDayKey;
        if (!isListItem(value, day ? 31 : 12)) return OptionOutcome::Refused;
        window.setBoxText(day ? Box::Day : Box::Month, value);
    } else if (key == kYearKey) {
        if (!isYear(value)) return OptionOutcome::Refused;
        window.setBoxText(Box::Year, value);
    } else {
        return OptionOutcome::Unknown;
    }
    return OptionOutcome::Applied;
}

}  // namespace

ProjectOptions projectOptionsOf(const ProjectAccess& window) {
    ProjectOptions options = {
        {QLatin1String(kMethodKey), methodName(window.method())},
        {QLatin1String(kWaterTableKey), yesNoName(window.waterTablePresent())},
        {QLatin1String(kLoadKey), loadName(window.load())},
        {kTestNumberKey, window.boxText(Box::TestNumber)},
        {kDayKey, window.boxText(Box::Day)},
        {kMonthKey, window.boxText(Box::Month)},
        {kYearKey, window.boxText(Box::Year)},
    };
    for (ProjectOption& extra : window.extraOptions()) options.push_back(std::move(extra));
    return options;
}

bool applyProjectOptions(ProjectAccess& window, const ProjectOptions& options) {
    bool allRead = true;
    ProjectOptions extras;
    for (size_t i = 0; i < options.size(); ++i) {
        const ProjectOption& option = options[i];
        // A key given twice counts once, the last one: an earlier refused value is no fault.
        const bool givenAgain =
            std::any_of(options.begin() + static_cast<std::ptrdiff_t>(i) + 1, options.end(),
                        [&](const ProjectOption& o) { return o.key == option.key; });
        if (givenAgain) continue;
        switch (applyOne(window, option.key, option.value)) {
            case OptionOutcome::Applied:
                break;
            case OptionOutcome::Refused:
                allRead = false;
                break;
            case OptionOutcome::Unknown:
                extras.push_back(option);
                break;
        }
    }
    return window.applyExtraOptions(extras) && allRead;
}

}  // namespace terval
