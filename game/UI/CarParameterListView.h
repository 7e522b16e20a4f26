/*
 * A list view for car parameters whose cloning adds this same type and leaves the list's own state
 * to CopyListViewTo.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "framework/UI/ListView.h"
#include "game/Cars/CarParameter.h"

namespace DragRacing::UI {

class CarParameterListView : public Korrin::UI::ListView<Cars::CarParameter> {
protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<CarParameterListView>();
        CopyListViewTo(*copy);
        return copy;
    }
};

} // namespace DragRacing::UI
