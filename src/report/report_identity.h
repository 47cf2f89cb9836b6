#pragma once

#include <QImage>
#include <QString>

#include "model/designer_data.h"
#include "report/page_canvas.h"

// Who signs the report, for which project and with which program: printed in the heading and in
// the reserved box of every page, and written into the PDF's properties.
namespace terval {

struct ReportIdentity {
    DesignerData designer;  // the user's "Dati del progettista"
    QImage logo;            // read from designer.logoPath; null when none or unreadable
    QString date;           // the project's date, "05/03/2024"; empty when not complete
    QString testNumber;     // "Verifica n°" as typed
};

// The project's date from the main window's day, month and year: "05/03/2024", or empty when a
// part is missing or not a number.
QString reportDate(const QString& day, const QString& month, const QString& year);

// Our own credit line, at the left of the heading band.
inline constexpr const char* kReportCreditLine =
    "Terval - capacità portante delle fondazioni superficiali";

// "Verifica n. 7 - Data 05/03/2024 - Terval 1.0", at the right of the heading band; the test
// number and the date are left out when empty.
QString reportProjectLine(const ReportIdentity& identity);

// The designer's fields in the order the reserved box prints them, the empty ones left out.
QStringList designerLines(const DesignerData& designer);

// The heading band, the title box and its title in blue 13 pt bold italic placed by the width of
// `placedBy` (page one places every method's title by the widest one). The band holds the credit
// line at the left, or `note` in bold in its place, and reportProjectLine at the right.
void drawPageTitle(PageCanvas& canvas, const QString& title, const QString& placedBy,
                   const ReportIdentity& identity, const QString& note = {});

// The reserved box at the bottom of every page: the designer's data, or without any the
// placeholder "SPAZIO RISERVATO DATI PERSONALI".
void drawFooter(PageCanvas& canvas, const ReportIdentity& identity);

}  // namespace terval
