/*
 * Shows one price and keeps its missing mark in step with the inventory. SetData stores the price,
 * sets the mark at once and asks the item factory for a display item, which the callback hands to
 * the view. Initialize must come first, as it fetches the factory and the inventory; later amount
 * changes repaint only the mark.
 */
#include "game/UI/Shop/PricePresenter.h"

#include "framework/Architecture/AppServiceLocator.h"

namespace DragRacing::UI::Shop {

using Korrin::Architecture::ServiceLocatorScope;

void PricePresenter::Initialize()
{
    PresenterOf::Initialize();
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    _itemFactory = locator.Get<Korrin::RPG::Items::IItemFactory>(ServiceLocatorScope::Application);
    auto actor = locator.Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
    _accountActor = actor.get();
    _inventoryComponent = actor ? actor->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>() : nullptr;
    if (auto* inventory = _inventoryComponent.Get())
        _amountChanged = inventory->OnItemAmountChanged.SubscribeScoped(
            [this](const std::shared_ptr<Korrin::RPG::Items::Item>& item, float, float to) {
                if (!_priceData || !item || item->ItemEntity() != _priceData->ItemEntity) return;
                // At a price of 500, a change to 499 marks it missing and a change to 500 clears
                // the mark.
                if (auto* view = View()) view->SetMissingAmountState(to < static_cast<float>(_priceData->Amount));
            });
}

void PricePresenter::Deinitialize()
{
    _amountChanged.Reset();
    _itemFactory.reset();
    PresenterOf::Deinitialize();
}

bool PricePresenter::IsMissing() const
{
    auto* inventory = _inventoryComponent.Get();
    // Without an inventory the held amount is 0, so a positive price counts as missing.
    const float held = inventory && _priceData ? inventory->GetAmount(_priceData->ItemEntity.get()) : 0;
    return _priceData && held < static_cast<float>(_priceData->Amount);
}

void PricePresenter::SetData(const Korrin::RPG::Items::PriceData& price)
{
    _priceData = price;
    if (auto* view = View()) view->SetMissingAmountState(IsMissing());
    if (!_itemFactory || !price.ItemEntity) return;
    // If two prices are requested as 1 and 2 and the first item arrives last, 1 no longer equals 2
    // and that item is dropped.
    const int generation = ++*_generation;
    // The callback may outlive the presenter, so it holds no owning or bare pointer to it.
    std::weak_ptr<int> alive = _generation;
    Engine::Ref<PricePresenter> self(this);
    _itemFactory->CreateItem(price.ItemEntity, nullptr, 1, static_cast<float>(price.Amount),
                             [self, alive, generation](std::shared_ptr<Korrin::RPG::Items::Item> item) {
                                 auto current = alive.lock();
                                 auto* presenter = self.Get();
                                 if (!current || *current != generation || !presenter || !item) return;
                                 if (auto* view = presenter->View()) view->SetItem(std::move(item));
                             });
}

Engine::Component* PricePresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<PricePresenter>();
    CopyPresenterTo(*copy);
    return copy;
}

} // namespace DragRacing::UI::Shop
