/*
 * A ride-height entry's view that sets nothing itself and only supports cloning; with no fields of
 * its own, it copies just the base's state.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/ISuspensionHeightView.h"

namespace DragRacing::UI {

class SuspensionHeightView : public Korrin::Architecture::MVP::View, public ISuspensionHeightView {
protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<SuspensionHeightView>();
        CopyViewTo(*copy);
        return copy;
    }
};

} // namespace DragRacing::UI
