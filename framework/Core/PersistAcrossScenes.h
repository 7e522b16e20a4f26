#pragma once

#include "engine/core/Component.h"

namespace Korrin::Core {

// Keeps its (root) object alive across scene loads.
class PersistAcrossScenes : public Engine::Component {
protected:
    void OnWake() override;
};

} // namespace Korrin::Core
