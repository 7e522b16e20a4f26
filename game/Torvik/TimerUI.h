#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"

namespace DragRacing {

class CarSimulation;

// The race clock: the car's time with a flicker of +-5 ms in its last digit, frozen while the
// game is paused.
class TimerUI final : public Engine::Component {
public:
    Engine::Ref<CarSimulation> sim;
    Engine::Ref<Engine::TextLabel> timerText;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace DragRacing
