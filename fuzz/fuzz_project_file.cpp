// libFuzzer target for the .qam reader: any bytes must give either a refusal or a reading whose
// fields and [terval] options are single lines and whose numbers are finite, and whatever was read
// must be written back and read again unchanged (a UTF-8 file may hold a character the older
// program's code page cannot: the write then refuses, as Save does with its message).
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/number_text.h"
#include "io/project_file.h"
#include "io/windows1252.h"
#include "project/limit_state/entry_rules.h"
#include "project/limit_state/file_keys.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

bool isOneLine(const QString& text) { return !text.contains(u'\r') && !text.contains(u'\n'); }

void checkReading(const terval::ProjectFileReading& r, const QLocale& locale) {
    for (const auto& text : r.boxTexts) require(!text || isOneLine(*text));
    require(!r.drainageText || isOneLine(*r.drainageText));
    require(!r.layerCount || (*r.layerCount >= 1 && *r.layerCount <= terval::kMaxLayers));
    require(r.rows.size() <= static_cast<size_t>(terval::kMaxLayers));
    for (const auto& row : r.rows) {
        require(!row.bottom || isOneLine(*row.bottom));
        for (const auto& value : {row.cohesion, row.phi, row.gamma}) {
            if (!value) continue;
            const std::optional<double> read = terval::readUserNumber(*value, locale);
            require(read.has_value() && std::isfinite(*read));
        }
    }
    if (r.options) {
        for (const auto& option : *r.options) {
            require(!option.key.isEmpty() && !option.key.contains(u'='));
            require(isOneLine(option.key) && isOneLine(option.value));
        }
    }
}

void checkRoundTrip(const terval::ProjectFileReading& r, const QLocale& locale) {
    terval::ProjectFileContent content;
    for (int i = 0; i < terval::kProjectBoxCount; ++i) {
        content.boxTexts[i] = r.boxTexts[i].value_or(QString());
    }
    content.layerCount = r.layerCount.value_or(0);
    content.drainageText = r.drainageText.value_or(QString());
    content.options = r.options.value_or(terval::ProjectOptions{});
    const std::optional<QByteArray> bytes = terval::writeProjectFile(content, locale);
    if (!bytes) {
        bool fits = std::all_of(content.boxTexts.begin(), content.boxTexts.end(),
                                [](const QString& t) { return terval::fitsWindows1252(t); }) &&
                    terval::fitsWindows1252(content.drainageText);
        for (const terval::ProjectOption& option : content.options)
            fits = fits && terval::fitsWindows1252(option.key + option.value);
        require(!fits);
        return;
    }
    const auto again = terval::readProjectFile(*bytes, {content.layerCount, "1"}, locale);
    require(again.has_value());
    for (int i = 0; i < terval::kProjectBoxCount; ++i) {
        require(again->boxTexts[i] == content.boxTexts[i]);
    }
    require(again->drainageText == content.drainageText);
    require(again->layerCount == r.layerCount);
    // The block reads back as written: the same keys and values in the same order.
    require(again->options.value_or(terval::ProjectOptions{}) == content.options);
}

// The limit-state keys of the block, applied as a load applies them: every text kept in a box is
// one its window accepts (or empty), and the inputs written back read again the same.
void checkLimitStateKeys(const terval::ProjectOptions& options) {
    using namespace terval;
    LimitStateInputs inputs;
    std::vector<FileKey> keys;
    for (const ProjectOption& option : options)
        keys.emplace_back(option.key.toStdString(), option.value.toStdString());
    applyLimitStateFileKeys(inputs, keys);
    for (int b = 0; b < kLimitStateBoxes; ++b) {
        const std::string& text = inputs.texts[b];
        if (text.empty()) continue;
        const auto value = limit_state_entry::readPointNumber(text);
        require(value.has_value() && std::isfinite(*value));
    }
    LimitStateInputs again;
    require(applyLimitStateFileKeys(again, limitStateFileKeys(inputs)));
    require(again == inputs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QLocale locales[] = {QLocale(QLocale::Italian, QLocale::Italy),
                                      QLocale(QLocale::English, QLocale::UnitedStates)};
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    for (const QLocale& locale : locales) {
        const int shown = static_cast<int>(size % (terval::kMaxLayers + 1));
        const QString drainage = size % 2 ? "1" : "2";
        const auto reading = terval::readProjectFile(bytes, {shown, drainage}, locale);
        if (!reading) continue;
        checkReading(*reading, locale);
        checkRoundTrip(*reading, locale);
        if (reading->options) checkLimitStateKeys(*reading->options);
    }
    return 0;
}
