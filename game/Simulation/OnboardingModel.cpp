/*
 * Compares the engine speed with the current gear's zone edges and raises an event as each is
 * passed. The highest gear reported is kept per event, so shifting down and up again repeats
 * nothing. The zone tables must be built first, as their fallback target of 900 rpm would set the
 * events off.
 */
#include "game/Simulation/OnboardingModel.h"

#include "game/Simulation/RPMZonesModel.h"

namespace DragRacing {

void OnboardingModel::TickInPlace(Simulation::SimContext& ctx)
{
    const Simulation::CarState& s = *ctx.State;
    if (s.IsStaging || !ctx.RPMZonesModel) return;
    const Simulation::RPMZonesModel& zones = *ctx.RPMZonesModel;
    const int g = s.Gear;
    const float target = zones.GetShiftTargetRPM(g);

    // With a target of 7000 and a width of 400 this starts at 6800. An unheard moment isn't
    // marked, so a listener added later can still get it.
    if (!OnGoodZoneReached.Empty() && _goodZoneReachNotified < g && s.RPM >= target - zones.GetGoodZoneRPMWidth(g) / 2.0f) {
        _goodZoneReachNotified = g;
        OnGoodZoneReached.Raise();
    }
    if (!OnShiftIsRecommended.Empty() && _recomendedShiftGearNotified < g && s.RPM >= target) {
        _recomendedShiftGearNotified = g;
        OnShiftIsRecommended.Raise();
    }
    if (!OnPerfectZoneLeft.Empty() && _perfectZoneLeftNotified < g &&
        s.RPM >= target + zones.GetPerfectZoneRPMWidth(g) / 2.0f) {
        _perfectZoneLeftNotified = g;
        OnPerfectZoneLeft.Raise();
    }
}

} // namespace DragRacing
