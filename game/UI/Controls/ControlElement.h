#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/UI/Controls/IControlIdProvider.h"

namespace DragRacing::UI {

// A control laid out by the binder under the id set on it.
class ControlElement final : public Engine::Component, public IControlIdProvider {
public:
    std::string ControlId() const override { return controlId; }

    // Set by the scene builder.
    std::string controlId;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
};

} // namespace DragRacing::UI
