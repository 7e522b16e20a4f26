#pragma once

#include "engine/core/Component.h"

namespace DragRacing::UI {

// Bound to a settings button: the settings window over the focused one.
class OpenSettingsWindow final : public Engine::Component {
public:
    void Open();
};

} // namespace DragRacing::UI
