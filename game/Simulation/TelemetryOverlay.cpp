/*
 * Shows the latest telemetry as lines of text. The hub's events just store the frame and marks and
 * set a flag; the before-render pass then rewrites the labels once, however many samples came in
 * since. The first pass with new data also builds the box. Subscriptions are made on enable and
 * dropped on disable.
 */
#include "game/Simulation/TelemetryOverlay.h"

#include <limits>

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Simulation/TelemetryHub.h"

namespace DragRacing::Simulation {

namespace {
// NaN keeps a mark not yet reached apart from a real time of zero.
float Mark(bool set, float time) { return set ? time : std::numeric_limits<float>::quiet_NaN(); }
} // namespace

std::array<std::string, TelemetryOverlay::LineCount> TelemetryOverlay::Lines(const TelemetryFrame& f, const TelemetryMarkers& m)
{
    using Engine::Format;
    return {
        Format("t={0:0.000}s   x={1:0.0} m", f.Time, f.Pos),
        Format("v={0:0.0} m/s  a={1:0.0} m/s²", f.Vel, f.Accel),
        Format("rpm={0:0}  gear={1}", f.RPM, f.Gear),
        Format("thr={0}  nitro={1}  shiftCut={2}", f.Throttle, f.NitroActive, f.InShiftLatency),
        Format("Fdes={0:0} N  Freal={1:0} N  Fmax={2:0} N", f.DesiredForce, f.RealForce, f.Fmax),
        Format("slip={0:0.00}  nitroLeft={1:0.00}s", f.WheelSlip, f.NitroLeft),
        Format("60ft={0:0.000}s   ", Mark(m.T60ftSet, m.T60ft)) + Format("330ft={0:0.000}s", Mark(m.T330ftSet, m.T330ft)),
        Format("1/8={0:0.000}s   ", Mark(m.T1_8Set, m.T1_8)) + Format("1/4={0:0.000}s", Mark(m.T1_4Set, m.T1_4)),
    };
}

void TelemetryOverlay::OnEnable()
{
    _subscriptions +=
        TelemetryHub::OnFrame().SubscribeScoped([this](TelemetryFrame frame, TelemetryMarkers markers) { OnFrame(frame, markers); });
    _subscriptions += TelemetryHub::OnSessionEnd().SubscribeScoped([this](TelemetryMarkers markers) { OnSessionEnd(markers); });
    _subscriptions += Engine::Runtime::Current().OnBeforeRender.SubscribeScoped([this] { OnGui(); });
}

// The three callbacks capture this, so they must not outlast the enabled state; the box and its
// last text are left untouched here.
void TelemetryOverlay::OnDisable() { _subscriptions.Clear(); }

void TelemetryOverlay::OnFrame(const TelemetryFrame& frame, const TelemetryMarkers& markers)
{
    _last = frame;
    _markers = markers;
    _changed = true;
}

// Marks passed after the last sampled frame arrive only with this event; the live values keep
// showing that last frame.
void TelemetryOverlay::OnSessionEnd(const TelemetryMarkers& markers)
{
    _markers = markers;
    _changed = true;
}

void TelemetryOverlay::OnGui()
{
    // Without new data the labels keep their text and no string is formatted.
    if (!_changed) return;
    _changed = false;
    if (!_box.Get()) BuildBox();
    const auto lines = Lines(_last, _markers);
    for (std::size_t i = 0; i < LineCount; ++i)
        if (auto* label = _labels[i].Get()) label->Text = lines[i];
}

void TelemetryOverlay::BuildBox()
{
    // Top-left anchored, y down from the canvas's top edge.
    const auto place = [](Engine::GameObject* object, float x, float y, float width, float height) {
        auto* rect = object->GetComponent<Engine::RectTransform>();
        if (!rect) rect = object->AddComponent<Engine::RectTransform>();
        rect->AnchorMin = rect->AnchorMax = rect->Pivot = {0, 1};
        // The parent's y grows upwards, so a box 8 pixels below the top edge gets y = -8.
        rect->AnchoredPosition = {x, -y};
        rect->SizeDelta = {width, height};
    };
    // The overlay's own object becomes a zero-size point in the canvas's top-left corner, so the
    // box's offsets count from there.
    place(GetGameObject(), 0, 0, 0, 0);
    auto* box = Engine::GameObject::Create("TelemetryBox", GetGameObject());
    place(box, Box.X, Box.Y, Box.Width, Box.Height);
    auto* background = box->AddComponent<Engine::Image>();
    background->Color = Engine::Color(0.05f, 0.06f, 0.08f, 0.75f);
    background->RaycastTarget = false; // a diagnostic: never in the way of the controls
    float y = Padding;
    for (std::size_t i = 0; i < LineCount; ++i) {
        // Rows 0 to 5 are the live values and row 6 is the first row of marks. The line tops run
        // 8, 30, 52 up to 118, then 146 and 168, where the step of 28 is LineHeight plus
        // MarksSpacing. A live line added to Lines would have to move this index too.
        if (i == 6) y += MarksSpacing;
        auto* line = Engine::GameObject::Create("Line" + std::to_string(i + 1), box);
        place(line, Padding, y, Box.Width - 2 * Padding, LineHeight);
        auto* label = line->AddComponent<Engine::TextLabel>();
        label->Style.FontSize = FontSize;
        label->Style.Alignment = Engine::TextAlignment::Left;
        label->Style.Wrap = false;
        label->RaycastTarget = false;
        _labels[i] = label;
        y += LineHeight;
    }
    _box = box;
}

} // namespace DragRacing::Simulation
