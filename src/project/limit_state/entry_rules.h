#pragma once

#include <optional>
#include <string_view>

#include "model/limit_state_inputs.h"
#include "model/limit_state_settings.h"

// The entry rules of the limit-state boxes and their messages, shared by the window's form (which
// shows the message and empties the box) and terval-batch (which writes it and exits 2). The boxes
// take the point as the decimal separator whatever the system's number format.
namespace terval::limit_state_entry {

// Messages (UTF-8)
inline constexpr const char* kFactorAboveZero = "Il coefficiente deve essere maggiore di zero";
inline constexpr const char* kActionsTooLarge = "Le azioni non devono superare 1000000000 kN";
inline constexpr const char* kSeismicCoefficientRange =
    "Il coefficiente sismico kh deve essere compreso tra 0 e 1 (escluso)";
inline constexpr const char* kUsePoint = "Usare il punto per separare i decimali";
inline constexpr const char* kNotANumber = "Immettere un numero (cifre e il punto per i decimali)";
inline constexpr const char* kUnitWeightRange =
    "Il peso di volume fondazione + rinterro deve essere compreso tra 0 e 100 kN/m³";
inline constexpr const char* kMethodTakesNoInclination =
    "IL METODO DI TERZAGHI NON CONSIDERA L'INCLINAZIONE DEL CARICO: CON AZIONI ORIZZONTALI "
    "SCEGLIERE MEYERHOF, BRINCH HANSEN, VESIC O EC7 - ALLEGATO D";
inline constexpr const char* kPsi2Range = "Il coefficiente ψ2 deve essere compreso tra 0 e 1";
inline constexpr const char* kFrictionFractionRange =
    "Il coefficiente k di δ = k φ'd deve essere compreso tra 0 (escluso) e 1";
inline constexpr const char* kCriticalAngleRange =
    "L'angolo φ'cv deve essere compreso tra 0 e 90 gradi (esclusi)";
inline constexpr const char* kFrictionFractionMissing = "δ = k φ'd: indicare il coefficiente k";

// The value of a box, or the message that refuses its text. An empty box has neither: whether it
// may stay empty is for the Calculate check to say.
struct EntryResult {
    std::optional<double> value;
    const char* message = nullptr;  // one of the messages above; null when the text is accepted
};

// A text that is a whole number with the point as the decimal separator: blanks around it, one
// leading sign, at least one digit, a point at either end allowed ("1." while typing), no
// exponent, no "inf"/"nan", finite in double. Nothing otherwise.
std::optional<double> readPointNumber(std::string_view text);

// The largest action a box takes, kN: far beyond any foundation, and small enough that the
// design action stays a number.
inline constexpr double kMaxActionKn = 1e9;

// Each rule refuses a text with a comma with kUsePoint and a text that is no number ("12abc")
// with kNotANumber, before its own range.
// A partial factor (custom combination): a finite number > 0.
EntryResult checkFactorText(std::string_view text);
// A characteristic action (a cell of the actions table), signed (N positive downwards): a number
// from −kMaxActionKn to kMaxActionKn; −0 is stored as 0.
EntryResult checkActionText(std::string_view text);
// The horizontal seismic coefficient: 0 ≤ kh < 1.
EntryResult checkSeismicCoefficientText(std::string_view text);
// The unit weight of footing and backfill: 0 ≤ γf ≤ 100 kN/m3 (0: no weight).
EntryResult checkUnitWeightText(std::string_view text);
// ψ2: 0 ≤ ψ2 ≤ 1.
EntryResult checkPsi2Text(std::string_view text);
// k of δd = k φ'd: 0 < k ≤ 1.
EntryResult checkFrictionFractionText(std::string_view text);
// φ'cv,k of a layer: 0 < φ'cv < 90 degrees.
EntryResult checkCriticalAngleText(std::string_view text);

// The rule of a box: a factor's, kh's or an action's.
EntryResult checkBoxText(LimitStateBox box, std::string_view text);

// The same rules on values already read (from a file or the command line): null when accepted.
const char* factorProblem(double value);
const char* actionProblem(double value);
const char* seismicCoefficientProblem(double value);
const char* unitWeightProblem(double value);
const char* psi2Problem(double value);
const char* frictionFractionProblem(double value);
const char* criticalAngleProblem(double value);
// Every factor of a set in turn; the first refusal.
const char* factorsProblem(const PartialFactors& factors);
const char* actionsProblem(const CharacteristicActions& actions);

}  // namespace terval::limit_state_entry
