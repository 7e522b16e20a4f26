/*
 * Separates a car offer card from its presenter: the setters push the pack, its parameters,
 * expansion packs, state and prices to the view, and two events carry button presses back. The
 * setters return nothing, so the player's answer comes through the events.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "framework/Architecture/MVP/IView.h"
#include "game/Cars/CarPackData.h"
#include "game/Cars/CarPackState.h"
#include "game/Cars/CarParameter.h"

namespace DragRacing::UI::Shop {

class ICarShopOfferView : public virtual Korrin::Architecture::MVP::IView {
public:
    using PackPtr = std::shared_ptr<Cars::CarPackData>;

    virtual void SetPack(const PackPtr& pack) = 0;
    // None hides the parameter list.
    virtual void SetParams(const std::optional<std::vector<Cars::CarParameter>>& parameters) = 0;
    virtual void SetExpansionPacks(const std::vector<PackPtr>& packs) = 0;
    virtual void SetPackState(Cars::CarPackState state) = 0;
    // Takes an optional, so having no prices stays distinct from an empty price list.
    virtual void SetPrices(const std::optional<Cars::CarPackData::PriceList>& prices) = 0;

    Engine::Event<std::int32_t> OnBuyClicked; // the price index of the pressed buy control
    Engine::Event<> OnOpenPacksClicked;
};

} // namespace DragRacing::UI::Shop
