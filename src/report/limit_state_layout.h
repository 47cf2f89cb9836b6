#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

#include "common/utf8.h"
#include "model/limit_state_run_values.h"
#include "model/project_state.h"
#include "model/worked_footing.h"
#include "report/page_canvas.h"
#include "report/report_geometry.h"
#include "report/report_identity.h"

// The limit-state pages' layout: the sections flow down the page and go on to a new page (the
// same title, the footer on each) when the next one does not fit above the footer.
namespace terval::limit_state_page {

inline constexpr double kPageTop = 400;       // below the title box
inline constexpr double kPageBottom = 14700;  // above the footer's box at 14800
inline constexpr double kSectionGap = 100;
inline constexpr double kLineStep = 250;
inline constexpr double kTitleHeight = 300;
inline constexpr double kTableRow = 230;

using ::terval::u;

class PageFlow {
  public:
    // With `pageNumber` > 0 each page is numbered, from it, out of `pages`.
    PageFlow(PageCanvas& canvas, QString title, const ReportIdentity& identity, int pageNumber = 0,
             int pages = 0);
    PageCanvas& canvas() { return c_; }
    double y() const { return y_; }
    // The top of a section `height` high: here, or at the top of a new page when it does not fit
    // (a section taller than a page starts a page of its own).
    double place(double height);
    void advance(double bottom) { y_ = bottom + kSectionGap; }
    int pages() const { return pages_; }
    // The current page's number, when the pages are numbered.
    void numberPage();

  private:
    PageCanvas& c_;
    QString title_;
    const ReportIdentity& identity_;
    double y_ = kPageTop;
    int pages_ = 1;
    int firstNumber_ = 0, total_ = 0;
};

// A section title over the whole width, in its box: 10 pt bold italic, centred.
double sectionTitle(PageCanvas& c, double y, const QString& title);

// The font of `points`, made smaller (down to 5 pt) until `text` fits in `width`.
void fitFont(PageCanvas& c, const QString& text, double width, double points, bool bold,
             bool italic = false);

// A titled box of text lines, one every kLineStep.
struct LinesBox {
    QString title;
    std::vector<QString> lines;
    double points = 9;
    bool italic = false;
    double height() const {
        return kTitleHeight + 100 + kLineStep * static_cast<double>(lines.size());
    }
};
double drawLinesBox(PageCanvas& c, double y, const LinesBox& box);

// A titled table of texts: the first column left-aligned, the others centred; the header bold.
struct TextTable {
    QString title;
    std::vector<double> widths;  // of the columns, summing to kContentWidth
    std::vector<QString> header;
    std::vector<std::vector<QString>> rows;
    QString note;  // under the table, italic; none when empty
    double height() const;
};
double drawTextTable(PageCanvas& c, double y, const TextTable& table);

// Columns of the same width after a first of `first`.
std::vector<double> columnsAfter(double first, int others);

// The sections.
LinesBox checkDataBox(const ProjectState& st, const QLocale& locale,
                      LimitStateCombination combination, const std::vector<RunDesignValues>& runs);
TextTable soilTable(const ProjectState& st, const QLocale& locale,
                    const std::vector<RunDesignValues>& runs);
TextTable actionsTable(const ProjectState& st, const QLocale& locale,
                       const std::vector<RunDesignValues>& runs);
// `governing`: the run of a two-run choice the footing's cell is worked out with.
LinesBox workedFootingBox(const ProjectState& st, const QLocale& locale,
                          const std::vector<RunDesignValues>& runs, const WorkedFooting& w,
                          int governing);
TextTable factorsTable(const QLocale& locale, const WorkedFooting& w);
LinesBox verdictsBox(const ProjectState& st, const QLocale& locale, const WorkedFooting& w);
LinesBox formulasBox(const ProjectState& st, const QLocale& locale, bool seismic);

}  // namespace terval::limit_state_page
