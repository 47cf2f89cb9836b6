#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// The inputs of a project, one row each: what the window calls it, its key in the project file's
// [terval] block (and the older spelling still read), its terval-batch option, its unit, the rule
// its text meets and its value when not given. The file keys of every module and terval-batch's
// options are taken from here; the rows without a file key are terval-batch's own options.
// Adding an input: a row here, its rule (project/*/entry_rules), the module that reads and writes
// its key, and, with an option, its handler in batch/batch_options.cpp (which does not compile
// without one).
namespace terval {

// A key=value line of the [terval] block.
using FileKey = std::pair<std::string, std::string>;

enum class Input {
    // The main window's, in the order a save writes them.
    Method,
    WaterTable,
    Load,
    TestNumber,
    Day,
    Month,
    Year,
    LayerStrength,
    // The limit-state check's.
    Combination,
    Condition,
    ActionG1,
    ActionG2,
    ActionQ,
    Actions,
    SeismicCoefficient,
    FootingUnitWeight,
    Psi2,
    FactorG2Favourable,
    FactorRSliding,
    HorizontalAlong,
    BaseFriction,
    CriticalAngles,
    InterfaceWater,
    Factors,
    WorkedCell,
    // The settlements'.
    SettlementLayer,
    SettlementPressure,
    InfluenceRatio,
    TolerableSettlement,
    // terval-batch's own: how it runs and what it writes.
    NoWaterTable,
    Format,
    Pdf,
    ScaleY,
    Designer,
    NoLimitState,
    Settlements,
    Help,
};

struct InputRow {
    Input input;
    const char* caption;      // UTF-8, the window's; null where no box or choice shows it
    const char* fileKey;      // null: not saved in the file
    const char* formerKey;    // the older spelling still read; null: none
    const char* option;       // terval-batch's; null: none
    const char* shortOption;  // its one-letter form; null: none
    const char* value;        // the option's value as the usage names it; null: a switch
    const char* unit;         // null: none
    const char* rule;         // what a text must be to be accepted; null: any
    const char* byDefault;    // the value when neither the file nor the line gives one; null: none
};

// settlement-layer-N: one key for each layer N from 1, "E,nu,Eed" as typed.
inline constexpr std::string_view kPerLayerKey = "settlement-layer-";

inline constexpr std::array<InputRow, 37> kInputs{{
    {Input::Method, "METODO DI CALCOLO", "method", nullptr, "--method", nullptr, "NAME", nullptr,
     "a method's name", "terzaghi-strip"},
    {Input::WaterTable, "FALDA ACQUIFERA", "water-table", nullptr, "--water-table", nullptr,
     nullptr, nullptr, "yes or no", "no"},
    {Input::Load, "INCLINAZIONE CARICO", "load", nullptr, "--load", nullptr, "KIND", nullptr,
     "vertical, inclined-b or inclined-l, as the method offers", "vertical"},
    {Input::TestNumber, "GENERALITA' PROVA", "test-number", nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, ""},
    {Input::Day, "GENERALITA' PROVA", "day", nullptr, nullptr, nullptr, nullptr, nullptr, "1 to 31",
     nullptr},
    {Input::Month, "GENERALITA' PROVA", "month", nullptr, nullptr, nullptr, nullptr, nullptr,
     "1 to 12", nullptr},
    {Input::Year, "GENERALITA' PROVA", "year", nullptr, nullptr, nullptr, nullptr, nullptr,
     "digits", nullptr},
    {Input::LayerStrength, "PARAMETRI GEOTECNICI", "layer-strength", nullptr, "--strength", nullptr,
     "C',PHI',CU;...", "t/m², °", "c' >= 0, 0 < phi' < 90, cu >= 0; empty: kept", nullptr},
    {Input::Combination, "Combinazione", "limit-state", "limit_state", "--limit-state", nullptr,
     "NAME", nullptr, "a combination's name, empty: no check", ""},
    {Input::Condition, "Condizione", "limit-state-condition", nullptr, "--condition", nullptr,
     "drained|undrained|both", nullptr, "drained, undrained or both; empty: the table's drainage",
     ""},
    {Input::ActionG1, "G1", "limit-state-g1", "limit_state_g1", "--g1", nullptr, "KN", "kN",
     "-1000000000 to 1000000000", "0"},
    {Input::ActionG2, "G2", "limit-state-g2", "limit_state_g2", "--g2", nullptr, "KN", "kN",
     "-1000000000 to 1000000000", "0"},
    {Input::ActionQ, "Q", "limit-state-q", "limit_state_q", "--q", nullptr, "KN", "kN",
     "-1000000000 to 1000000000", "0"},
    {Input::Actions, "Azioni caratteristiche", "limit-state-actions", nullptr, "--actions", nullptr,
     "ROWS", "kN, kNm", "each -1000000000 to 1000000000, N positive downwards", "0"},
    {Input::SeismicCoefficient, "kh", "limit-state-kh", "limit_state_kh", "--kh", nullptr, "K",
     nullptr, "0 <= kh < 1", ""},
    {Input::FootingUnitWeight, "Peso di volume fondazione + rinterro (kN/m³)",
     "limit-state-footing-unit-weight", nullptr, "--footing-unit-weight", nullptr, "KN_M3", "kN/m³",
     "0 to 100", "20"},
    {Input::Psi2, "ψ2 (azioni variabili)", "limit-state-psi2", nullptr, "--psi2", nullptr, "P",
     nullptr, "0 to 1", "0.3"},
    {Input::FactorG2Favourable, "γG2,fav", "limit-state-gamma-g2-fav", nullptr, nullptr, nullptr,
     nullptr, nullptr, "> 0", "1"},
    {Input::FactorRSliding, "γR,h", "limit-state-gamma-r-sliding", nullptr, nullptr, nullptr,
     nullptr, nullptr, "> 0", "1"},
    {Input::HorizontalAlong, "Azioni orizzontali parallele a", "limit-state-horizontal-along",
     nullptr, "--horizontal-along", nullptr, "b|l", nullptr, "b or l", "b"},
    {Input::BaseFriction, "Attrito alla base", "limit-state-delta", nullptr, "--delta", nullptr,
     "phi|cv|k=K", nullptr, "phi, cv or k= with 0 < K <= 1", "phi"},
    {Input::CriticalAngles, "φ'cv (gradi)", "limit-state-phi-cv", nullptr, "--phi-cv", nullptr,
     "PHI;...", "°", "0 < phi'cv < 90 per layer; empty: none", ""},
    {Input::InterfaceWater, "acqua o aria all'interfaccia", "limit-state-interface-water", nullptr,
     "--interface-water", nullptr, nullptr, nullptr, "yes or no", "no"},
    {Input::Factors, "Coefficienti parziali", "limit-state-factors", "limit_state_factors",
     "--factors", nullptr, "gG1,gG2,gQ,gphi,gc,gcu,gR[,gG2fav,gRh]", nullptr, "each > 0", "1"},
    {Input::WorkedCell, nullptr, "limit-state-worked-cell", nullptr, "--cell", nullptr, "B_CM,D_CM",
     "cm", "two whole numbers", nullptr},
    {Input::SettlementLayer, "Moduli degli strati", kPerLayerKey.data(), nullptr, "--moduli",
     nullptr, "E,NU,EED;...", "MPa", "E > 0, 0 <= nu <= 0.5, Eed > 0 or empty", nullptr},
    {Input::SettlementPressure, "Pressione di esercizio", "settlement-pressure", nullptr,
     "--service", nullptr, "qamm|actions", nullptr, "qamm or actions", "qamm"},
    {Input::InfluenceRatio, "Rapporto di influenza Δσz / σ'v0", "settlement-influence-ratio",
     nullptr, "--influence-ratio", nullptr, "R", nullptr, "0 < R <= 1", "0.2"},
    {Input::TolerableSettlement, "Cedimento ammissibile s_amm (mm)", "settlement-tolerable",
     nullptr, "--tolerable-settlement", nullptr, "MM", "mm", "> 0", "25"},
    {Input::NoWaterTable, nullptr, nullptr, nullptr, "--no-water-table", nullptr, nullptr, nullptr,
     nullptr, nullptr},
    {Input::Format, nullptr, nullptr, nullptr, "--format", nullptr, "KIND", nullptr,
     "text, csv or json", "text"},
    {Input::Pdf, nullptr, nullptr, nullptr, "--pdf", nullptr, "FILE", nullptr, "a file's name",
     nullptr},
    {Input::ScaleY, nullptr, nullptr, nullptr, "--scale-y", nullptr, "STEP", "t/m²", "> 0 or auto",
     "auto"},
    {Input::Designer, "Progettista", nullptr, nullptr, "--designer", nullptr, "NAME", nullptr,
     nullptr, nullptr},
    {Input::NoLimitState, nullptr, nullptr, nullptr, "--no-limit-state", nullptr, nullptr, nullptr,
     nullptr, nullptr},
    {Input::Settlements, nullptr, nullptr, nullptr, "--settlements", nullptr, nullptr, nullptr,
     nullptr, nullptr},
    {Input::Help, nullptr, nullptr, nullptr, "--help", "-h", nullptr, nullptr, nullptr, nullptr},
}};

// Each row stands at its input's place, so that a row is found by its input.
constexpr bool inputsInOrder() {
    for (std::size_t i = 0; i < kInputs.size(); ++i)
        if (static_cast<std::size_t>(kInputs[i].input) != i) return false;
    return true;
}
static_assert(inputsInOrder(), "kInputs: one row per Input, in the enum's order");

constexpr const InputRow& inputRow(Input input) { return kInputs[static_cast<std::size_t>(input)]; }

constexpr std::string_view fileKeyOf(Input input) { return inputRow(input).fileKey; }

// The older spelling of a key, empty when it has none.
constexpr std::string_view formerKeyOf(Input input) {
    const char* former = inputRow(input).formerKey;
    return former ? std::string_view(former) : std::string_view();
}

}  // namespace terval
