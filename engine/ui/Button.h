#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// Raises OnClick when clicked or submitted while interactable.
class Button final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<> OnClick;

    // Clicks it from code (an input action, a test), when active and interactable.
    void Press();

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override;

protected:
    Component* CloneTo(GameObject& clone) const override;
};

} // namespace Engine
