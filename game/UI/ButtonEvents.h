#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace DragRacing {

// Press, release and click of a pointer on its object as three events scenes wire up.
class ButtonEvents : public Engine::Component,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler,
                     public Engine::IPointerClickHandler {
public:
    // Set by the scene builder; each may be unset.
    std::function<void()> OnPressed;
    std::function<void()> OnReleased;
    std::function<void()> OnClicked;

    void OnPointerDown(Engine::PointerEventData&) override
    {
        if (OnPressed) OnPressed();
    }
    void OnPointerUp(Engine::PointerEventData&) override
    {
        if (OnReleased) OnReleased();
    }
    void OnPointerClick(Engine::PointerEventData&) override
    {
        if (OnClicked) OnClicked();
    }
};

} // namespace DragRacing
