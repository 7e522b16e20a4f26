#pragma once

#include "engine/core/GameObject.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/UI/ICarTierView.h"

namespace DragRacing::UI {

// The tier badge widget.
class CarTierPresenter : public Korrin::Architecture::MVP::PresenterOf<ICarTierView> {
public:
    void SetCarTier(Cars::CarTier tier)
    {
        if (ICarTierView* view = View()) view->SetCarTier(tier);
    }

protected:
    // Cards in lists are clones of one template, each with its badge.
    Engine::Component* CloneTo(Engine::GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<CarTierPresenter>();
        CopyPresenterTo(*copy);
        return copy;
    }
};

} // namespace DragRacing::UI
