#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Shop/CarPackPresenter.h"
#include "game/UI/Shop/IFeatureShopOfferContentView.h"
#include "game/UI/Shop/PricePresenter.h"

namespace DragRacing::UI::Shop {

// A featured card layout's look: the pack card or the first item (icon and amount), and the
// prices. Every setter skips an element that is not set.
class FeatureShopOfferContentView final : public Korrin::Architecture::MVP::View, public IFeatureShopOfferContentView {
public:
    void SetPack(const std::shared_ptr<Cars::CarPackData>& pack, const Prices& price) override;
    void SetPrice(const Prices& price) override;
    void SetSale(float) override {}
    void SetIAPPrice(const std::string& text) override;
    void SetItems(const std::vector<Korrin::RPG::Items::ItemFactoryData>& items) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<CarPackPresenter> _packPresenter;
    Engine::Ref<Engine::TextLabel> _iapPrice;
    std::vector<Engine::Ref<PricePresenter>> _pricePresenters;
    Engine::Ref<Engine::Image> _itemIcon;
    Engine::Ref<Engine::TextLabel> _itemTitle;
    Engine::Ref<Engine::TextLabel> _itemAmount;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace DragRacing::UI::Shop
