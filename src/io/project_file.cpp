#include "io/project_file.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "io/windows1252.h"

namespace terval {

namespace {

constexpr char kCtrlZ = 0x1A;
constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF");

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QString withoutSurroundingBlanks(QStringView line) {
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && isBlank(line[begin])) ++begin;
    while (end > begin && isBlank(line[end - 1])) --end;
    return line.sliced(begin, end - begin).toString();
}

// A box holds one line; a line break inside it would shift every later field of the file.
QString asOneLine(QString text) {
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

bool isBinaryByte(unsigned char b) { return b < 0x20 && b != '\t' && b != '\r' && b != '\n'; }

// A number field as a finite value, or nothing. The print format never groups digits, so one
// point or comma can only be the decimal separator of the system that wrote the file: read in the
// user's format, "12,5" from an Italian system would become 125 on an English one.
std::optional<double> readNumberField(const QString& field) {
    if (field.count(u'.') + field.count(u',') > 1) return std::nullopt;
    QString text = field;
    text.replace(u',', u'.');
    const std::optional<double> value = readUserNumber(text, QLocale::c());
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// A layer value stored in hundredths, as the text its box receives.
std::optional<QString> hundredthsField(const std::optional<QString>& field, const QLocale& locale) {
    if (!field) return std::nullopt;
    const std::optional<double> value = readNumberField(*field);
    if (!value) return std::nullopt;
    return shortestDouble(*value / 100, locale);
}

// Hands out the fields in order; a field past the end of the file is missing.
class FieldCursor {
  public:
    explicit FieldCursor(const QStringList& fields) : fields_(fields) {}
    std::optional<QString> next() {
        if (index_ >= fields_.size()) return std::nullopt;
        return fields_[index_++];
    }

  private:
    const QStringList& fields_;
    qsizetype index_ = 0;
};

}  // namespace

DrainageCode drainageCodeOf(const QString& text, const QLocale& locale) {
    const std::optional<double> value = readUserNumber(text, locale);
    if (value == 1.0) return DrainageCode::Drained;
    if (value == 2.0) return DrainageCode::Undrained;
    return DrainageCode::None;
}

std::optional<Box> boxOutsideWindows1252(const ProjectFileContent& content) {
    for (int i = 0; i < kProjectBoxCount; ++i) {
        if (!fitsWindows1252(content.boxTexts[i])) return kProjectFileBoxes[i];
    }
    return std::nullopt;
}

std::optional<QByteArray> writeProjectFile(const ProjectFileContent& content,
                                           const QLocale& locale) {
    QStringList lines;
    for (const QString& text : content.boxTexts) lines << asOneLine(text);
    lines << printFormat(content.layerCount, locale);
    lines << asOneLine(content.drainageText);

    const DrainageCode drainage = drainageCodeOf(content.drainageText, locale);
    if (drainage != DrainageCode::None) {
        const int rows = std::clamp(content.layerCount, 0, kMaxLayers);
        for (int i = 0; i < rows; ++i) {
            const SoilLayer& layer = content.layers[i];
            // The lines hold the set the check reads, as the older program wrote it: c' and
            // phi' drained, cu undrained. The other set goes into the [terval] block.
            const bool drained = drainage == DrainageCode::Drained;
            std::vector<double> values = {
                layer.LayerBottom, drained ? layer.LayerCohesion : layer.LayerUndrainedCohesion};
            if (drained) values.push_back(layer.LayerPhi);
            values.push_back(layer.LayerGamma);
            for (const double value : values) {
                const double hundredfold = 100 * value;
                if (!std::isfinite(hundredfold)) return std::nullopt;
                lines << printFormat(hundredfold, locale);
            }
        }
    }

    if (!content.options.empty() || !content.keptLines.empty()) {
        lines << QString::fromLatin1(kOptionBlockHeader);
        for (const ProjectOption& option : content.options)
            lines << asOneLine(option.key + u'=' + option.value);
        for (const QString& line : content.keptLines) lines << asOneLine(line);
    }

    QByteArray bytes;
    for (const QString& line : lines) {
        if (!fitsWindows1252(line)) return std::nullopt;
        bytes += toWindows1252(line);
        bytes += "\r\n";
    }
    // A client's name that begins "ï»¿" would begin the file with the bytes of the UTF-8 mark,
    // which a reader skips; a blank before it, dropped again on reading, keeps the name whole.
    if (bytes.startsWith(kUtf8Mark)) bytes.prepend(' ');
    return bytes;
}

std::optional<QStringList> readProjectFields(QByteArrayView bytes) {
    if (bytes.size() > kMaxProjectFileBytes) return std::nullopt;
    const bool utf8Marked = bytes.startsWith(kUtf8Mark);
    if (utf8Marked) bytes = bytes.sliced(kUtf8Mark.size());
    // Editors of the older program's time ended a text file with Ctrl-Z.
    if (!bytes.isEmpty() && bytes.back() == kCtrlZ) bytes.chop(1);
    // Every line a save writes, ours or the older program's, ends; a last line without its end
    // was cut short, and its number may have lost digits ("200" read as "2").
    if (!bytes.isEmpty() && bytes.back() != '\n' && bytes.back() != '\r') return std::nullopt;
    // A file of CR LF lines that ends in a lone CR was cut between the two.
    if (bytes.endsWith('\r') && bytes.contains("\r\n")) return std::nullopt;
    for (const char b : bytes) {
        if (isBinaryByte(static_cast<unsigned char>(b))) return std::nullopt;
    }
    const QString text =
        utf8Marked && bytes.isValidUtf8() ? QString::fromUtf8(bytes) : fromWindows1252(bytes);

    QStringList fields;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        fields << withoutSurroundingBlanks(QStringView(text).sliced(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    return fields;
}

std::optional<ProjectFileReading> readProjectFile(QByteArrayView bytes,
                                                  const WindowBeforeLoad& before,
                                                  const QLocale& locale) {
    std::optional<QStringList> fields = readProjectFields(bytes);
    if (!fields) return std::nullopt;
    ProjectFileReading reading;
    // Searched past line 20 only: a box text may be anything, a layer value never is the header.
    qsizetype at = kProjectBoxCount + 2;
    while (at < fields->size() && !isOptionBlockHeader(fields->at(at))) ++at;
    if (at < fields->size()) {
        OptionBlock block = readOptionBlock(fields->sliced(at));
        reading.options = std::move(block.options);
        reading.optionLines = std::move(block.lines);
        reading.otherBlocks = std::move(block.otherBlocks);
        reading.optionHeaders = block.headers;
        fields->resize(at);
    }
    FieldCursor cursor(*fields);
    auto note = [&reading](const auto& field) {
        if (!field) reading.failed = true;
        return field;
    };

    for (auto& text : reading.boxTexts) text = note(cursor.next());

    int shownCount = before.layerCount;
    if (const std::optional<QString> countField = note(cursor.next())) {
        const std::optional<double> count = readNumberField(*countField);
        if (count && *count >= 1 && *count <= kMaxLayers && *count == std::floor(*count)) {
            reading.layerCount = static_cast<int>(*count);
            shownCount = *reading.layerCount;
        } else {
            reading.failed = true;
        }
    }

    reading.drainageText = note(cursor.next());
    reading.drainage = drainageCodeOf(reading.drainageText.value_or(before.drainageText), locale);
    if (reading.drainage == DrainageCode::None) return reading;

    for (int i = 0; i < std::clamp(shownCount, 0, kMaxLayers); ++i) {
        LayerRowTexts row;
        row.bottom = note(cursor.next());
        row.cohesion = note(hundredthsField(cursor.next(), locale));
        if (reading.drainage == DrainageCode::Drained) {
            row.phi = note(hundredthsField(cursor.next(), locale));
        }
        row.gamma = note(hundredthsField(cursor.next(), locale));
        reading.rows.push_back(row);
    }
    return reading;
}

}  // namespace terval
