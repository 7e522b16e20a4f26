/*
 * Fills the widgets of one featured card layout from the data it is given, keeping no other record
 * of that data. Cloning takes two steps. CloneTo copies the references as they are, and
 * RemapAfterClone then passes each one through the clone map, so a new widget field has to be
 * added to both.
 */
#include "game/UI/Shop/FeatureShopOfferContentView.h"

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "framework/RPG/ItemEntity.h"

namespace DragRacing::UI::Shop {

void FeatureShopOfferContentView::SetPack(const std::shared_ptr<Cars::CarPackData>& pack, const Prices& price)
{
    if (auto* card = _packPresenter.Get()) card->SetData(pack);
    SetPrice(price);
}

void FeatureShopOfferContentView::SetPrice(const Prices& price)
{
    // Price i goes to widget i: with three widgets and one price, the first is filled and shown
    // and the other two are hidden.
    for (size_t i = 0; i < _pricePresenters.size(); ++i)
        if (auto* widget = _pricePresenters[i].Get()) {
            if (i < price.size()) widget->SetData(price[i]);
            widget->GetGameObject()->SetActive(i < price.size());
        }
}

void FeatureShopOfferContentView::SetIAPPrice(const std::string& text)
{
    if (auto* label = _iapPrice.Get()) label->Text = text;
}

void FeatureShopOfferContentView::SetItems(const std::vector<Korrin::RPG::Items::ItemFactoryData>& items)
{
    // Only the first item is shown. With an empty list, or a first item without an entity, the
    // widgets are left as they were.
    if (items.empty() || !items.front().ItemEntity) return;
    const auto& item = items.front();
    if (auto* label = _itemAmount.Get()) label->Text = Engine::Format("{0:#,##0.##}", item.Amount);
    if (auto* label = _itemTitle.Get()) label->Text = item.ItemEntity->Title;
    // The sprite changes only when a thumbnail is named and loads; otherwise the current icon
    // stays.
    if (auto* icon = _itemIcon.Get())
        if (const auto& info = item.ItemEntity->InfoMetaData; info && !info->Thumbnail.empty())
            if (auto sprite = Engine::Assets::Current().LoadSprite(info->Thumbnail, 160)) icon->Sprite = sprite;
}

Engine::Component* FeatureShopOfferContentView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<FeatureShopOfferContentView>();
    CopyViewTo(*copy);
    copy->_packPresenter = _packPresenter;
    copy->_iapPrice = _iapPrice;
    copy->_pricePresenters = _pricePresenters;
    copy->_itemIcon = _itemIcon;
    copy->_itemTitle = _itemTitle;
    copy->_itemAmount = _itemAmount;
    return copy;
}

void FeatureShopOfferContentView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    _packPresenter = map.Map(_packPresenter);
    _iapPrice = map.Map(_iapPrice);
    for (auto& price : _pricePresenters) price = map.Map(price);
    _itemIcon = map.Map(_itemIcon);
    _itemTitle = map.Map(_itemTitle);
    _itemAmount = map.Map(_itemAmount);
}

} // namespace DragRacing::UI::Shop
