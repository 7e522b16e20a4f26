/*
 * Draws one reward slot by switching scene objects on and off, and merges the clicks of its claim
 * buttons into one event. The click subscriptions live from Initialize to Deinitialize. Cloning
 * copies the references as they are, and RemapAfterClone then turns them to the clone's own
 * objects.
 */
#include "game/UI/RewardTracks/RewardSlotDataView.h"

namespace DragRacing::UI {

void RewardSlotDataView::SetClaimLock(bool adsMarker)
{
    // With three controls and adsMarker true, only entry 1 is active; with false, entries 0 and 2
    // are.
    for (size_t i = 0; i < _claims.size(); ++i)
        if (auto* claim = _claims[i].Get()) claim->GetGameObject()->SetActive(i == 1 ? adsMarker : !adsMarker);
}

void RewardSlotDataView::SetItems(std::shared_ptr<Korrin::UI::ListDataModel<ItemPtr>> items)
{
    auto* list = _itemListPresenter.Get();
    if (!list) return;
    // Read before the move below, after which items can no longer be tested.
    const bool shown = items != nullptr;
    list->SetItems(std::move(items));
    if (shown)
        list->ShowView();
    else
        list->HideView();
}

void RewardSlotDataView::SetPack(std::shared_ptr<Cars::CarPackData> pack)
{
    if (auto* parent = _carPackParent.Get()) parent->SetActive(pack != nullptr);
    if (auto* card = _carPackPresenter.Get(); card && pack) card->SetData(std::move(pack));
}

void RewardSlotDataView::SetState(RewardSystems::RewardState state)
{
    // The index is compared with the enum's value, so the order of _states must follow
    // RewardState. A value past the end switches them all off.
    for (size_t i = 0; i < _states.size(); ++i)
        if (auto* object = _states[i].Get()) object->SetActive(static_cast<int>(i) == static_cast<int>(state));
}

void RewardSlotDataView::Initialize()
{
    View::Initialize();
    for (auto& claim : _claims)
        if (auto* button = claim.Get()) _clicks += button->OnClick.SubscribeScoped([this] { _onClaimClicked.Raise(); });
}

void RewardSlotDataView::Deinitialize()
{
    _clicks.Clear();
    View::Deinitialize();
}

Engine::Component* RewardSlotDataView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<RewardSlotDataView>();
    CopyViewTo(*copy);
    copy->_itemListPresenter = _itemListPresenter;
    copy->_carPackParent = _carPackParent;
    copy->_carPackPresenter = _carPackPresenter;
    copy->_states = _states;
    copy->_claims = _claims;
    return copy;
}

// Without this step the clone would go on switching the source's objects.
void RewardSlotDataView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    _itemListPresenter = map.Map(_itemListPresenter);
    _carPackParent = map.Map(_carPackParent);
    _carPackPresenter = map.Map(_carPackPresenter);
    for (auto& state : _states) state = map.Map(state);
    for (auto& claim : _claims) claim = map.Map(claim);
}

} // namespace DragRacing::UI
