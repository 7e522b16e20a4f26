/*
 * Shows one of several card layouts and fills the content object that belongs to the offer.
 * ShowType has to come first: it switches the layout objects and records the type that SetPack
 * later reads. Store and currency content is found by comparing object names with the id, so
 * renaming a scene object cuts it off from its offer. Button clicks are passed on through
 * OnBuyClicked, and the view itself buys nothing.
 */
#include "game/UI/Shop/FeaturedPackShopOfferView.h"

#include "engine/core/Log.h"

namespace DragRacing::UI::Shop {

namespace {

using Contents = std::vector<Engine::Ref<FeatureShopOfferContentPresenter>>;

// Shows the entries named after the id; false when none is.
template <class Fill>
bool ShowNamed(const Contents& contents, const std::string& id, Fill fill)
{
    bool matched = false;
    for (const auto& entry : contents) {
        auto* content = entry.Get();
        if (!content) continue;
        // The loop goes on after a match so that the other entries get hidden: with objects a, b
        // and c and the id b, b is shown and filled while a and c are switched off. Entries
        // sharing a name are all shown.
        const bool match = content->GetGameObject()->Name() == id;
        content->GetGameObject()->SetActive(match);
        if (!match) continue;
        matched = true;
        fill(*content);
    }
    return matched;
}

void Remap(Contents& contents, const Engine::CloneMap& map)
{
    for (auto& entry : contents) entry = map.Map(entry);
}

} // namespace

void FeaturedPackShopOfferView::Initialize()
{
    ShopOfferView::Initialize();
    if (auto* button = _buyButton.Get()) _click = button->OnClick.SubscribeScoped([this] { OnBuyClicked.Raise(); });
}

void FeaturedPackShopOfferView::Deinitialize()
{
    // The button is disconnected before the base class is torn down, so no click is passed on
    // after that.
    _click = {};
    ShopOfferView::Deinitialize();
}

void FeaturedPackShopOfferView::ShowType(FeaturedPackType type)
{
    _type = type;
    // The enum value is the index: Car is 2, so the third layout is shown and the others are
    // hidden. The order of _packTypes must follow the enum.
    for (size_t i = 0; i < _packTypes.size(); ++i)
        if (auto* layout = _packTypes[i].Get()) layout->SetActive(static_cast<size_t>(type) == i);
}

void FeaturedPackShopOfferView::SetCurrency(const std::string& offerId, const Items& items, const Prices& price)
{
    if (_currencies.empty()) {
        Engine::Log::Warning("[FeaturedPackShopOfferView] Missing currency content presenters.");
        return;
    }
    if (!ShowNamed(_currencies, offerId, [&](FeatureShopOfferContentPresenter& content) {
            content.SetOfferCurrencyPrice(price);
            content.SetItems(items);
        }))
        Engine::Log::Warning("[FeaturedPackShopOfferView] Missing currency content presenter for offer '" + offerId + "'.");
}

void FeaturedPackShopOfferView::SetIAP(const std::string& productId, const Items& items, const std::string& priceText)
{
    if (_iaps.empty()) {
        Engine::Log::Warning("[FeaturedPackShopOfferView] Missing IAP content presenters.");
        return;
    }
    if (!ShowNamed(_iaps, productId, [&](FeatureShopOfferContentPresenter& content) {
            content.SetOfferIapPrice(priceText);
            content.SetItems(items);
        }))
        Engine::Log::Warning("[FeaturedPackShopOfferView] Missing IAP content presenter for offer '" + productId + "'.");
}

void FeaturedPackShopOfferView::SetPack(const std::shared_ptr<Cars::CarPackData>& pack, const Prices& price)
{
    // Only the type Car leads to the car content; any other type, including the initial Currency,
    // leads to the pack content.
    auto* content = (_type == FeaturedPackType::Car ? _car : _pack).Get();
    if (content) content->SetOfferPackContent(pack, price);
}

Engine::Component* FeaturedPackShopOfferView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<FeaturedPackShopOfferView>();
    CopyViewTo(*copy);
    // These references are copied unchanged and are remapped in RemapAfterClone. The current type
    // and the click subscription stay behind, as they belong to the original card.
    copy->_packTypes = _packTypes;
    copy->_iaps = _iaps;
    copy->_currencies = _currencies;
    copy->_pack = _pack;
    copy->_car = _car;
    copy->_buyButton = _buyButton;
    return copy;
}

void FeaturedPackShopOfferView::RemapAfterClone(const Engine::CloneMap& map)
{
    ShopOfferView::RemapAfterClone(map);
    for (auto& layout : _packTypes) layout = map.Map(layout);
    Remap(_iaps, map);
    Remap(_currencies, map);
    _pack = map.Map(_pack);
    _car = map.Map(_car);
    _buyButton = map.Map(_buyButton);
}

} // namespace DragRacing::UI::Shop
