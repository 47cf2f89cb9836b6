#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/footing_plan.h"
#include "model/sweep_inputs.h"

// What the settlement run over the B x D table is given, already read: the layers' moduli, the
// service pressure and the limits.
namespace terval {

// The pressure each cell settles under.
enum class ServicePressure {
    Qamm,     // the cell's own Qamm × 9.80665 kPa
    Actions,  // (N + γf·D·A) / A over the plan area A
};

// The names files, the batch and the JSON output give the service pressure.
constexpr const char* servicePressureName(ServicePressure p) {
    return p == ServicePressure::Actions ? "actions" : "qamm";
}
constexpr std::optional<ServicePressure> servicePressureByName(std::string_view name) {
    if (name == "qamm") return ServicePressure::Qamm;
    if (name == "actions") return ServicePressure::Actions;
    return std::nullopt;
}

// The stiffness of one layer, MPa; Eed already resolved (typed, or from E and ν).
struct SettlementLayerModuli {
    double youngMpa = 0;       // E
    double poisson = 0;        // ν, 0 ≤ ν < 0.5 (0.5 with Eed typed)
    double oedometricMpa = 0;  // Eed
};

inline constexpr double kDefaultInfluenceRatio = 0.2;
inline constexpr double kDefaultTolerableMm = 25;

struct SettlementSettings {
    std::array<SettlementLayerModuli, kMaxLayers> layers{};  // by the project's layers
    ServicePressure pressure = ServicePressure::Qamm;
    double actionKn = 0;  // N = G1k + G2k + Qk, kN (kN/m for the strip), with Actions
    double footingUnitWeight = kDefaultFootingUnitWeight;  // γf, kN/m3, with Actions
    double influenceRatio = kDefaultInfluenceRatio;        // Δσz / σ'v0 where the zone ends
    double tolerableMm = kDefaultTolerableMm;              // s_amm
};

}  // namespace terval
