#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "game/UI/Shop/FeatureShopOfferContentPresenter.h"
#include "game/UI/Shop/IFeaturedPackShopOfferView.h"
#include "game/UI/Shop/ShopOfferView.h"

namespace DragRacing::UI::Shop {

// A featured card's look: one layout object per card type; the store and currency layouts hold
// one content object per offer, named after the product or offer id it shows.
class FeaturedPackShopOfferView final : public ShopOfferView, public IFeaturedPackShopOfferView {
public:
    void ShowType(FeaturedPackType type) override;
    void SetIAP(const std::string& productId, const Items& items, const std::string& priceText) override;
    void SetCurrency(const std::string& offerId, const Items& items, const Prices& price) override;
    void SetPack(const std::shared_ptr<Cars::CarPackData>& pack, const Prices& price) override;

    // Set by the scene builder; each may be empty.
    std::vector<Engine::Ref<Engine::GameObject>> _packTypes; // by FeaturedPackType
    std::vector<Engine::Ref<FeatureShopOfferContentPresenter>> _iaps;
    std::vector<Engine::Ref<FeatureShopOfferContentPresenter>> _currencies;
    Engine::Ref<FeatureShopOfferContentPresenter> _pack;
    Engine::Ref<FeatureShopOfferContentPresenter> _car;
    Engine::Ref<Engine::Button> _buyButton;

protected:
    void Initialize() override;
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    FeaturedPackType _type = FeaturedPackType::Currency;
    Engine::ScopedSubscription _click;
};

} // namespace DragRacing::UI::Shop
