#include "framework/Audio/PlaySound.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Audio/SoundPlayer.h"

namespace Korrin::Audio {

void PlaySound::Play()
{
    if (!_uiSoundController) {
        auto found = Architecture::AppServiceLocator::Instance().Get<SoundPlayer>(_serviceLocatorScope, _serviceLocatorId);
        _uiSoundController = found.get();
    }
    if (auto* player = _uiSoundController.Get()) player->Play(_soundIdentifier);
}

} // namespace Korrin::Audio
