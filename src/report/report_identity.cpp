// The heading band and the reserved box that every page of the report carries.
#include "report/report_identity.h"

#include <QStringList>
#include <algorithm>

#include "common/titles.h"
#include "report/limit_state_layout.h"
#include "report/report_geometry.h"

namespace terval {

namespace {

// The footer spans 14800 to 15350, above kPageNumberTop (15450).
constexpr double kFooterTop = 14800;
constexpr double kFooterHeight = 550;
// The logo keeps its proportions inside the box's height less a margin, and no wider than this.
constexpr double kLogoMargin = 50;
constexpr double kLogoMaxWidth = 2400;

// A whole number from 1 to `max` written with two digits, or empty.
QString twoDigits(const QString& text, int max) {
    bool ok = false;
    // Leading and trailing blanks are ignored. "7" gives "07"; "0", a value over `max`, or text
    // that is not a number gives empty.
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 1 || value > max) return {};
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The same text is drawn twice, in 11 pt at 14815 and in 9 pt at 15100: the two rows the
// designer's lines would take.
void drawPlaceholder(PageCanvas& c) {
    const QString text = QStringLiteral("SPAZIO RISERVATO DATI PERSONALI");
    c.setFont(11, true, true);
    c.text((kContentWidth - c.textWidth(text)) / 2, 14815, text);
    c.setFont(9, true, true);
    c.text((kContentWidth - c.textWidth(text)) / 2, 15100, text);
}

// A line centred over [left, right], its font made smaller until it fits.
void centredLine(PageCanvas& c, double left, double right, double y, const QString& text,
                 double points) {
    // Leaves a 200 twip margin inside the span and fits the text in bold italic, starting from
    // `points`.
    limit_state_page::fitFont(c, text, right - left - 200, points, true, true);
    c.text(left + (right - left - c.textWidth(text)) / 2, y, text);
}

}  // namespace

// Only the day and month are checked. The year is trimmed, and only an empty year rejects the
// date. ("5", " 3", "2024") gives "05/03/2024".
QString reportDate(const QString& day, const QString& month, const QString& year) {
    const QString d = twoDigits(day, 31);
    const QString m = twoDigits(month, 12);
    const QString y = year.trimmed();
    if (d.isEmpty() || m.isEmpty() || y.isEmpty()) return {};
    return d + QLatin1Char('/') + m + QLatin1Char('/') + y;
}

QString reportProjectLine(const ReportIdentity& identity) {
    // The program name and version is always the last part; empty parts are simply not added.
    QStringList parts;
    if (!identity.testNumber.trimmed().isEmpty())
        parts << QStringLiteral("Verifica n. ") + identity.testNumber.trimmed();
    if (!identity.date.isEmpty()) parts << QStringLiteral("Data ") + identity.date;
    parts << QString::fromUtf8(kProgramNameVersion);
    return parts.join(QStringLiteral(" - "));
}

QStringList designerLines(const DesignerData& designer) {
    QStringList lines;
    // simplified() collapses inner blanks and turns a blank-only field into an empty one, which is
    // then dropped.
    for (const std::string* field :
         {&designer.studio, &designer.engineer, &designer.registry, &designer.address}) {
        const QString text = QString::fromStdString(*field).simplified();
        if (!text.isEmpty()) lines << text;
    }
    return lines;
}

void drawPageTitle(PageCanvas& c, const QString& title, const QString& placedBy,
                   const ReportIdentity& identity, const QString& note) {
    c.setFont(7, false, true);
    const QString project = reportProjectLine(identity);
    // The project line is right-aligned to the content edge. Both it and the credit line or note
    // sit at −200, in the band above y = 0.
    const double projectX = kContentWidth - c.textWidth(project);
    if (note.isEmpty()) {
        c.text(0, -200, QString::fromUtf8(kReportCreditLine));
    } else {
        // The note may use only the room left of the project line, less 200. The font is then
        // reset to 7 pt italic so the project line looks the same with or without a note.
        limit_state_page::fitFont(c, note, projectX - 200, 7, true, true);
        c.text(0, -200, note);
        c.setFont(7, false, true);
    }
    c.text(projectX, -200, project);

    c.box(0, 0, kContentWidth, 350);
    c.setTextColor(kBlue);
    c.setFont(13, true, true);
    // The title starts where `placedBy` would be centred. It is not centred on its own width.
    const double x = (kContentWidth - c.textWidth(placedBy)) / 2;
    c.text(x, (350 - c.lineHeight()) / 2, title);
    c.setTextColor(kBlack);
}

void drawFooter(PageCanvas& c, const ReportIdentity& identity) {
    c.setFont(11, true, true);
    c.box(0, kFooterTop, kContentWidth, kFooterHeight);
    const QStringList lines = designerLines(identity.designer);
    // The placeholder appears only when there are neither designer lines nor a logo.
    if (lines.isEmpty() && identity.logo.isNull()) {
        drawPlaceholder(c);
        return;
    }
    double left = 0;
    // The height check guards the division. A 300×100 logo gets height 450 and width min(2400,
    // 1350) = 1350, so the text starts at 1400.
    if (!identity.logo.isNull() && identity.logo.height() > 0) {
        const double height = kFooterHeight - 2 * kLogoMargin;
        const double width =
            std::min(kLogoMaxWidth, height * identity.logo.width() / identity.logo.height());
        c.image(kLogoMargin, kFooterTop + kLogoMargin, width, height, identity.logo);
        left = kLogoMargin + width;
    }
    // A logo alone leaves the text rows empty.
    if (lines.isEmpty()) return;
    centredLine(c, left, kContentWidth, 14815, lines.front(), 11);
    // Every line after the first is joined with " - " on the second row, in 9 pt.
    if (lines.size() > 1) centredLine(c, left, kContentWidth, 15100, lines.mid(1).join(" - "), 9);
}

}  // namespace terval
