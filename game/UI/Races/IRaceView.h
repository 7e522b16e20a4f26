/*
 * Defines the separate calls that fill a race card. It doesn't build on IView, so it declares its
 * own virtual destructor.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/RPG/Item.h"
#include "framework/UI/ListDataModel.h"
#include "game/Cars/CarData.h"
#include "game/Races/OpponentAIData.h"
#include "game/Users/RaceLength.h"

namespace DragRacing::UI {

// A race card: title, costs, race length, opponent with its difficulty, rewards.
class IRaceView {
public:
    virtual ~IRaceView() = default;
    virtual void SetTitle(const std::string& text) = 0;
    // The car is shared, but ai is a plain pointer that passes no ownership: a view that keeps it
    // relies on the caller to keep it alive.
    virtual void SetOpponent(const std::shared_ptr<Cars::CarData>& car, const OpponentAIData* ai) = 0;
    virtual void SetFuelConsumption(std::int32_t fuel) = 0;
    virtual void SetOnlineTicketConsumption(std::int32_t tickets) = 0;
    virtual void SetRewards(std::shared_ptr<Korrin::UI::ListDataModel<std::shared_ptr<Korrin::RPG::Items::Item>>> rewards) = 0;
    virtual void SetLength(Users::RaceLength length) = 0;
    virtual void SetShowDifficulty(bool show) = 0;
};

} // namespace DragRacing::UI
