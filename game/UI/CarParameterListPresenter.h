#pragma once

#include "engine/core/GameObject.h"
#include "framework/UI/ListPresenter.h"
#include "game/Cars/CarParameter.h"

namespace DragRacing::UI {

class CarParameterListPresenter : public Korrin::UI::ListPresenter<Cars::CarParameter> {
protected:
    // A car offer card is a list row template: its parameter list is copied with it.
    Engine::Component* CloneTo(Engine::GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<CarParameterListPresenter>();
        CopyListPresenterTo(*copy);
        return copy;
    }
};

} // namespace DragRacing::UI
