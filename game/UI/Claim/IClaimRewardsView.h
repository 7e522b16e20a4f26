#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/RPG/Item.h"
#include "framework/UI/ListDataModel.h"

namespace DragRacing::UI::Claim {

// What the item rewards claim window's presenter needs of its view (header-only, see
// IClaimPackView).
class IClaimRewardsView {
public:
    using ItemPtr = std::shared_ptr<Korrin::RPG::Items::Item>;

    virtual ~IClaimRewardsView() = default;

    virtual void SetRewards(std::shared_ptr<Korrin::UI::ListDataModel<ItemPtr>> rewards) = 0;
    // The confirm button.
    virtual Engine::Event<>& OnConfirmClicked() = 0;
};

} // namespace DragRacing::UI::Claim
