#pragma once

#include <array>
#include <string>

#include "model/settlement_settings.h"

// The settlement window's inputs as typed (the point as decimal separator), kept with the project
// so that they are saved, printed and reopened.
namespace terval {

// The boxes of one layer's row.
enum class SettlementLayerBox {
    Young,       // E, MPa
    Poisson,     // ν
    Oedometric,  // Eed, MPa; empty: from E and ν
};

struct SettlementLayerTexts {
    std::string young, poisson, oedometric;

    std::string& text(SettlementLayerBox box) {
        return box == SettlementLayerBox::Young     ? young
               : box == SettlementLayerBox::Poisson ? poisson
                                                    : oedometric;
    }
    bool operator==(const SettlementLayerTexts&) const = default;
};

// The box a reading of the inputs stopped at: a layer's, the influence ratio or s_amm.
enum class SettlementField { Layer, InfluenceRatio, Tolerable };
struct SettlementInputPlace {
    SettlementField field = SettlementField::Layer;
    int layer = -1;  // 0-based, with SettlementField::Layer
    SettlementLayerBox box = SettlementLayerBox::Young;
};

struct SettlementInputs {
    std::array<SettlementLayerTexts, kMaxLayers> layers{};  // by the project's layers
    ServicePressure pressure = ServicePressure::Qamm;
    std::string influenceRatio = "0.2";
    std::string tolerableMm = "25";

    bool operator==(const SettlementInputs&) const = default;
};

}  // namespace terval
