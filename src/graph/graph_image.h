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

// The graph as the window shows it at `size`, as PNG bytes or as an SVG titled `title`; empty
// when it could not be encoded.
QByteArray graphImageBytes(const GraphModel& model, QSize size, bool svg, const QString& title,
                           const QLocale& locale);

// The graph at `size` written to `path`, PNG or SVG by the name, through replaceFile: the file is
// replaced only once every byte was written. Failed when it could not be encoded or written.
ReplaceOutcome writeGraphImage(const QString& path, const GraphModel& model, QSize size,
                               const QString& title, const QLocale& locale,
                               FileSteps& steps = systemFileSteps());

}  // namespace terval
