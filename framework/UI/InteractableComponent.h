#pragma once

#include "engine/core/Component.h"
#include "framework/UI/IInteractable.h"

namespace Korrin::UI {

// A component that a window's interactable group switches on and off (starts off).
class InteractableComponent : public Engine::Component, public IInteractable {
public:
    bool Interactable = false;

    void SetInteractable(bool interactable) override { Interactable = interactable; }
};

} // namespace Korrin::UI
