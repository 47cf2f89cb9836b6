#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include "scripted_prompts.h"
#include "ui/main/main_form.h"

// Failed comparisons of texts show the texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace terval::test {

// What the prompts showed, in order, as one line: "beep", "info:<text>", "crit:<text>",
// "excl:<text>", "ask:<text>", "note:<text>", separated by " | ".
inline QString shownLine(const ScriptedPrompts& prompts) {
    QStringList parts;
    for (const auto& s : prompts.shown) {
        switch (s.kind) {
            case ScriptedPrompts::Shown::Beep:
                parts << QStringLiteral("beep");
                break;
            case ScriptedPrompts::Shown::Message: {
                const char* icon = s.icon == MessageIcon::Information   ? "info"
                                   : s.icon == MessageIcon::Critical    ? "crit"
                                   : s.icon == MessageIcon::Exclamation ? "excl"
                                                                        : "quest";
                parts << QString::fromLatin1(icon) + QLatin1Char(':') + s.text;
                break;
            }
            case ScriptedPrompts::Shown::Question:
                parts << QStringLiteral("ask:") + s.text;
                break;
            case ScriptedPrompts::Shown::Note:
                parts << QStringLiteral("note:") + s.text;
                break;
            default:
                parts << QStringLiteral("dialog");
                break;
        }
    }
    return parts.join(QStringLiteral(" | "));
}

inline QString u8(const char* text) { return QString::fromUtf8(text); }

// A complete drained project that Calculate accepts, typed in Italian: Terzaghi strip,
// B 100..300 by 50, L 500, D 50..150 by 50, Fs 3, two layers. `form` is the main window's form
// or the project itself.
template <typename Form>
void fillValidProject(Form& form) {
    form.setText(Box::WidthMin, QStringLiteral("100"));
    form.setText(Box::WidthMax, QStringLiteral("300"));
    form.setText(Box::WidthStep, QStringLiteral("50"));
    form.setText(Box::Length, QStringLiteral("500"));
    form.setText(Box::DepthMin, QStringLiteral("50"));
    form.setText(Box::DepthMax, QStringLiteral("150"));
    form.setText(Box::DepthStep, QStringLiteral("50"));
    form.setText(Box::SafetyFactor, QStringLiteral("3"));
    form.chooseLayerCount(2);
    form.setLayerText(LayerBox::Bottom, 0, QStringLiteral("300"));
    form.setLayerText(LayerBox::Bottom, 1, QStringLiteral("x"));
    for (int row = 0; row < 2; ++row) {
        form.setLayerText(LayerBox::Cohesion, row, QStringLiteral("0,5"));
        form.setLayerText(LayerBox::Phi, row, QStringLiteral("30"));
        form.setLayerText(LayerBox::Gamma, row, QStringLiteral("1,85"));
    }
}

// A fresh main window on an Italian system (or the locale given), driven like a user would.
class FormTest : public ::testing::Test {
  protected:
    explicit FormTest(QLocale locale = QLocale(QLocale::Italian, QLocale::Italy))
        : locale_(locale), form(prompts, locale_) {
        QObject::connect(&form, &MainForm::focusRequested, [this](Box box) {
            focusBox = box;
            focusLayer = false;
        });
        QObject::connect(&form, &MainForm::layerFocusRequested, [this](LayerBox c, int row) {
            focusColumn = c;
            focusRow = row;
            focusLayer = true;
        });
    }

    // Types the text one character at a time, as keystrokes change a box.
    void type(Box box, const QString& text) {
        for (qsizetype i = 1; i <= text.size(); ++i)
            form.setText(box, form.text(box) + text[i - 1]);
    }
    void typeLayer(LayerBox column, int row, const QString& text) {
        for (qsizetype i = 1; i <= text.size(); ++i)
            form.setLayerText(column, row, form.layerText(column, row) + text[i - 1]);
    }
    QString shown() const { return shownLine(prompts); }

    void fillValidProject() {
        terval::test::fillValidProject(form);
        prompts.clear();
    }

    QLocale locale_;
    ScriptedPrompts prompts;
    MainForm form;
    std::optional<Box> focusBox;
    LayerBox focusColumn = LayerBox::Top;
    int focusRow = -1;
    bool focusLayer = false;
};

}  // namespace terval::test
