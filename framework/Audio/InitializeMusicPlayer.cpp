/*
 * Fills the Application slot for the music player at start-up, so that PlayMusic and StopMusic can
 * fetch it from the locator.
 */
#include "framework/Audio/InitializeMusicPlayer.h"

#include "engine/core/Runtime.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Audio/MusicPlayer.h"

namespace Korrin::Audio {

void InitializeMusicPlayer::Activate()
{
    BaseTask::Activate();
    auto& locator = Architecture::AppServiceLocator::Instance();
    if (!locator.Get<MusicPlayer>(Architecture::ServiceLocatorScope::Application))
        if (auto* player = Engine::Runtime::Current().FindObjectOfType<MusicPlayer>())
            locator.Register<MusicPlayer>(player, Architecture::ServiceLocatorScope::Application);
    // The task finishes whether or not a player was found.
    Done(true);
}

} // namespace Korrin::Audio
