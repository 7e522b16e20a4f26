#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/RPG/UI/ItemListPresenter.h"
#include "game/UI/RewardTracks/IRewardSlotDataView.h"
#include "game/UI/Shop/CarPackPresenter.h"

namespace DragRacing::UI {

// One reward slot: the first pack as a card, or else the items as a list; one state object per
// reward state (by value); claim controls, entry 1 being the one that plays an advertisement.
class RewardSlotDataView : public Korrin::Architecture::MVP::View, public IRewardSlotDataView {
public:
    void SetClaimLock(bool adsMarker) override;
    void SetItems(std::shared_ptr<Korrin::UI::ListDataModel<ItemPtr>> items) override;
    void SetPack(std::shared_ptr<Cars::CarPackData> pack) override;
    void SetState(RewardSystems::RewardState state) override;
    Engine::Event<>& OnClaimClicked() override { return _onClaimClicked; }

    // Set by the scene builder; each may be empty.
    Engine::Ref<Korrin::RPG::UI::ItemListPresenter> _itemListPresenter;
    Engine::Ref<Engine::GameObject> _carPackParent; // shown with the pack card
    Engine::Ref<Shop::CarPackPresenter> _carPackPresenter;
    std::vector<Engine::Ref<Engine::GameObject>> _states;
    std::vector<Engine::Ref<Engine::Button>> _claims;

protected:
    void Initialize() override;
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    Engine::Event<> _onClaimClicked;
    Engine::SubscriptionSet _clicks;
};

} // namespace DragRacing::UI
