#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Cars/CarsShopService.h"
#include "game/UI/Shop/ICarShopOfferView.h"
#include "game/UI/Shop/IShopOfferPresenter.h"

namespace DragRacing::UI::Shop {

// The car offer card: a pack with its prices (one buy control each), its expansion packs, its
// state for the player and, for a car, the car's parameters. Its state follows the account's tags.
class CarShopOfferPresenter : public Korrin::Architecture::MVP::PresenterOf<ICarShopOfferView>, public IShopOfferPresenter {
public:
    static constexpr const char* BuyEventName = "CarShopOfferBuy";

    void SetData(const Services::CarShopOffer& offer) override;
    void Buy(std::int32_t priceIndex);
    void OpenPacks();
    const std::optional<Services::CarShopOffer>& Offer() const { return _offer; }

    // Set by the scene builder.
    bool _ignorePrice = false; // buying through this card pays nothing

protected:
    void Initialize() override;
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    void ShowState();

    std::optional<Services::CarShopOffer> _offer;
    std::shared_ptr<Cars::CarsShopService> _carShopService;
    Engine::ScopedSubscription _tagChanged;
    Engine::ScopedSubscription _buyClicked;
    Engine::ScopedSubscription _openPacksClicked;
};

} // namespace DragRacing::UI::Shop
