#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// An on-screen control button: holds its named input action pressed while at least one pointer
// holds the button, so a finger can keep the throttle down while another taps shift. Lifting
// the last pointer, switching the button off or making it non-interactable releases the action.
// It takes no selection, so a touch leaves keyboard navigation where it was.
class InputActionButton final : public Selectable {
public:
    InputActionButton() { Navigation.NavigationMode = Navigation::Mode::None; }

    std::string ActionName;               // one of InputActions' names
    std::shared_ptr<InputAction> Action;  // none: ActionName in the current runtime's actions

    bool IsHeld() const { return !_pointers.empty(); }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void OnDisable() override;
    void OnUpdate() override;
    Component* CloneTo(GameObject& clone) const override;

private:
    void ReleaseAll();

    std::vector<int> _pointers;
    std::shared_ptr<InputAction> _pressed; // released even when Action or ActionName change meanwhile
};

} // namespace Engine
