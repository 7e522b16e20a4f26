#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Curve.h"
#include "game/Simulation/GearRatioList.h"
#include "game/Simulation/InPlaceSimSystem.h"
#include "game/Simulation/LaunchConfig.h"

namespace DragRacing::Simulation {

// Each gear's shift target and the widths of its perfect and good zones, computed once per
// spec and derived values and written into the state every sub-step.
class RPMZonesModel final : public InPlaceSimSystem {
public:
    explicit RPMZonesModel(const LaunchConfig& launchCfg);

    void TickInPlace(SimContext& ctx) override;
    void EnsurePrecomputed(const SimContext& ctx);

    // 900 and 0 when the tables are absent or shorter than the gear.
    float GetShiftTargetRPM(int gear) const;
    float GetPerfectZoneRPMWidth(int gear) const;
    float GetGoodZoneRPMWidth(int gear) const;

    static float GetShiftTargetRpm(const CarSpec& spec, int gear);
    static float ComputeRefSlopeRpmPerSec(const CarSpec& spec, const CarDerived& derived, int gear, float rpmAt, float muRef);
    static float FindTorquePeakRpm(const Engine::Curve* curve, float maxRpm);

private:
    // The values the tables are built from, kept to test the cache exactly and cheaply.
    struct Inputs {
        GearRatioList gearRatios;
        std::array<float, 8> values{}; // redline, idle, wheel radius and the five derived values
        std::vector<Engine::Curve::Keyframe> torqueKeys;
    };
    static std::array<float, 8> Values(const SimContext& ctx);
    static std::uint32_t Hash(const SimContext& ctx);
    bool SameInputs(const SimContext& ctx) const;
    void KeepInputs(const SimContext& ctx);
    bool HasGear(int gear) const { return _hasTables && gear >= 0 && gear < static_cast<int>(_targets.size()); }

    const float _muRef = 1.05f;
    const float _minPerfRpm = 120;
    const float _minGoodRpm = 240;
    const float _redlineGuard = 150;
    LaunchConfig _launchCfg;
    std::uint32_t _cacheHash = 0;
    std::uint64_t _builtForVersion = 0; // the context spec version the tables were last checked for
    bool _hasTables = false;
    Inputs _inputs;
    std::vector<float> _targets;
    std::vector<float> _widthPerf;
    std::vector<float> _widthGood;
};

} // namespace DragRacing::Simulation
