#pragma once

#include <memory>
#include <vector>

#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/ScopedServiceLocator.h"
#include "framework/UI/WindowPresenter.h"
#include "game/UI/RewardTracks/IRewardTrackView.h"
#include "game/UI/RewardTracks/RewardTrackProgress.h"

namespace DragRacing::UI {

// A reward track in its own window: the track from the application scope, its tier list kept for
// the window's life, the bar following its points, and each showing scrolled to the first tier
// with something to claim (or, with nothing to claim, to the tier in progress).
template <class TView, class TTrack>
class RewardTrackWindowPresenter : public Korrin::UI::WindowPresenter<TView> {
    using Base = Korrin::UI::WindowPresenter<TView>;

public:
    TTrack* Track() const { return _track.get(); }
    const std::shared_ptr<IRewardTrackView::TierList>& TierRewardsDataModel() const { return _tierRewardsDataModel; }

    void UpdateProgress()
    {
        auto* view = this->View();
        if (!view || !_track) return;
        float current = 0, max = 0;
        RewardTrackProgress(*_track, current, max);
        view->SetProgress(current, max);
        auto* tier = _track->TierInProgress();
        view->SetCurrentTierProgression(tier ? std::optional(tier->Progression) : std::nullopt);
    }
    void InitializeTiers()
    {
        std::vector<RewardSystems::RewardSystemTier*> tiers;
        if (_track)
            for (const auto& tier : _track->Tiers()) tiers.push_back(tier.get());
        _tierRewardsDataModel = std::make_shared<IRewardTrackView::TierList>(std::move(tiers));
        if (auto* view = this->View()) view->SetTiers(_tierRewardsDataModel);
    }

protected:
    void Initialize() override
    {
        Base::Initialize();
        _track = this->ServiceLocator()->template Get<TTrack>(Korrin::Architecture::ServiceLocatorScope::Application);
        if (_track) _pointsChanged = _track->OnPointsChanged.SubscribeScoped([this] { UpdateProgress(); });
        InitializeTiers();
        UpdateProgress();
    }
    void Deinitialize() override
    {
        _pointsChanged.Reset();
        Base::Deinitialize();
    }
    void ViewShowed() override
    {
        Base::ViewShowed();
        auto* view = this->View();
        if (!view || !_track) return;
        if (!_track->AnyClaim()) {
            view->ScrollToTier(_track->TierInProgress());
            return;
        }
        for (const auto& tier : _track->Tiers())
            if (tier->AnyClaim()) {
                view->ScrollToTier(tier.get());
                return;
            }
    }

private:
    std::shared_ptr<TTrack> _track;
    std::shared_ptr<IRewardTrackView::TierList> _tierRewardsDataModel;
    Engine::ScopedSubscription _pointsChanged;
};

} // namespace DragRacing::UI
