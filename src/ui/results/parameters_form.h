#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>

#include "model/project_state.h"

namespace terval {

// The text boxes of the calculation-parameters window, named after what they show; the factors
// as the cell's factors are named (Nc .. Gy), each comment gives the window's control.
enum class ParamField {
    Overburden,  // TextQ: overburden q at the foundation level
    Nc,          // TextNC
    Nq,          // TextNQ
    Ny,          // TextNY
    Sc,          // TextSC
    Sq,          // TextSQ
    Sy,          // TextSY
    Dc,          // TextDC
    Dq,          // TextDQ
    Dy,          // TextDY
    Ic,          // TextIC
    Iq,          // TextIQ
    Iy,          // TextIY
    Bc,          // TextBC
    Bq,          // TextBQ
    By,          // TextBY
    Gc,          // TextGC
    Gq,          // TextGQ
    Gy,          // TextGY
    Cohesion,    // TextC: averaged cohesion
    Phi,         // TextFI: averaged friction angle
    Gamma,       // TextY: averaged unit weight
    Qamm,        // TextQamm
};
inline constexpr int kParamFieldCount = static_cast<int>(ParamField::Qamm) + 1;

// The six groups of the "PARAMETRI ADIMENSIONALI" frame, three fields each.
enum class FactorGroup { BearingCapacity, Shape, Depth, LoadInclination, BaseTilt, GroundSlope };
inline constexpr int kFactorGroupCount = static_cast<int>(FactorGroup::GroundSlope) + 1;

// What the window is set up with when it is loaded; it follows the calculation of that moment.
struct ParametersSetUp {
    QString cohesionCaption;
    QStringList widthItems;  // the widths of the sweep in cm, smallest first
    QStringList depthItems;  // the depths of the sweep in cm, smallest first
    std::array<bool, kFactorGroupCount> groupEnabled{};
    std::array<bool, kParamFieldCount> fieldVisible{};

    bool operator==(const ParametersSetUp&) const = default;
};

// The logic of the calculation-parameters window `FrmRISULTATI`, without widgets: what its two
// lists hold, which groups are enabled and which fields hidden, and the text of every field for
// the chosen width and depth. It computes nothing; it reads the results of the last sweep.
class ParametersForm {
  public:
    static constexpr const char* kCaption = "PARAMETRI GEOTECNICI E PARAMETRI ADIMENSIONALI";
    static constexpr const char* kDrainedCohesionCaption =
        "Coesione efficace dello strato significativo di terreno sotto il piano di posa della "
        "fondazione (t/mq)";
    static constexpr const char* kUndrainedCohesionCaption =
        "Coesione totale dello strato significativo di terreno sotto il piano di posa della "
        "fondazione (t/mq)";

    explicit ParametersForm(const QLocale& locale = QLocale::system()) : locale_(locale) {}

    // The set-up the window gets when it is loaded after the calculation in `state`.
    static ParametersSetUp setUpFor(const ProjectState& state);

    // Loading the window: lists, cohesion caption, groups and hidden fields; nothing chosen and
    // every field empty.
    void load(const ProjectState& state);

    // "Parametri di calcolo" on the loaded window. A calculation with the same lists, method and
    // check leaves the window as it is and refreshes the fields of the chosen cell; any other sets
    // the window up again, since its positions would address cells of different widths or depths.
    void showAgain(const ProjectState& state);

    // A click of `ComboB` or `ComboD`: choose the position (-1 for none) and fill the fields.
    void chooseWidth(int position, const ProjectState& state);
    void chooseDepth(int position, const ProjectState& state);

    const ParametersSetUp& setUp() const { return setUp_; }
    int chosenWidth() const { return width_; }
    int chosenDepth() const { return depth_; }
    bool groupEnabled(FactorGroup group) const {
        return setUp_.groupEnabled[static_cast<int>(group)];
    }
    bool fieldVisible(ParamField field) const {
        return setUp_.fieldVisible[static_cast<int>(field)];
    }
    const QString& text(ParamField field) const { return texts_[static_cast<int>(field)]; }

    // The group a factor field belongs to; the bearing-capacity group for the other fields.
    static FactorGroup groupOf(ParamField field);
    // The caption label above or beside a field ("Nc", ...); empty for TextC, whose caption is
    // the set-up's cohesion caption.
    static QString fieldCaption(ParamField field);

  private:
    void fill(const ProjectState& state);
    void set(ParamField field, QString text) { texts_[static_cast<int>(field)] = std::move(text); }

    QLocale locale_;
    ParametersSetUp setUp_ = {};
    int width_ = -1;
    int depth_ = -1;
    std::array<QString, kParamFieldCount> texts_{};
};

}  // namespace terval
