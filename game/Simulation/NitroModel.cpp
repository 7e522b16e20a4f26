/*
 * Burns one nitro shot, keeping the button's last position and the fired flag between ticks. The
 * first tick fills the supply from the car's capacity. Off the line, a fresh press that passes the
 * gear, speed and shift gates starts a burn that then runs on with or without the button.
 */
#include "game/Simulation/NitroModel.h"

#include <algorithm>

namespace DragRacing::Simulation {

NitroModel::NitroModel(const Config& cfg) : _cfg(cfg)
{
    _cfg.minGear = std::max(0, _cfg.minGear);
    _cfg.minSpeedMps = std::max(0.0f, _cfg.minSpeedMps);
}

void NitroModel::TickInPlace(SimContext& ctx)
{
    CarState& s = *ctx.State;
    const float capacity = ctx.Derived.NitroCapacitySec;
    if (!_initialized) {
        s.NitroProgress = 1;
        s.NitroActive = false;
        _fired = false;
        s.NitroLeft = std::max(0.0f, capacity);
        _initialized = true;
    }

    if (s.IsStaging) {
        s.NitroActive = false; // a press on the line leaves nothing armed
    } else {
        if (!ctx.Inputs.Nitro) {
            _prevBtn = false;
        } else {
            if (!_prevBtn && !_fired && s.NitroLeft > 0 && s.Gear >= _cfg.minGear && s.Vel >= _cfg.minSpeedMps &&
                (!_cfg.lockDuringShift || !s.InShiftLatency)) {
                s.NitroActive = true;
                _fired = true;
            }
            // A refused press counts as used too: holding the button until the car is fast enough
            // doesn't fire, it must be let go and pressed again.
            _prevBtn = true;
        }
        if (s.NitroActive) {
            s.NitroLeft -= ctx.Dt;
            if (s.NitroLeft <= 0) {
                s.NitroLeft = 0;
                s.NitroActive = false;
            }
            // A shot forced on a car without capacity reads empty rather than 0/0.
            s.NitroProgress = capacity > 0 ? s.NitroLeft / capacity : 0.0f;
        }
    }

    // A bonus of 0.5 gives a factor of 1.5; the sub-step that empties the supply already gives 1.
    if (_cfg.writeTransientFlow)
        ctx.T.NitroFlowBonus = (s.NitroActive && s.NitroLeft > 0) ? 1.0f + std::max(0.0f, ctx.Spec.NitroFlowBonus) : 1.0f;
}

} // namespace DragRacing::Simulation
