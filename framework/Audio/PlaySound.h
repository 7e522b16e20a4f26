#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/ServiceLocatorScope.h"
#include "framework/Audio/SoundIdentifier.h"

namespace Korrin::Audio {

class SoundPlayer;

// Plays one sound through the sound player registered under its scope and id; bound to a
// button's click or another scene event.
class PlaySound final : public Engine::Component {
public:
    void Play();

    // Set by the scene builder.
    Architecture::ServiceLocatorScope _serviceLocatorScope = Architecture::ServiceLocatorScope::Scene;
    std::string _serviceLocatorId;
    std::shared_ptr<SoundIdentifier> _soundIdentifier;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    Engine::Ref<SoundPlayer> _uiSoundController;
};

} // namespace Korrin::Audio
