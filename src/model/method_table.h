#pragma once

#include <array>

#include "model/footing_plan.h"
#include "model/method_code.h"
#include "model/option_selections.h"

namespace terval {

// Everything about a method that is not a formula: its footing's plan, its names and captions, and
// the sections of the main window it uses. The engine's factors and terms are the only other place
// a method lives.
struct MethodRow {
    MethodCode code = MethodCode::TerzaghiStrip;
    PlanShape plan =
        PlanShape::Rectangle;        // what its footing's area, L and limits are (FootingPlan)
    const char* name = "";           // the project file's `method=` and terval-batch's --method
    const char* optionCaption = "";  // its option button in the main window
    const char* optionObject = "";   // that button's object name
    const char* widthCaption = "LATO MINORE FONDAZIONE (B)";  // the B section (Frame6)
    const char* tableCaption = "";                            // the table window's title line
    const char* graphCaption = "";                            // the graph window's title line
    const char* reportTitle = "";  // the report's title box; blanks bring it close to the centre
    const char* reportName = "";   // the method as the report's data block names it

    bool inclinedLoadL = false;  // offers the load inclined parallel to L (Frame8, Option5)
    bool inclinedLoadB = false;  // offers the load inclined parallel to B (Option3)
    bool loadByAngle = false;    // the horizontal box holds the load's angle, not a component
    bool slopeAndTilt = false;   // ground slope and base tilt (Frame12), and their factors
    bool depthAndInclinationFactors = false;
    // Undrained, the inclination factor holds for H ≤ A′ cu only (EN 1997-1 D.3): beyond it the
    // base slides before it bears, and the check's cell has no bearing resistance.
    bool undrainedSlidingBound = false;

    // The footing has a side L (Frame9), and the load may be eccentric along it and B (Frame11).
    constexpr bool usesLength() const { return hasOwnLength(plan); }
    constexpr bool eccentricities() const { return hasOwnLength(plan); }
};

// In the order of the main window's option buttons, two to a row.
inline constexpr std::array<MethodRow, 7> kMethods = {{
    {.code = MethodCode::TerzaghiStrip,
     .plan = PlanShape::Strip,
     .name = "terzaghi-strip",
     .optionCaption = "Terzaghi nastriforme",
     .optionObject = "OptTerzaghiNas",
     .tableCaption = "METODO DI TERZAGHI (1943) - CAPACITA' PORTANTE AMMISSIBILE Qamm (t/mq)",
     .graphCaption = "GRAFICO VALORI CAPACITA' PORTANTE: METODO DI TERZAGHI (1943)",
     .reportTitle = "   CALCOLO CAPACITA' PORTANTE: METODO DI TERZAGHI  ",
     .reportName = "TERZAGHI"},
    {.code = MethodCode::TerzaghiSquare,
     .plan = PlanShape::Square,
     .name = "terzaghi-square",
     .optionCaption = "Terzaghi plinto quadrato",
     .optionObject = "OptTerzaghiPlinto",
     .widthCaption = "LATO PLINTO QUADRATO (B)",
     .tableCaption = "METODO DI TERZAGHI (1943) - CAPACITA' PORTANTE AMMISSIBILE Qamm (t/mq)",
     .graphCaption = "GRAFICO VALORI CAPACITA' PORTANTE: METODO DI TERZAGHI (1943)",
     .reportTitle = "   CALCOLO CAPACITA' PORTANTE: METODO DI TERZAGHI  ",
     .reportName = "TERZAGHI"},
    {.code = MethodCode::TerzaghiCircular,
     .plan = PlanShape::Circle,
     .name = "terzaghi-circular",
     .optionCaption = "Terzaghi plinto circolare",
     .optionObject = "OptTerzaghiCircolare",
     .widthCaption = "DIAMETRO PLINTO CIRCOLARE (B)",
     .tableCaption = "METODO DI TERZAGHI (1943) - CAPACITA' PORTANTE AMMISSIBILE Qamm (t/mq)",
     .graphCaption = "GRAFICO VALORI CAPACITA' PORTANTE: METODO DI TERZAGHI (1943)",
     .reportTitle = "   CALCOLO CAPACITA' PORTANTE: METODO DI TERZAGHI  ",
     .reportName = "TERZAGHI"},
    {.code = MethodCode::Meyerhof,
     .name = "meyerhof",
     .optionCaption = "Meyerhof",
     .optionObject = "OptMeyer",
     .tableCaption = "METODO DI MEYERHOF (1951) - CAPACITA' PORTANTE AMMISSIBILE Qamm (t/mq)",
     .graphCaption = "GRAFICO VALORI CAPACITA' PORTANTE: METODO DI MEYERHOF (1951)",
     .reportTitle = "   CALCOLO CAPACITA' PORTANTE: METODO DI MEYERHOF  ",
     .reportName = "MEYERHOF",
     .inclinedLoadL = true,
     .loadByAngle = true,
     .depthAndInclinationFactors = true},
    {.code = MethodCode::BrinchHansen,
     .name = "brinch-hansen",
     .optionCaption = "Brinch Hansen",
     .optionObject = "OptBrinch",
     .tableCaption = "METODO DI BRINCH HANSEN (1970) - CAPACITA' PORTANTE AMMISSIBILE Qamm (t/mq)",
     .graphCaption = "GRAFICO VALORI CAPACITA' PORTANTE: METODO DI BRINCH HANSEN (1970)",
     .reportTitle = "CALCOLO CAPACITA' PORTANTE: METODO DI BRINCH HANSEN",
     .reportName = "BRINCH HANSEN",
     .inclinedLoadL = true,
     .slopeAndTilt = true,
     .depthAndInclinationFactors = true},
    {.code = MethodCode::Vesic,
     .name = "vesic",
     .optionCaption = "Vesic",
     .optionObject = "OptVesic",
     .tableCaption = "METODO DI VESIC (1974) - CAPACITA' PORTANTE AMMISSIBILE Qamm (t/mq)",
     .graphCaption = "GRAFICO VALORI CAPACITA' PORTANTE: METODO DI VESIC (1974)",
     .reportTitle = "    CALCOLO CAPACITA' PORTANTE: METODO DI VESIC    ",
     .reportName = "VESIC",
     .inclinedLoadL = true,
     .inclinedLoadB = true,
     .slopeAndTilt = true,
     .depthAndInclinationFactors = true},
    // Its section of ground slope and base tilt is offered for the tilt: it has no slope factor,
    // and the Calculate refuses a slope.
    {.code = MethodCode::Ec7AnnexD,
     .name = "ec7-annex-d",
     .optionCaption = "EC7 - Allegato D",
     .optionObject = "OptEc7AllegatoD",
     .tableCaption = "METODO EC7 - ALLEGATO D - CAPACITA' PORTANTE AMMISSIBILE Qamm (t/mq)",
     .graphCaption = "GRAFICO VALORI CAPACITA' PORTANTE: METODO EC7 - ALLEGATO D",
     .reportTitle = "CALCOLO CAPACITA' PORTANTE: METODO EC7 - ALLEGATO D",
     .reportName = "EC7 - ALLEGATO D",
     .inclinedLoadL = true,
     .inclinedLoadB = true,
     .slopeAndTilt = true,
     .depthAndInclinationFactors = true,
     .undrainedSlidingBound = true},
}};

// The row of a method; nullptr for a code no method has (a corrupt file's number).
constexpr const MethodRow* methodRowOf(MethodCode code) {
    for (const MethodRow& row : kMethods)
        if (row.code == code) return &row;
    return nullptr;
}

// The row of a method; a code no method has reads as the first, as the windows' captions did.
constexpr const MethodRow& methodRow(MethodCode code) {
    const MethodRow* row = methodRowOf(code);
    return row ? *row : kMethods[0];
}

// The plan of a method's footing; a code no method has reads as a rectangle.
constexpr PlanShape planShapeOf(MethodCode code) {
    const MethodRow* row = methodRowOf(code);
    return row ? row->plan : PlanShape::Rectangle;
}

// The footing of width (or diameter) B, and L as typed, that the method computes.
constexpr FootingPlan footingPlanOf(MethodCode code, double widthB, double lengthL) {
    return {planShapeOf(code), widthB, lengthL};
}

// Terzaghi's three footings share his formula.
constexpr bool isTerzaghi(MethodCode m) {
    return m == MethodCode::TerzaghiStrip || m == MethodCode::TerzaghiSquare ||
           m == MethodCode::TerzaghiCircular;
}

// Whether the method offers a load option (the vertical load always).
constexpr bool offersLoad(const MethodRow& row, LoadOption load) {
    switch (load) {
        case LoadOption::Vertical:
            return true;
        case LoadOption::InclinedL:
            return row.inclinedLoadL;
        case LoadOption::InclinedB:
            return row.inclinedLoadB;
    }
    return false;
}

}  // namespace terval
