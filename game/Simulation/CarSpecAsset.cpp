/*
 * Turns a car's content data into the spec the simulation reads, and supplies the default values.
 * The spec points at the asset's torque curve instead of copying it, so the asset must not move or
 * be destroyed while a spec is in use.
 */
#include "game/Simulation/CarSpecAsset.h"

namespace DragRacing::Simulation {

CarSpecAsset::CarSpecAsset() : torqueCurve(DefaultTorqueCurve()) {}

Engine::Curve CarSpecAsset::DefaultTorqueCurve()
{
    // Pairs of engine speed and torque; the highest point is 230 at 5000 rpm.
    return Engine::Curve{{1000, 120}, {2000, 170}, {3500, 210}, {5000, 230}, {6000, 225}, {6800, 200}};
}

CarSpec CarSpecAsset::ToRuntimeSpec() const
{
    CarSpec spec;
    spec.MassBaseKg = massBaseKg;
    spec.WheelRadius = wheelRadius;
    spec.WheelDrive = wheelDrive;
    spec.GearRatios = GearRatioList(gearRatios);
    spec.FinalDrive = finalDrive;
    spec.ShiftLatencyBase = shiftLatencyBase;
    // Milliseconds to seconds: the default 30 becomes 0.03.
    spec.PerfectWindowBase = perfectWindowBaseMs / 1000.0f;
    spec.GoodWindowBase = goodWindowBaseMs / 1000.0f;
    spec.DragEfficiency = dragEfficiency;
    spec.NitroFlowBonus = nitroFlowBonus;
    spec.NitroCapacityBase = 0;
    spec.IdleRpm = idleRpm;
    spec.RedlineRpm = redlineRpm;
    spec.TorqueCurve = &torqueCurve;
    spec.PowerRefKw = powerRefKw;
    spec.AeroCoefficient = aeroCoefficient;
    spec.BasicCarPenalty = basicCarPenalty;
    return spec;
}

void CarSpecAsset::ResetToDefaults()
{
    // Read first, because the assignment below overwrites this field too.
    const float keptEfficiency = dragEfficiency;
    *this = CarSpecAsset();
    dragEfficiency = keptEfficiency;
}

} // namespace DragRacing::Simulation
