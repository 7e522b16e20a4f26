/*
 * Asks the music player for a null clip with an empty handle, which fades the music instead of
 * cutting it as MusicPlayer::Stop does.
 */
#include "framework/Audio/StopMusic.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Audio/MusicPlayer.h"

namespace Korrin::Audio {

void StopMusic::Activate()
{
    BaseTask::Activate();
    if (auto player = Architecture::AppServiceLocator::Instance().Get<MusicPlayer>(Architecture::ServiceLocatorScope::Application))
        player->Play(nullptr, MusicPlayer::ClipHandle());
    Done(true);
}

} // namespace Korrin::Audio
