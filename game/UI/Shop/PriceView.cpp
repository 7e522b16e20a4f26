/*
 * Draws a price by passing the item to a nested item presenter and recolouring an image by whether
 * the amount is missing. Parts that are not set are skipped.
 */
#include "game/UI/Shop/PriceView.h"

namespace DragRacing::UI::Shop {

void PriceView::SetItem(std::shared_ptr<Korrin::RPG::Items::Item> item)
{
    if (auto* presenter = _itemPresenter.Get()) presenter->SetItem(std::move(item));
}

void PriceView::SetMissingAmountState(bool missing)
{
    if (auto* fill = _amountStateColorFill.Get()) fill->Color = missing ? _missing : _normal;
}

Engine::Component* PriceView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<PriceView>();
    CopyViewTo(*copy);
    copy->_itemPresenter = _itemPresenter;
    copy->_amountStateColorFill = _amountStateColorFill;
    copy->_normal = _normal;
    copy->_missing = _missing;
    return copy;
}

void PriceView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    // The copied references still point at the source's parts; mapping them makes the clone
    // recolour its own image.
    _itemPresenter = map.Map(_itemPresenter);
    _amountStateColorFill = map.Map(_amountStateColorFill);
}

} // namespace DragRacing::UI::Shop
