#include "ui/main/main_window_style.h"

namespace terval {

QFont mainWindowFont() {
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

QFont layerHeaderFont() { return mainWindowFont(); }

// Section captions sit on the frame's top line, as the frames of the older program did.
QString mainWindowStyleSheet() {
    return QStringLiteral(
        "QGroupBox { border: 1px solid #a0a0a0; border-radius: 2px; margin-top: 7px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 7px; padding: 0px 3px; color: #0000ff; }"
        "QGroupBox::title:disabled { color: #8080c0; }");
}

QString layerHeaderText(const QString& caption) {
    QString text = caption;
    return text.replace(QStringLiteral(" ("), QStringLiteral("\n("));
}

}  // namespace terval
