// The page that stands for the check's pages when the chosen check has no result: a report that
// left them out without a word would read as a project without a check.
#include <QStringList>

#include "report/limit_state_layout.h"
#include "report/report_page.h"
#include "report/report_parts.h"

namespace terval {

namespace {

using namespace limit_state_page;

// The words of `text` in lines of at most `width` characters, so that none needs a smaller font.
std::vector<QString> wrapped(const QString& text, qsizetype width) {
    std::vector<QString> lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty()) lines.push_back(line);
    return lines;
}

}  // namespace

void drawLimitStateRefusalPage(PageCanvas& c, const ProjectState& state, const QString& reason,
                               const ReportIdentity& identity, int pageNumber, int pages) {
    PageFlow flow(c,
                  QStringLiteral("VERIFICA AGLI STATI LIMITE ULTIMI: METODO DI ") +
                      reportMethodName(state.MethodCode),
                  identity, pageNumber, pages);
    LinesBox box;
    box.title = u("VERIFICA NON ESEGUITA");
    box.lines.push_back(
        u("La combinazione scelta non dà valori con i dati attuali: le pagine della verifica "
          "non sono stampate."));
    box.lines.push_back(u("Motivo:"));
    for (QString& line : wrapped(reason, 110)) box.lines.push_back(std::move(line));
    const double y = flow.place(box.height());
    flow.advance(drawLinesBox(c, y, box));
    drawFooter(c, identity);
    flow.numberPage();
}

}  // namespace terval
