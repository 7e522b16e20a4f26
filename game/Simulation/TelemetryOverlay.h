#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/TextLabel.h"
#include "game/Simulation/TelemetryFrame.h"
#include "game/Simulation/TelemetryMarkers.h"

namespace DragRacing::Simulation {

// Debug overlay for tuning the physics: the latest telemetry frame and the distance marks, one
// label a line in a box at the top left of the canvas it sits on. The box shows once telemetry
// arrives, so a race without it shows nothing.
class TelemetryOverlay final : public Engine::Component {
public:
    struct Area {
        float X, Y, Width, Height;
    };
    static constexpr Area Box{8, 8, 420, 300};
    static constexpr float MarksSpacing = 6; // pixels between the live values and the marks
    static constexpr std::size_t LineCount = 8;
    static constexpr float Padding = 8;
    static constexpr float LineHeight = 22;
    static constexpr float FontSize = 16;

    // The labels top to bottom: six live lines, then the two lines of marks; a mark not yet
    // reached reads "NaN".
    static std::array<std::string, LineCount> Lines(const TelemetryFrame& frame, const TelemetryMarkers& markers);

    const TelemetryFrame& Last() const { return _last; }
    const TelemetryMarkers& Markers() const { return _markers; }
    // The box and its labels; none before the first telemetry.
    Engine::GameObject* BoxObject() const { return _box.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame(const TelemetryFrame& frame, const TelemetryMarkers& markers);
    void OnSessionEnd(const TelemetryMarkers& markers);
    // The engine's GUI pass.
    void OnGui();
    void BuildBox();

    TelemetryFrame _last;
    TelemetryMarkers _markers;
    Engine::SubscriptionSet _subscriptions;
    bool _changed = false;
    Engine::Ref<Engine::GameObject> _box;
    std::array<Engine::Ref<Engine::TextLabel>, LineCount> _labels;
};

} // namespace DragRacing::Simulation
