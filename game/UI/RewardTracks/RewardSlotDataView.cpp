#include "game/UI/RewardTracks/RewardSlotDataView.h"

#include "engine/core/Format.h"
#include "framework/RPG/ItemEntity.h"

namespace DragRacing::UI {

void RewardSlotDataView::SetClaimLock(bool adsMarker)
{
    for (size_t i = 0; i < _claims.size(); ++i)
        if (auto* claim = _claims[i].Get()) claim->GetGameObject()->SetActive(i == 1 ? adsMarker : !adsMarker);
}

std::string RewardSlotDataView::ItemsText(const Korrin::UI::ListDataModel<ItemPtr>& items)
{
    std::string text;
    for (const auto& model : items.Items) {
        if (!model->Data) continue;
        const auto& entity = model->Data->ItemEntity();
        if (!text.empty()) text += "\n";
        text += entity ? Engine::Format(entity->AmountFormat, model->Data->Amount()) + " " + entity->Title
                       : Engine::Format("{0}", model->Data->Amount());
    }
    return text;
}

void RewardSlotDataView::SetItems(std::shared_ptr<Korrin::UI::ListDataModel<ItemPtr>> items)
{
    auto* list = _itemListPresenter.Get();
    if (!list) return;
    list->Text = items ? ItemsText(*items) : std::string();
    list->GetGameObject()->SetActive(items != nullptr);
}

void RewardSlotDataView::SetPack(std::shared_ptr<Cars::CarPackData> pack)
{
    if (auto* card = _carPackPresenter.Get()) card->Text = pack ? pack->Title : std::string();
    if (auto* parent = _carPackParent.Get()) parent->SetActive(pack != nullptr);
}

void RewardSlotDataView::SetState(RewardSystems::RewardState state)
{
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
