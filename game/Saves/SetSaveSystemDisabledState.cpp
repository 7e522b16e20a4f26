/*
 * Hands the Disabled flag to the global save system, then completes within the same call.
 */
#include "game/Saves/SetSaveSystemDisabledState.h"

#include "framework/Saves/SaveSystem.h"

namespace DragRacing::Saves {

void SetSaveSystemDisabledState::Activate()
{
    BaseTask::Activate();
    Korrin::Saves::SaveSystem::SetDisabled(Disabled);
    Done(true);
}

} // namespace DragRacing::Saves
