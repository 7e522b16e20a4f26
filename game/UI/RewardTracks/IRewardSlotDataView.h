#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/Architecture/MVP/IView.h"
#include "framework/RPG/Item.h"
#include "framework/UI/ListDataModel.h"
#include "game/Cars/CarPackData.h"
#include "game/RewardSystems/RewardState.h"

namespace DragRacing::UI {

class IRewardSlotDataView : public virtual Korrin::Architecture::MVP::IView {
public:
    using ItemPtr = std::shared_ptr<Korrin::RPG::Items::Item>;

    // On: the claim plays an advertisement first.
    virtual void SetClaimLock(bool adsMarker) = 0;
    // None hides the item list.
    virtual void SetItems(std::shared_ptr<Korrin::UI::ListDataModel<ItemPtr>> items) = 0;
    // None hides the pack card.
    virtual void SetPack(std::shared_ptr<Cars::CarPackData> pack) = 0;
    virtual void SetState(RewardSystems::RewardState state) = 0;
    // Any of the slot's claim controls was pressed.
    virtual Engine::Event<>& OnClaimClicked() = 0;
};

} // namespace DragRacing::UI
