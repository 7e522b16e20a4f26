#pragma once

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
};

} // namespace DragRacing::UI
