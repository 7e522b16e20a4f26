/*
 * Turns one slot's data into view calls and passes the view's claim clicks on as its own event.
 * SetData has to come before SetState, because the advertisement marker is worked out from the
 * lock of the stored slot. The slot is borrowed, so it must stay alive while it is set here.
 */
#include "game/UI/RewardTracks/RewardSlotDataPresenter.h"

#include <vector>

namespace DragRacing::UI {

using RewardSystems::RewardLockType;

void RewardSlotDataPresenter::SetData(const RewardSystems::RewardSlotData* slot)
{
    _data = slot;
    auto* view = View();
    if (!view) return;
    // Both are cleared first, so a widget given a null or empty slot keeps nothing from its
    // previous one.
    view->SetPack(nullptr);
    view->SetItems(nullptr);
    if (!slot) return;
    // A pack wins over items: with two packs and three items, only the first pack shows.
    if (!slot->Packs.empty()) {
        view->SetPack(slot->Packs.front());
        return;
    }
    if (slot->Items.empty()) return;
    std::vector<IRewardSlotDataView::ItemPtr> items;
    for (const auto& item : slot->Items)
        items.push_back(std::make_shared<Korrin::RPG::Items::Item>(item.ItemEntity, item.Rarity, item.Level, item.Amount));
    view->SetItems(std::make_shared<Korrin::UI::ListDataModel<IRewardSlotDataView::ItemPtr>>(std::move(items)));
}

void RewardSlotDataPresenter::SetState(RewardSystems::RewardState state, bool locksWaived)
{
    auto* view = View();
    if (!view) return;
    view->SetState(state);
    // An Ads slot gets the marker only while locks are kept; a null slot never gets it.
    view->SetClaimLock(_data && _data->Lock == RewardLockType::Ads && !locksWaived);
}

void RewardSlotDataPresenter::Initialize()
{
    PresenterOf::Initialize();
    if (auto* view = View()) _claim = view->OnClaimClicked().SubscribeScoped([this] { OnClaimClicked.Raise(); });
}

void RewardSlotDataPresenter::Deinitialize()
{
    _claim.Reset();
    PresenterOf::Deinitialize();
}

Engine::Component* RewardSlotDataPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<RewardSlotDataPresenter>();
    CopyPresenterTo(*copy);
    return copy;
}

} // namespace DragRacing::UI
