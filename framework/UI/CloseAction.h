#pragma once

#include "engine/core/Component.h"
#include "framework/Core/FocusManager.h"

namespace Korrin::UI {

// The back action for close buttons and screens that close themselves.
class CloseAction : public Engine::Component {
public:
    void Perform() { Core::FocusManager::Close(); }
};

} // namespace Korrin::UI
