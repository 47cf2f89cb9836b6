#pragma once

// The boxes of the main window that hold the project's texts. The window's logic, the project
// files and the report address them by these names; each comment gives the window's control.
namespace terval {

// The single-value boxes and lists of the main window `Form1`.
enum class Box {
    Client,                 // TxtCommittente, "Committente"
    Site,                   // TxtCantiere, "Cantiere"
    Locality,               // TxtLocalità, "Località"
    TestNumber,             // Combo, "Verifica n°": editable list, items "1".."20"
    Day,                    // ComboGiorno: choose-only list, items "1".."31"
    Month,                  // ComboMese: choose-only list, items "1".."12"
    Year,                   // TxtData
    WidthMin,               // Text1(0): B minimum, cm
    WidthMax,               // Text2: B maximum, cm
    WidthStep,              // Text3: B increment, cm
    Length,                 // Text4: L, cm
    DepthMin,               // Text5: D minimum, cm
    DepthMax,               // Text6: D maximum, cm
    DepthStep,              // Text7: D increment, cm
    SafetyFactor,           // Text8: Fs
    LoadVertical,           // Text9: vertical load component V, t
    LoadHorizontalOrAngle,  // Text10: horizontal component H, t, or the load angle (Meyerhof), °
    EccentricityB,          // Text11: eccentricity along B, cm
    EccentricityL,          // Text12: eccentricity along L, cm
    SlopeAngle,             // Text13: ground slope, degrees
    BaseTiltAngle,          // Text14: base tilt, degrees
    DrainageCode,           // Text15, hidden: "1" drained or "2" undrained
    WaterDepth,             // TxtFalda: water-table depth, cm below ground
};
inline constexpr int kBoxCount = static_cast<int>(Box::WaterDepth) + 1;

// The columns of the layer table. Rows 0..9; Top also has row 10, which is never shown.
// Each layer holds both strength sets: c' and phi' (effective stresses) and cu (total stresses);
// the drainage check chooses the one the Qamm table reads.
enum class LayerBox {
    Top,                // TxtDa, "da cm": read-only, chained from the row above
    Bottom,             // TxtA, "a cm"
    Cohesion,           // TxtCoesione: effective cohesion c'
    Phi,                // TxtPhi: effective friction angle phi'
    Gamma,              // TxtGamma
    UndrainedCohesion,  // TxtCu: undrained cohesion cu
};
inline constexpr int kLayerBoxCount = static_cast<int>(LayerBox::UndrainedCohesion) + 1;

}  // namespace terval
