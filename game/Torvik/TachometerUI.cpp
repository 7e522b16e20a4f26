/*
 * Drives a needle and three arcs from the bound source. The first update with a valid source
 * configures the scale, rebuilds the dial and places the redline arc; each valid update then eases
 * the needle and, when the car has a state, moves the good and perfect arcs. Needle and arcs share
 * AngleFor, so they agree with each other and with the dial face.
 */
#include "game/Torvik/TachometerUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Game/CarSimulation.h"

namespace DragRacing {

using Engine::Mathf;

float TachometerUI::AngleFor(float rpm) const
{
    const float clamped = Mathf::Clamp(rpm, 0.0f, RPM_MAX);
    // The dial counts in thousands: 4500 rpm is looked up as 4.5.
    if (const ProceduralDial* face = dial.Get()) return face->AngleForValue(clamped / 1000.0f);
    // Without a dial face: the default sweep, 0 at +120 degrees to the top at -120.
    return RPM_MAX > 0 ? 120.0f - 240.0f * Mathf::Clamp01(clamped / RPM_MAX) : 120.0f;
}

void TachometerUI::Configure()
{
    _spec = _source->CarSpec();
    _derived = _source->CarDerived();
    _idle = _spec.IdleRpm > 0 ? _spec.IdleRpm : 900.0f;
    // The redline comes from the spec, else from just below the torque curve's last key (8000
    // gives 7840), else it is 7000.
    if (_spec.RedlineRpm > 0)
        _redline = _spec.RedlineRpm;
    else if (_spec.TorqueCurve && !_spec.TorqueCurve->Keys().empty())
        _redline = _spec.TorqueCurve->Keys().back().time * 0.98f;
    else
        _redline = 7000;
    // Leaves room above the redline: 8200 rounds to 8 and gives a scale to 9. The scale never ends
    // below 8.
    const int maxValue = std::max(8, Mathf::RoundToInt(_spec.RedlineRpm / 1000.0f) + 1);
    if (ProceduralDial* face = dial.Get()) {
        face->maxValue = maxValue;
        face->SafeRebuild();
    }
    // Has to be set before SetArc, because AngleFor clamps to it. It matches the dial's maxValue,
    // so the top of the scale falls on the last label.
    RPM_MAX = maxValue * 1000.0f;
    SetArc(arcRedline.Get(), _redline, RPM_MAX);
    // Starts the needle at idle instead of letting it climb from 0.
    _smoothRpm = _idle;
    _configured = true;
}

void TachometerUI::OnUpdate()
{
    if (!_source || !_source->IsValid()) return;
    // Waits for a valid source because the scale depends on the car's spec, then runs once.
    if (!_configured) Configure();

    const float dt = std::max(0.0f, static_cast<float>(Engine::Time::DeltaTime()));
    // The lower bounds on smoothness and dt keep the factor between 0 and 1, so the needle cannot
    // overshoot or run backwards.
    _smoothRpm += (_source->RPM() - _smoothRpm) * Mathf::Clamp01(1 - std::exp(-std::max(0.0f, needleSmoothness) * dt));
    if (Engine::RectTransform* hand = needle.Get())
        hand->Transform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, AngleFor(_smoothRpm)));

    const CarSimulation* simulation = _source->CarSimulation();
    const Simulation::CarState* state = simulation ? simulation->State() : nullptr;
    if (!state) return;
    // Narrow zones are widened to stay readable. With a minimum of 200 rpm, the good arc spans at
    // least 200 and the perfect arc at least 100, both centred on the target.
    const float goodHalf = std::max(state->GoodWidthRPM, minArcWidthRpm) / 2;
    const float perfectHalf = std::max(state->PerfectWidthRPM, minArcWidthRpm / 2) / 2;
    SetArc(arcGood.Get(), state->TargetRPM - goodHalf, state->TargetRPM + goodHalf);
    SetArc(arcPerfect.Get(), state->TargetRPM - perfectHalf, state->TargetRPM + perfectHalf);
    if (auto* good = arcGood.Get()) good->SetEnabled(state->ShowZones);
    if (auto* perfect = arcPerfect.Get()) perfect->SetEnabled(state->ShowZones);
}

// A 360 degree radial fill from the image's top, turned so it starts at the first speed and
// sweeps the dial's way to the second.
void TachometerUI::SetArc(Engine::Image* arc, float fromRpm, float toRpm) const
{
    if (!arc) return;
    const float from = AngleFor(fromRpm), to = AngleFor(toRpm);
    arc->Type = Engine::Image::ImageType::Filled;
    arc->Method = Engine::Image::FillMethod::Radial360;
    arc->FillOrigin = static_cast<int>(Engine::Image::Origin360::Top);
    // Angles grow counter-clockwise, so a sweep to a smaller angle has to fill clockwise.
    arc->FillClockwise = to <= from;
    // The fill starts at the top, which is 90 degrees on the dial, so that much is taken off the
    // start angle.
    arc->Transform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, from - 90));
    // Without a dial and with a top of 8000, 7000 to 8000 runs from -90 to -120 degrees and fills
    // 30 / 360. The floor keeps a sliver when both ends meet.
    arc->SetFillAmount(std::max(std::fabs(to - from), 0.01f) / 360.0f);
}

} // namespace DragRacing

namespace DragRacing {

// A copy of the set-up only: a copy configures itself from its own source.
Engine::Component* TachometerUI::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<TachometerUI>();
    copy->dial = dial;
    copy->needle = needle;
    copy->arcGood = arcGood;
    copy->arcPerfect = arcPerfect;
    copy->arcRedline = arcRedline;
    copy->needleSmoothness = needleSmoothness;
    copy->minArcWidthRpm = minArcWidthRpm;
    return copy;
}

void TachometerUI::RemapAfterClone(const Engine::CloneMap& map)
{
    // Has to happen before the copy configures itself, since Configure rebuilds whichever dial and
    // turns whichever redline arc these references name.
    dial = map.Map(dial);
    needle = map.Map(needle);
    arcGood = map.Map(arcGood);
    arcPerfect = map.Map(arcPerfect);
    arcRedline = map.Map(arcRedline);
}

} // namespace DragRacing
