#pragma once

#include <QByteArray>
#include <QLocale>
#include <QSize>
#include <QString>

#include "common/atomic_file.h"
#include "graph/graph_model.h"

namespace terval {

// Whether a file name asks for SVG rather than PNG: its extension, in any case.
bool isSvgImageName(const QString& path);

// The height of the band above the graph that carries the title of a saved image, in pixels.
inline constexpr int kImageTitleHeight = 32;

// The title a saved image carries: the method's caption and, when there is one, the project's
// name ("GRAFICO ...: METODO DI VESIC (1975) - cantiere_nord").
QString graphImageTitle(const QString& methodCaption, const QString& projectName);

// The title of the settlements' graph's saved image, with the project's name as above.
QString settlementGraphImageTitle(const QString& projectName);

// `title` on a white band kImageTitleHeight high, then the graph as its window shows it at `size`
// below it, as PNG bytes or as an SVG (titled `title` as well); empty when it could not be
// encoded. A picture taken out of the program still says what it shows.
QByteArray graphImageBytes(const GraphModel& model, QSize size, bool svg, const QString& title,
                           const QLocale& locale);

// The titled graph (the Qamm graph or the settlements', by the model's kind) at `size` written to
// `path`, PNG or SVG by the name, through replaceFile: the
// file is replaced only once every byte was written. Failed when it could not be encoded or
// written.
ReplaceOutcome writeGraphImage(const QString& path, const GraphModel& model, QSize size,
                               const QString& title, const QLocale& locale,
                               FileSteps& steps = systemFileSteps());

}  // namespace terval
