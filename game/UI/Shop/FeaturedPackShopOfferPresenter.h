#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/UI/WindowManager.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Cars/CarsShopService.h"
#include "game/Cars/FeaturedShopOfferData.h"
#include "game/Services/FeaturedShopOfferProvider.h"
#include "game/UI/Shop/IFeaturedPackShopOfferView.h"
#include "game/UI/Shop/ShopOfferPresenter.h"

namespace DragRacing::UI::Shop {

// A featured offer card: a currency bundle, a pack or a car. A currency offer is bought on the
// card (every listed price taken, then its items and packs through the claim windows); a pack
// offer opens the pack's detail window.
class FeaturedPackShopOfferPresenter final : public ShopOfferPresenter<IFeaturedPackShopOfferView> {
public:
    using Items = IFeaturedPackShopOfferView::Items;

    void SetData(const Services::CarShopOffer& offer) override;
    // The card's button. Pays once: a press while this card's purchase is under way does nothing.
    void Buy();
    bool IsBuying() const { return _buying; }

protected:
    void Initialize() override;
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    std::shared_ptr<const Services::FeaturedShopOfferData> SourceOffer() const;
    Items ClaimItems(const Services::FeaturedShopOfferData* source) const;
    std::vector<Cars::CarsShopService::PackPtr> ClaimPacks(const Services::FeaturedShopOfferData* source) const;
    // Every payload id resolves, so nothing is taken for a grant that could not be made.
    bool PayloadResolves(const Services::FeaturedShopOfferData& source) const;
    Cars::CarsShopService::PackPtr DisplayPack() const;
    Cars::CarPackData::PriceList ShownPrice() const;
    void ClaimPayload(std::uint64_t paymentId);

    Engine::Ref<Korrin::UI::WindowManager> _windowManager;
    std::shared_ptr<Cars::CarsShopService> _shopService;
    std::shared_ptr<Services::FeaturedShopOfferProvider> _offerProvider;
    Engine::Ref<Korrin::RPG::Items::InventoryComponent> _accountInventory;
    std::optional<Services::CarShopOffer> _offer;
    std::shared_ptr<const Services::FeaturedShopOfferData> _sourceOffer;
    std::shared_ptr<Analytics::AnalyticsService> _analyticsService;
    bool _buying = false;
    Engine::ScopedSubscription _buyClicked;
};

} // namespace DragRacing::UI::Shop
