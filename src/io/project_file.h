#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "io/project_options.h"
#include "model/project_boxes.h"
#include "model/project_state.h"

// The .qam project file as bytes, apart from any window: the fields it holds and how they are
// written and read. The file commands apply the fields to the main window.
namespace terval {

inline constexpr int kProjectBoxCount = 18;
// The boxes whose texts are the lines 1 to 18 of a project file, in file order.
inline constexpr std::array<Box, kProjectBoxCount> kProjectFileBoxes = {
    Box::Client,        Box::Site,          Box::Locality,
    Box::WaterDepth,    Box::WidthMin,      Box::WidthMax,
    Box::WidthStep,     Box::Length,        Box::DepthMin,
    Box::DepthMax,      Box::DepthStep,     Box::SafetyFactor,
    Box::EccentricityB, Box::EccentricityL, Box::SlopeAngle,
    Box::BaseTiltAngle, Box::LoadVertical,  Box::LoadHorizontalOrAngle,
};

// A project file is a few hundred bytes; anything larger is refused unread.
inline constexpr qsizetype kMaxProjectFileBytes = qsizetype{1024} * 1024;

// The drainage code of the box DrainageCode (Text15): "1" drained, "2" undrained (read as a number
// in the user's format); any other text stands for neither, and the file then has no layer block.
enum class DrainageCode { Drained, Undrained, None };
DrainageCode drainageCodeOf(const QString& text, const QLocale& locale);

// What a save writes: the boxes' texts in file order, the layer count, the drainage code, the
// stored layer values and the options of the [terval] block (no block when there are none).
struct ProjectFileContent {
    std::array<QString, kProjectBoxCount> boxTexts;
    int layerCount = 0;
    QString drainageText;
    std::array<SoilLayer, kMaxLayers> layers{};
    ProjectOptions options;
    // Lines a file held that the program does not know, written as they were after the options.
    QStringList keptLines;
};

// The first box, in file order, whose text Windows-1252 cannot hold (a "φ", a Persian decimal
// separator): the file would change it into "?".
std::optional<Box> boxOutsideWindows1252(const ProjectFileContent& content);

// The file's bytes: Windows-1252, CR LF after every line, numbers in the print format. Empty when a
// layer value times 100 is not a finite number, or a line holds a character the code page cannot,
// so that no such value and no "?" in place of a character reaches a file.
std::optional<QByteArray> writeProjectFile(const ProjectFileContent& content,
                                           const QLocale& locale);

// The lines of a file, each one whole field with the blanks around it dropped. A line ends at
// CR LF, LF or a lone CR. Empty when the file is refused whole: larger than kMaxProjectFileBytes,
// holding control characters no text file has (NUL and the like), which marks it as binary, or
// cut short: its last line has no line end (a Ctrl-Z after it is dropped first), or a file of
// CR LF lines ends in a lone CR.
// The bytes are Windows-1252, as every save writes them. A file that starts with the UTF-8
// byte-order mark was saved by a text editor of today: the mark is no part of the first field,
// and the rest is read as UTF-8 when it is UTF-8 (as Windows-1252 otherwise).
std::optional<QStringList> readProjectFields(QByteArrayView bytes);

// Texts for one row of the layer table; empty where the field was missing or unreadable.
struct LayerRowTexts {
    std::optional<QString> bottom;  // TxtA(i), as read
    // The value / 100 in the user's format: c' (TxtCoesione(i)) in a drained file, cu (TxtCu(i))
    // in an undrained one.
    std::optional<QString> cohesion;
    std::optional<QString> phi;    // TxtPhi(i); drained files only
    std::optional<QString> gamma;  // TxtGamma(i)
};

// The window state that decides how far a file is read: the layer count the list shows and the
// drainage code, both as they stand before the file is read.
struct WindowBeforeLoad {
    int layerCount = 0;
    QString drainageText;
};

// Everything a load puts into the window, in the order it is put there.
struct ProjectFileReading {
    std::array<std::optional<QString>, kProjectBoxCount> boxTexts;  // empty: the line is missing
    std::optional<int> layerCount;        // the item of the layer-count list to choose (1 to 10)
    std::optional<QString> drainageText;  // line 20, for the drainage code
    DrainageCode drainage = DrainageCode::None;  // of the drainage code as it stands after line 20
    std::vector<LayerRowTexts> rows;  // one per row the list shows after line 19, for a layer block
    bool failed = false;              // a field was missing or unreadable, or line 19 named no item
    std::optional<ProjectOptions> options;  // the [terval] block; empty when the file has none
    QStringList optionLines;  // the line of each option as it stood, by options' order
    QStringList otherBlocks;  // the lines of other blocks after it, as they stood
    int optionHeaders = 0;    // its headers: more than one when the file repeats the block
};

// Reads a whole file the way a load does; empty when readProjectFields refuses it. The [terval]
// block starts at the first line after line 20 that is its header (in any case of letters); the
// layer block ends there. The
// number fields (the layer count and the layer values) take the point or the comma as the decimal
// separator, whichever system wrote the file, and no thousands separator.
std::optional<ProjectFileReading> readProjectFile(QByteArrayView bytes,
                                                  const WindowBeforeLoad& before,
                                                  const QLocale& locale);

}  // namespace terval
