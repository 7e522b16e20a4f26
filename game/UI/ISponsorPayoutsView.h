/*
 * Shows the payout progress and the reward item. Both counters and the marker travel in one call,
 * so they change together.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "framework/Architecture/MVP/IView.h"
#include "framework/RPG/Item.h"

namespace DragRacing::UI {

class ISponsorPayoutsView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetCounters(std::int32_t current, std::int32_t max, bool markerVisible) = 0;
    virtual void SetReward(std::shared_ptr<Korrin::RPG::Items::Item> item) = 0;
};

} // namespace DragRacing::UI
