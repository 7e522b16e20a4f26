#include "game/UI/MainMenu/InitializeMainMenu.h"

#include "engine/core/Time.h"
#include "game/Races/RaceSession.h"

namespace DragRacing::UI {

void InitializeMainMenu::Activate()
{
    BaseTask::Activate();
    // The low 32 bits of the local clock's ticks.
    const auto ticks = static_cast<std::uint64_t>(Engine::Time::Now().Ticks());
    Races::RaceSession::RegulationRaceSeed() = static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks));
    Done(true);
}

} // namespace DragRacing::UI
