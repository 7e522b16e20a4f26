#pragma once

#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Cars/SuspensionHeight.h"
#include "game/UI/ISuspensionHeightView.h"

namespace DragRacing::UI {

// A ride-height entry: its look is the scene's, so the item shows nothing of the height.
class SuspensionHeightPresenter : public Korrin::Architecture::MVP::PresenterOf<ISuspensionHeightView> {
public:
    void SetData(const SuspensionHeight&) {}

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<SuspensionHeightPresenter>();
        CopyPresenterTo(*copy);
        return copy;
    }
};

} // namespace DragRacing::UI
