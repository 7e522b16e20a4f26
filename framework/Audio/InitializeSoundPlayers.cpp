/*
 * Puts the sound players found at start-up into the locator, where PlaySound looks them up by
 * scope and id.
 */
#include "framework/Audio/InitializeSoundPlayers.h"

#include "engine/core/Runtime.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Audio/SoundPlayer.h"

namespace Korrin::Audio {

void InitializeSoundPlayers::Activate()
{
    BaseTask::Activate();
    auto& locator = Architecture::AppServiceLocator::Instance();
    // When two players share a scope and id, the first one found keeps the slot.
    for (SoundPlayer* player : Engine::Runtime::Current().FindObjectsOfType<SoundPlayer>())
        if (!locator.Get<SoundPlayer>(player->ServiceLocatorScope, player->ServiceLocatorId))
            locator.Register<SoundPlayer>(player, player->ServiceLocatorScope, player->ServiceLocatorId);
    Done(true);
}

} // namespace Korrin::Audio
