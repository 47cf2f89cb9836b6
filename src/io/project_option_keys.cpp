#include "io/project_option_keys.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>

namespace terval {

namespace {

// The main window's inputs, in the order a save writes them.
constexpr std::array kMainInputs{Input::Method, Input::WaterTable, Input::Load, Input::TestNumber,
                                 Input::Day,    Input::Month,      Input::Year};

QLatin1String keyOf(Input input) { return QLatin1String(inputRow(input).fileKey); }

const QLatin1String kTestNumberKey = keyOf(Input::TestNumber);
const QLatin1String kDayKey = keyOf(Input::Day);
const QLatin1String kMonthKey = keyOf(Input::Month);
const QLatin1String kYearKey = keyOf(Input::Year);

bool isMainKey(const QString& key) {
    return std::any_of(kMainInputs.begin(), kMainInputs.end(),
                       [&key](Input input) { return key == keyOf(input); });
}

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
    // Where each key is given last, found in one pass: a block may hold a great many keys.
    QHash<QString, size_t> last;
    last.reserve(static_cast<qsizetype>(options.size()));
    for (size_t i = 0; i < options.size(); ++i) last.insert(options[i].key, i);
    for (size_t i = 0; i < options.size(); ++i) {
        const ProjectOption& option = options[i];
        // A key given twice counts once, the last one: an earlier refused value is no fault.
        if (last.value(option.key) != i) continue;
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

bool isKnownOptionKey(const ProjectAccess& window, const QString& key) {
    return isMainKey(key) || window.isExtraOptionKey(key);
}

namespace {

// Keys longer than this are no misspelling of a key of the block.
constexpr qsizetype kLongestLikelyKey = 64;

// The optimal string alignment distance of two short texts (a swap of neighbours counts one),
// or `limit` + 1 as soon as it must exceed `limit`.
int editDistance(QStringView a, QStringView b, int limit) {
    if (std::abs(a.size() - b.size()) > limit) return limit + 1;
    const qsizetype n = b.size();
    std::vector<int> before(n + 1), previous(n + 1), current(n + 1);
    for (qsizetype j = 0; j <= n; ++j) previous[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = static_cast<int>(i);
        int rowBest = current[0];
        for (qsizetype j = 1; j <= n; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d = std::min(d, before[j - 2] + 1);
            current[j] = d;
            rowBest = std::min(rowBest, d);
        }
        if (rowBest > limit) return limit + 1;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[n];
}

}  // namespace

std::vector<MisspeltKey> misspeltKeys(const ProjectAccess& window, const ProjectOptions& keys) {
    QStringList known;
    for (const Input input : kMainInputs) known << keyOf(input);
    known += window.extraOptionKeys();
    std::vector<MisspeltKey> found;
    QSet<QString> seen;
    for (const ProjectOption& option : keys) {
        const QString& key = option.key;
        if (key.size() > kLongestLikelyKey || seen.contains(key) || isKnownOptionKey(window, key))
            continue;
        seen.insert(key);
        const QString folded = key.toLower();
        // A letter off in a short key, two in a longer one.
        const int limit = folded.size() <= 5 ? 1 : 2;
        for (const QString& name : known) {
            if (folded == name || editDistance(folded, name, limit) <= limit) {
                found.push_back({key, name});
                break;
            }
        }
    }
    return found;
}

}  // namespace terval
