#pragma once

#include "engine/core/Ref.h"
#include "framework/UI/ListItemPresenterOf.h"
#include "game/RewardSystems/RewardSystemTier.h"
#include "game/UI/RewardTracks/RewardSystemTierPresenter.h"

namespace DragRacing::UI {

// A row of the tier list: hands its tier to the tier row, then initialises the row.
class RewardSystemTierListItemPresenter : public Korrin::UI::ListItemPresenterOf<RewardSystems::RewardSystemTier*> {
public:
    // Set by the scene builder.
    Engine::Ref<RewardSystemTierPresenter> _presenter;

protected:
    void ApplyDataModel(Korrin::UI::ListItemDataModel<RewardSystems::RewardSystemTier*>* dataModel) override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace DragRacing::UI
