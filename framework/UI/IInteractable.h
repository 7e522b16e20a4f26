/*
 * Common switch for turning a control on or off; InteractableComponent implements it.
 */
#pragma once

namespace Korrin::UI {

class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual void SetInteractable(bool interactable) = 0;
};

} // namespace Korrin::UI
