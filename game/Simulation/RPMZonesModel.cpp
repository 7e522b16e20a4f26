/*
 * Works out at which engine speed each gear should be left and how wide the zones around it are,
 * then copies the current gear's figures into the car state. On the line the launch settings are
 * copied instead. EnsurePrecomputed fills three parallel tables indexed by gear, and they are
 * rebuilt only when neither the spec version nor the kept inputs match. A zone's width is a time
 * window turned into rpm by a reference climb rate of the engine. The getters just read the tables
 * and never build them.
 */
#include "game/Simulation/RPMZonesModel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

namespace DragRacing::Simulation {

namespace {

constexpr float Gravity = 9.80665f;

// The cache test runs every sub-step, so the hash mixes 32-bit words in four independent lanes
// (multiply and rotate) and folds them at the end.
class Hasher {
public:
    void Add(std::uint32_t word)
    {
        // Words go round the four lanes in turn, so the fifth lands in lane 0 again; Value mixes
        // in the count as well.
        std::uint32_t& lane = _lanes[_next++ & 3u];
        lane = std::rotl(lane ^ (word * 0x9E3779B1u), 13) * 0x85EBCA77u;
    }
    void Add(float f) { Add(std::bit_cast<std::uint32_t>(f)); }
    void Add(int i) { Add(static_cast<std::uint32_t>(i)); }
    std::uint32_t Value() const
    {
        std::uint32_t h = _lanes[0] ^ std::rotl(_lanes[1], 7) ^ std::rotl(_lanes[2], 14) ^ std::rotl(_lanes[3], 21) ^ _next;
        h ^= h >> 16;
        h *= 0x7FEB352Du;
        h ^= h >> 15;
        return h;
    }

private:
    std::uint32_t _lanes[4] = {0x243F6A88u, 0x85A308D3u, 0x13198A2Eu, 0x03707344u};
    std::uint32_t _next = 0;
};

} // namespace

RPMZonesModel::RPMZonesModel(const LaunchConfig& launchCfg) : _launchCfg(launchCfg) {}

void RPMZonesModel::TickInPlace(SimContext& ctx)
{
    CarState& s = *ctx.State;
    if (s.IsStaging) {
        s.TargetRPM = _launchCfg.targetRpm;
        s.PerfectWidthRPM = _launchCfg.PerfectWidthRPM;
        s.GoodWidthRPM = _launchCfg.GoodWidthRPM;
        s.ShowZones = true;
        return;
    }
    EnsurePrecomputed(ctx);
    const int last = static_cast<int>(_targets.size()) - 1;
    // EnsurePrecomputed leaves at least one entry even for a car without gears, so last is never
    // negative and the clamped index is valid.
    const int g = std::max(0, std::min(s.Gear, last));
    s.TargetRPM = _targets[static_cast<size_t>(g)];
    s.PerfectWidthRPM = _widthPerf[static_cast<size_t>(g)];
    s.GoodWidthRPM = _widthGood[static_cast<size_t>(g)];
    // The top gear has nothing to shift up to: with five gears, 0 to 3 show zones and 4 doesn't.
    s.ShowZones = s.Gear < ctx.Spec.GearRatios.Count() - 1;
}

std::uint32_t RPMZonesModel::Hash(const SimContext& ctx)
{
    const CarSpec& spec = ctx.Spec;
    Hasher h;
    h.Add(spec.GearRatios.Count());
    for (int i = 0; i < spec.GearRatios.Count(); ++i) h.Add(spec.GearRatios[i]);
    h.Add(spec.RedlineRpm);
    h.Add(spec.IdleRpm);
    h.Add(spec.WheelRadius);
    const auto keys = spec.TorqueCurve ? spec.TorqueCurve->Keys().size() : 0;
    h.Add(static_cast<int>(keys));
    for (size_t i = 0; i < keys; ++i) {
        h.Add(spec.TorqueCurve->Keys()[i].time);
        h.Add(spec.TorqueCurve->Keys()[i].value);
    }
    h.Add(ctx.Derived.EnginePowerEff_kW);
    h.Add(ctx.Derived.DrivelineEfficiency);
    h.Add(ctx.Derived.MassEffKg);
    h.Add(ctx.Derived.PerfectWinS);
    h.Add(ctx.Derived.GoodWinS);
    return h.Value();
}

std::array<float, 8> RPMZonesModel::Values(const SimContext& ctx)
{
    const CarDerived& d = ctx.Derived;
    return {ctx.Spec.RedlineRpm, ctx.Spec.IdleRpm, ctx.Spec.WheelRadius, d.EnginePowerEff_kW, d.DrivelineEfficiency,
            d.MassEffKg, d.PerfectWinS, d.GoodWinS};
}

bool RPMZonesModel::SameInputs(const SimContext& ctx) const
{
    // Bytes, not values: a NaN compares unequal to itself and would rebuild every sub-step.
    const std::array<float, 8> values = Values(ctx);
    if (std::memcmp(values.data(), _inputs.values.data(), sizeof(values)) != 0) return false;
    if (!ctx.Spec.GearRatios.SameBits(_inputs.gearRatios)) return false;
    const Engine::Curve* curve = ctx.Spec.TorqueCurve;
    const size_t keys = curve ? curve->Keys().size() : 0;
    if (keys != _inputs.torqueKeys.size()) return false;
    // Without keys the data pointers may be null, which memcmp must not be given, so that case is
    // settled first.
    return keys == 0 || std::memcmp(curve->Keys().data(), _inputs.torqueKeys.data(), keys * sizeof(Engine::Curve::Keyframe)) == 0;
}

void RPMZonesModel::KeepInputs(const SimContext& ctx)
{
    _inputs.gearRatios = ctx.Spec.GearRatios;
    _inputs.values = Values(ctx);
    // The keys are copied, not the pointer, so SameInputs can notice a curve edited in place once
    // the version no longer matches.
    _inputs.torqueKeys = ctx.Spec.TorqueCurve ? ctx.Spec.TorqueCurve->Keys() : std::vector<Engine::Curve::Keyframe>{};
}

void RPMZonesModel::EnsurePrecomputed(const SimContext& ctx)
{
    // The tables stand while the values they were built from are unchanged: known at once from
    // the context's spec version, else by comparing the values exactly (the hash is kept as the
    // tables' signature; no collision can keep stale tables).
    if (_hasTables && ctx.SpecVersion != 0 && ctx.SpecVersion == _builtForVersion) return;
    if (_hasTables && SameInputs(ctx)) {
        // Taking over the new version lets the next sub-step return at the first test; with
        // version 0 the comparison runs each time.
        _builtForVersion = ctx.SpecVersion;
        return;
    }
    _cacheHash = Hash(ctx);
    KeepInputs(ctx);
    _builtForVersion = ctx.SpecVersion;
    _hasTables = true;

    const CarSpec& spec = ctx.Spec;
    const CarDerived& derived = ctx.Derived;
    const int gears = spec.GearRatios.Count();
    if (gears == 0) {
        _targets.assign(1, spec.RedlineRpm - _redlineGuard);
        _widthPerf.assign(1, _minPerfRpm);
        _widthGood.assign(1, _minGoodRpm);
        return;
    }
    _targets.assign(static_cast<size_t>(gears), 0.0f);
    _widthPerf.assign(static_cast<size_t>(gears), 0.0f);
    _widthGood.assign(static_cast<size_t>(gears), 0.0f);
    for (int g = 0; g < gears; ++g) {
        const float lo = spec.IdleRpm + _redlineGuard;
        const float hi = spec.RedlineRpm - _redlineGuard;
        // Keeps the target 150 rpm inside idle and redline. With idle at 1000 and the redline at
        // 8000 the range is 1150 to 7850, so the top gear's 7900 becomes 7850. Should the range be
        // inverted, the lower bound wins.
        const float target = std::max(lo, std::min(hi, GetShiftTargetRpm(spec, g)));
        const auto i = static_cast<size_t>(g);
        _targets[i] = target;
        const float ownSlope = ComputeRefSlopeRpmPerSec(spec, derived, g, target, _muRef);
        // At 3000 rpm per second a window of 0.05 s gives 150 rpm, while 0.03 s would give 90 and
        // is raised to 120.
        _widthPerf[i] = std::max(_minPerfRpm, std::max(200.0f, ownSlope) * std::max(0.01f, derived.PerfectWinS));
        // The good zone of every gear uses the first gear's slope.
        const float firstSlope = ComputeRefSlopeRpmPerSec(spec, derived, 0, target, _muRef);
        // The longer window counts, so a good window set shorter than the perfect one has no
        // effect. The slope is the first gear's at this gear's target speed, not at its own.
        _widthGood[i] = std::max(_minGoodRpm, std::max(200.0f, firstSlope) * std::max(derived.PerfectWinS, derived.GoodWinS));
    }
}

float RPMZonesModel::GetShiftTargetRPM(int gear) const
{
    return HasGear(gear) ? _targets[static_cast<size_t>(gear)] : 900.0f;
}

float RPMZonesModel::GetPerfectZoneRPMWidth(int gear) const
{
    return HasGear(gear) ? _widthPerf[static_cast<size_t>(gear)] : 0.0f;
}

float RPMZonesModel::GetGoodZoneRPMWidth(int gear) const
{
    return HasGear(gear) ? _widthGood[static_cast<size_t>(gear)] : 0.0f;
}

float RPMZonesModel::GetShiftTargetRpm(const CarSpec& spec, int gear)
{
    const int gears = spec.GearRatios.Count();
    if (gear < gears - 1) {
        const float peak = FindTorquePeakRpm(spec.TorqueCurve, spec.RedlineRpm);
        // Picks the speed from which the next gear lands on the torque peak: with the peak at 5000
        // and ratios of 3 and 2 the target is 7500, and the shift drops the engine to 7500 * 2 / 3
        // = 5000.
        return peak * spec.GearRatios[gear] / spec.GearRatios[gear + 1];
    }
    return spec.RedlineRpm - 100.0f;
}

float RPMZonesModel::ComputeRefSlopeRpmPerSec(const CarSpec& spec, const CarDerived& derived, int gear, float rpmAt,
                                              float muRef)
{
    const float overall = spec.GearRatios.ClampedAt(gear) * std::max(0.01f, spec.FinalDrive);
    const float torque = std::max(0.0f, spec.TorqueAt(rpmAt));
    const float efficiency = std::clamp(derived.DrivelineEfficiency, 0.0f, 1.0f);
    const float radius = std::max(0.01f, spec.WheelRadius);
    const float mass = std::max(1.0f, derived.MassEffKg);
    // Drive force, limited by grip, gives the car's acceleration, and the gearing turns that back
    // into engine speed. With an overall ratio of 10, torque 300, efficiency 1, radius 0.3 and
    // mass 1000, the force is 10000, just under the cap of about 10297; that is 10 m/s², or about
    // 3183 rpm per second.
    const float force = overall * torque * efficiency / radius;
    const float cap = mass * muRef * Gravity;
    return overall / radius * (std::min(force, cap) / mass) * 60.0f / (2.0f * std::numbers::pi_v<float>);
}

// Samples the curve every 200 rpm from its first key, so the peak is found to that step only, and
// keys from 1000 to 6500 are last sampled at 6400. Of equal peaks the lowest speed wins. maxRpm is
// the answer only when there are no keys.
float RPMZonesModel::FindTorquePeakRpm(const Engine::Curve* curve, float maxRpm)
{
    if (!curve || curve->Keys().empty()) return maxRpm;
    const float first = curve->Keys().front().time;
    const float last = curve->Keys().back().time;
    float best = maxRpm;
    bool any = false;
    float bestTorque = 0;
    for (int i = 0;; ++i) {
        const float rpm = first + 200.0f * static_cast<float>(i);
        if (rpm > last) break;
        const float torque = curve->Evaluate(rpm);
        if (!any || torque > bestTorque) {
            any = true;
            bestTorque = torque;
            best = rpm;
        }
    }
    return best;
}

} // namespace DragRacing::Simulation
