/*
 * Produces the report as a PDF. reportPdfBytes draws every page through a QtPageCanvas onto a
 * QPdfWriter that writes into an in-memory buffer. withPdfAuthor then splices an Author entry into
 * the finished bytes, because only Title and Creator are set on the writer. writeReportPdf refuses
 * a step that stepAllowed rejects, draws on the A4 layout at 1200 dpi, and passes the bytes to
 * replaceWithReport. replaceWithReport writes the file only when drawing completed, and turns
 * replaceFile's outcome into an error or a warning.
 */
#include "report/report_pdf.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>

#include "common/axis_step.h"
#include "common/titles.h"
#include "report/qt_page_canvas.h"
#include "report/report_graph.h"
#include "report/report_page.h"

namespace terval {

QPageLayout reportPageLayout() {
    // The page has 18 pt margins at the top and bottom and none at the sides, all measured in
    // points.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 18, 0, 18),
                       QPageLayout::Point);
}

PdfProperties reportPdfProperties(const ReportInputs& inputs) {
    PdfProperties properties;
    const QString site = inputs.site.simplified();
    // simplified() trims and collapses whitespace, so a site made only of spaces falls back to the
    // document name.
    properties.title = site.isEmpty() ? QString::fromUtf8(kReportDocumentName) : site;
    properties.creator = QString::fromUtf8(kProgramNameVersion);
    const DesignerData& designer = inputs.identity.designer;
    // The engineer signs; a studio without a name stands for them.
    const std::string& author = designer.engineer.empty() ? designer.studio : designer.engineer;
    // When both the engineer and the studio are empty, the author is empty and withPdfAuthor
    // leaves the file as QPdfWriter wrote it.
    properties.author = QString::fromStdString(author).simplified();
    return properties;
}

QByteArray withPdfAuthor(const QByteArray& pdf, const QString& author) {
    if (author.isEmpty()) return pdf;
    // QPdfWriter writes the document information first, as object 1, and one xref table.
    const QByteArray infoStart = "\n1 0 obj\n<<\n";
    const qsizetype info = pdf.indexOf(infoStart);
    const qsizetype xref = pdf.lastIndexOf("\nxref\n");
    const qsizetype start = pdf.lastIndexOf("\nstartxref\n");
    // The info object must come first, then the xref table, then startxref, and the trailer must
    // point at object 1. If any marker is missing or out of order, the bytes are returned
    // untouched rather than patched blindly.
    if (info < 0 || xref < info || start < xref || !pdf.contains("/Info 1 0 R")) return pdf;

    // A hex string in UTF-16BE with its byte-order mark takes any character without escapes.
    QByteArray utf16 = "\xFE\xFF";
    // Each UTF-16 code unit becomes two bytes, high byte first; a character outside the BMP is
    // already a surrogate pair in QString, so it gives two units.
    for (const QChar ch : author) {
        utf16.append(static_cast<char>(ch.unicode() >> 8));
        utf16.append(static_cast<char>(ch.unicode() & 0xFF));
    }
    // For example, the author "Ab" gives "/Author <FEFF00410062>\n", which is 23 bytes, so shift
    // is 23.
    const QByteArray entry = "/Author <" + utf16.toHex().toUpper() + ">\n";
    // The entry goes right after the "<<\n" that opens object 1's dictionary. Every byte from
    // there on moves by shift.
    const qsizetype at = info + infoStart.size();
    const qsizetype shift = entry.size();

    // This copies everything up to and including the newline before "xref", with the new entry
    // inserted.
    QByteArray out = pdf.left(at) + entry + pdf.mid(at, xref + 1 - at);
    // The table: "xref", "0 N", then N entries of 20 bytes "oooooooooo ggggg n \n".
    qsizetype pos = xref + 1 + 5;
    const qsizetype countEnd = pdf.indexOf('\n', pos);
    const QList<QByteArray> header = pdf.mid(pos, countEnd - pos).split(' ');
    bool ok = header.size() == 2;
    const int count = ok ? header[1].trimmed().toInt(&ok) : 0;
    if (!ok) return pdf;
    // The "xref" and "0 N" lines are copied unchanged.
    out += pdf.mid(xref + 1, countEnd + 1 - (xref + 1));
    pos = countEnd + 1;
    for (int i = 0; i < count; ++i, pos += 20) {
        QByteArray line = pdf.mid(pos, 20);
        if (line.size() != 20) return pdf;
        // Only in-use entries ("n") hold byte offsets; free entries are copied as they are. Object
        // 1 starts before `at`, so its offset stays. For example, an offset of 1500 with a shift
        // of 23 becomes "0000001523".
        if (line[17] == 'n') {
            const qlonglong offset = line.left(10).toLongLong(&ok);
            if (!ok) return pdf;
            if (offset >= at)
                line.replace(0, 10, QByteArray::number(offset + shift).rightJustified(10, '0'));
        }
        out += line;
    }
    out += pdf.mid(pos, start + 1 - pos);
    // 11 is the length of "\nstartxref\n", so valueStart is the first digit of the xref offset.
    const qsizetype valueStart = start + 11;
    const qsizetype valueEnd = pdf.indexOf('\n', valueStart);
    const qlonglong startxref =
        pdf.mid(valueStart, valueEnd - valueStart).trimmed().toLongLong(&ok);
    if (!ok) return pdf;
    // The xref table itself moved by shift, so the trailer's pointer moves too; the rest of the
    // file, from the newline on, is copied.
    out += "startxref\n" + QByteArray::number(startxref + shift) + pdf.mid(valueEnd);
    return out;
}

QByteArray reportPdfBytes(const QPageLayout& layout, int resolution, const ProjectState& state,
                          const ReportInputs& inputs, double stepY, bool& complete) {
    const PdfProperties properties = reportPdfProperties(inputs);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setResolution(resolution);
        writer.setTitle(properties.title);
        writer.setCreator(properties.creator);
        QtPageCanvas canvas(writer, resolution, false);
        // If the canvas did not open, drawReportDocument is never called and complete stays false.
        complete = canvas.isOpen() && drawReportDocument(canvas, state, inputs, stepY);
    }
    return withPdfAuthor(buffer.data(), properties.author);
}

bool writeReportPdf(const QString& path, const ProjectState& state, const ReportInputs& inputs,
                    double stepY, QString* error, FileSteps& steps, QString* warning) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // A refused step returns before anything is drawn, so the file on disk is not touched.
    if (!stepAllowed(state, stepY)) return fail(QString::fromUtf8(kAxisStepRefused));

    // The printer's high resolution, so that the file matches the one printed to PDF.
    constexpr int kResolution = 1200;
    bool complete = false;
    const QByteArray pdf =
        reportPdfBytes(reportPageLayout(), kResolution, state, inputs, stepY, complete);
    return replaceWithReport(path, pdf, complete, steps, error, warning);
}

bool replaceWithReport(const QString& path, const QByteArray& pdf, bool complete, FileSteps& steps,
                       QString* error, QString* warning) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // A page with a part missing is not worth replacing the file on disk with.
    if (!complete)
        return fail(QStringLiteral("Stampa interrotta: il file ") + path + " non è stato scritto");
    int reason = 0;
    // replaceFile fills `reason` with the system's code, which systemReason turns into text.
    const ReplaceOutcome outcome = replaceFile(path, pdf, steps, &reason);
    // The file and the system's reason, as a failed save says them.
    if (outcome == ReplaceOutcome::Failed)
        return fail(QString::fromUtf8(kPdfWriteFailedMessage) + path + QStringLiteral(": ") +
                    systemReason(reason));
    // An unconfirmed write still counts as success; the warning is set only when the caller passed
    // somewhere to put it.
    if (outcome == ReplaceOutcome::Unconfirmed && warning)
        *warning = QString::fromUtf8(kUnconfirmedWriteMessage) + path;
    return true;
}

}  // namespace terval
