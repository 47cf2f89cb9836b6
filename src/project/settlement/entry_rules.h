#pragma once

#include <optional>
#include <string_view>

#include "model/settlement_inputs.h"
#include "model/settlement_settings.h"
#include "project/limit_state/entry_rules.h"

// The entry rules of the settlement boxes and their messages, each naming its box, shared by the
// window's form (which shows the message and empties the box) and terval-batch (which writes it
// and exits 2). The boxes take the point as the decimal separator, as the limit-state check's.
namespace terval::settlement_entry {

using limit_state_entry::EntryResult;

// Messages (UTF-8)
inline constexpr const char* kYoungAboveZero = "Il modulo di Young E deve essere maggiore di zero";
inline constexpr const char* kYoungMissing = "Inserire il modulo di Young E dello strato";
inline constexpr const char* kPoissonRange =
    "Il coefficiente di Poisson ν deve essere compreso tra 0 e 0.5";
inline constexpr const char* kPoissonMissing = "Inserire il coefficiente di Poisson ν dello strato";
inline constexpr const char* kOedometricAboveZero =
    "Il modulo edometrico Eed deve essere maggiore di zero";
inline constexpr const char* kOedometricNeeded =
    "Con ν = 0.5 il modulo edometrico Eed deve essere inserito";
inline constexpr const char* kOedometricTooLarge =
    "Il modulo edometrico Eed ricavato da E e ν è troppo grande: inserire Eed";
inline constexpr const char* kInfluenceRatioRange =
    "Il rapporto di influenza deve essere maggiore di zero e non superiore a 1";
inline constexpr const char* kTolerableAboveZero =
    "Il cedimento ammissibile deve essere maggiore di zero";
inline constexpr const char* kUsePoint = limit_state_entry::kUsePoint;
// Inputs each accepted whose run gives no cell a value (a modulus or a ratio so small, or a
// tolerable settlement so large, that every number overflows).
inline constexpr const char* kNoSettlementValue =
    "NESSUN VALORE CALCOLABILE. Con questi dati nessuna combinazione di B e D dà un cedimento: "
    "controllare i moduli, il rapporto di influenza e il cedimento ammissibile";

// Eed from E and ν (isotropic elasticity, laterally confined): E (1 − ν)/((1 + ν)(1 − 2ν)).
// Defined for 0 ≤ ν < 0.5 only.
double oedometricFromElastic(double youngMpa, double poisson);

// The rules on values already read (from a file or the command line): null when accepted.
const char* youngProblem(double mpa);         // E > 0
const char* poissonProblem(double nu);        // 0 ≤ ν ≤ 0.5 (0.5 only with Eed typed)
const char* oedometricProblem(double mpa);    // Eed > 0
const char* influenceRatioProblem(double r);  // 0 < ratio ≤ 1
const char* tolerableProblem(double mm);      // s_amm > 0

// A box's value, or the message that refuses its text. An empty box has neither: whether it may
// stay empty is for readSettlementInputs to say.
EntryResult checkLayerText(SettlementLayerBox box, std::string_view text);
EntryResult checkInfluenceRatioText(std::string_view text);
EntryResult checkTolerableText(std::string_view text);

// Where a reading of the inputs stopped.
using terval::SettlementField;

// The settings of the inputs for the first `layerCount` layers (Eed from E and ν where empty), or
// the first refusal: the box and its message. The actions and the footing's unit weight are the
// limit-state check's, left at their defaults here.
struct SettlementReading {
    std::optional<SettlementSettings> settings;
    const char* message = nullptr;
    SettlementField field = SettlementField::Layer;
    int layer = -1;  // 0-based, with SettlementField::Layer
    SettlementLayerBox box = SettlementLayerBox::Young;
};
SettlementReading readSettlementInputs(const SettlementInputs& inputs, int layerCount);

}  // namespace terval::settlement_entry
