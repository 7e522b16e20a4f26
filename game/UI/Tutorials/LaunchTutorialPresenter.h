#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Game/CarSimulation.h"
#include "game/Races/DragRaceGameSession.h"
#include "game/UI/Tutorials/ILaunchTutorialView.h"

namespace DragRacing::UI::Tutorials {

// Until the first campaign race is done: while staging, the hand and the dial arrow show the
// launch target, and the message tells whether the engine is in the launch's good zone.
class LaunchTutorialPresenter final : public Korrin::Architecture::MVP::PresenterOf<ILaunchTutorialView> {
public:
    // Set by the scene builder.
    Engine::Ref<DragRaceGameSession> _gameSession;
    Engine::Ref<CarSimulation> _carSimulation;
    std::vector<std::string> _messages;

protected:
    void Initialize() override;
    void Deinitialize() override;
    void OnUpdate() override;

private:
    Simulation::LaunchModel* _launchModel = nullptr;
    int _messageIndex = 0;
    Engine::ScopedSubscription _launchRpmReached;
    Engine::ScopedSubscription _raceState;
};

} // namespace DragRacing::UI::Tutorials
