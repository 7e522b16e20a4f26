/*
 * Passes the featured pack from the season header to the card's view. It keeps no copy, so a pack
 * set while there is no view is dropped.
 */
#pragma once

#include <memory>

#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/UI/Season/ISeasonCarPackView.h"

namespace DragRacing::UI {

class SeasonCarPackPresenter : public Korrin::Architecture::MVP::PresenterOf<ISeasonCarPackView> {
public:
    void SetPack(std::shared_ptr<Cars::CarPackData> pack)
    {
        if (auto* view = View()) view->SetPack(std::move(pack));
    }
};

} // namespace DragRacing::UI
