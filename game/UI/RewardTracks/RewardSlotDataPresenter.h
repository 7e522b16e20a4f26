#pragma once

#include "engine/core/Event.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/RewardSystems/RewardSlotData.h"
#include "game/RewardSystems/RewardState.h"
#include "game/UI/RewardTracks/IRewardSlotDataView.h"

namespace DragRacing::UI {

// The widget of one reward slot: what it gives, its state and its claim controls.
class RewardSlotDataPresenter : public Korrin::Architecture::MVP::PresenterOf<IRewardSlotDataView> {
public:
    // Shows the first pack when there is one, else the items; none leaves the widget empty.
    void SetData(const RewardSystems::RewardSlotData* slot);
    // The state's object, and the advertisement claim while the slot is locked Ads on a track
    // that doesn't waive its locks.
    void SetState(RewardSystems::RewardState state, bool locksWaived);
    const RewardSystems::RewardSlotData* Data() const { return _data; }

    Engine::Event<> OnClaimClicked;

protected:
    void Initialize() override;
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    const RewardSystems::RewardSlotData* _data = nullptr;
    Engine::ScopedSubscription _claim;
};

} // namespace DragRacing::UI
