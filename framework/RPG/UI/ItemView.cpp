/*
 * Shows the parts of an item: the definition goes to a nested presenter, the rarity tints an image
 * and the amount becomes label text. SetAmountFormat only stores the format and does not redraw,
 * so it has to be called before the SetAmount that should use it.
 */
#include "framework/RPG/UI/ItemView.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Korrin::RPG::UI {

void ItemView::SetItemEntity(const std::shared_ptr<Items::ItemEntity>& itemEntity)
{
    if (auto* presenter = _itemEntityPresenter.Get()) presenter->SetItemEntity(itemEntity);
}

void ItemView::SetRarity(const std::shared_ptr<Items::ItemRarityEntity>& rarity)
{
    Engine::Image* image = _rarity.Get();
    if (!image) return;
    // Without a rarity the image keeps its last tint, but the next line disables it.
    if (rarity) image->Color = {rarity->Color[0], rarity->Color[1], rarity->Color[2], rarity->Color[3]};
    image->SetEnabled(rarity != nullptr);
}

void ItemView::SetAmountFormat(const std::string& format) { _amountFormat = format; }

void ItemView::SetAmount(float amount)
{
    if (auto* label = _amount.Get()) label->Text = FormatAmount(_amountFormat, amount);
}

std::string ItemView::FormatAmount(const std::string& format, float amount)
{
    if (!format.empty()) {
        try {
            // An invalid_argument is logged and control falls through to the common format below;
            // an exception of another type goes on to the caller.
            return Engine::Format(format, amount);
        } catch (const std::invalid_argument& e) {
            Engine::Log::Warning("[ItemView] Amount format \"" + format + "\" is not valid (" + e.what() + "); the common format is used.");
        }
    }
    // The common format turns 1234.5 into 1,234.5 and 3 into 3, as unused decimal places are left
    // out.
    return Engine::Format(CommonNumberFormat, amount);
}

// The amount format is not copied, so a clone uses the common format until SetAmountFormat is
// called on it.
Engine::Component* ItemView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<ItemView>();
    CopyViewTo(*copy);
    copy->_itemEntityPresenter = _itemEntityPresenter;
    copy->_rarity = _rarity;
    copy->_amount = _amount;
    return copy;
}

void ItemView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    _itemEntityPresenter = map.Map(_itemEntityPresenter);
    _rarity = map.Map(_rarity);
    _amount = map.Map(_amount);
}

} // namespace Korrin::RPG::UI
