#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/RewardTracks/IRewardTrackView.h"
#include "game/UI/RewardTracks/RewardSystemTierListPresenter.h"
#include "game/UI/RewardTracks/RewardSystemTierProgressionPresenter.h"

namespace DragRacing::UI {

// The parts of a reward track screen; a missing one is skipped. A screen without a tier in
// progress keeps its progression widget as it was.
class RewardTrackView : public Korrin::Architecture::MVP::View, public virtual IRewardTrackView {
public:
    void SetCurrentTierProgression(std::optional<RewardSystems::RewardSystemTierProgression> progression) override;
    void SetProgress(float current, float max) override;
    void SetTiers(std::shared_ptr<TierList> tiers) override;
    void ScrollToTier(RewardSystems::RewardSystemTier* tier) override;
    void SetAnyClaim(bool anyClaim) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::Slider> _progress;
    Engine::Ref<RewardSystemTierListPresenter> _tierListPresenter;
    Engine::Ref<RewardSystemTierProgressionPresenter> _currentTierProgressionPresenter;
    Engine::Ref<Engine::GameObject> _anyClaim;
};

} // namespace DragRacing::UI
