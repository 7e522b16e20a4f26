#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/RPG/ItemFactoryData.h"
#include "game/Cars/CarPackData.h"

namespace DragRacing::Cars {

// The windows in which the player confirms what the cars shop grants. The claim windows build
// on the shop, so the shop asks them through this and the scene builder hands them in.
class IClaimWindows {
public:
    using ItemList = std::vector<Korrin::RPG::Items::ItemFactoryData>;

    virtual ~IClaimWindows() = default;

    // Whether the scene has the window at all, free or open: without one a grant could never be
    // confirmed.
    virtual bool PackWindowInScene() const = 0;
    virtual bool RewardsWindowInScene() const = 0;
    // Shown as soon as the window is free; `confirmed` runs on the player's confirmation, and
    // the claim is dropped once `wanted` says false.
    virtual void ShowPack(std::shared_ptr<CarPackData> pack, std::function<void()> confirmed, std::function<bool()> wanted) = 0;
    virtual void ShowRewards(std::shared_ptr<const ItemList> rewards, std::function<void()> confirmed, std::function<bool()> wanted) = 0;
    // Closes the confirmed window, then calls back.
    virtual void CloseConfirmed(std::function<void()> closed) = 0;
};

} // namespace DragRacing::Cars
