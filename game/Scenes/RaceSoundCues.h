#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"

namespace DragRacing {
class CarSimulation;
class DragRaceGameSession;
} // namespace DragRacing

namespace DragRacing::Scenes {

// The race's sound effects: the countdown's beeps and its GO, the player's wheelspin, and the
// win or lose sting, through the scene's sound player (the shift feedback sounds the up-shifts,
// the car's nitro sound its nitro).
class RaceSoundCues final : public Engine::Component {
public:
    // Set by the scene builder.
    Engine::Ref<DragRaceGameSession> Session;
    Engine::Ref<CarSimulation> PlayerCar;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Play(const char* what);

    Engine::ScopedSubscription _finished;
    int _lastNumber = -1;
    bool _spinning = false;
};

} // namespace DragRacing::Scenes
