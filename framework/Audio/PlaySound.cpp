/*
 * Triggers one sound on a player found through the service locator. The player is looked up on the
 * first play and kept in a Ref; when that Ref is empty, the next play looks again.
 */
#include "framework/Audio/PlaySound.h"

#include "engine/core/GameObject.h"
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

Engine::Component* PlaySound::CloneTo(Engine::GameObject& clone) const
{
    // The cached player isn't copied, so the clone does its own lookup.
    auto* copy = clone.AddComponent<PlaySound>();
    copy->_serviceLocatorScope = _serviceLocatorScope;
    copy->_serviceLocatorId = _serviceLocatorId;
    copy->_soundIdentifier = _soundIdentifier;
    return copy;
}

} // namespace Korrin::Audio
