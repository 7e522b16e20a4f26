/*
 * Keeps the last progression it was given and passes it to the view as a tier number and points.
 */
#pragma once

#include <optional>

#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/RewardSystems/RewardSystemTierProgression.h"
#include "game/UI/RewardTracks/IRewardSystemTierProgressionView.h"

namespace DragRacing::UI {

// The progression of the tier in progress under a track's bar.
class RewardSystemTierProgressionPresenter : public Korrin::Architecture::MVP::PresenterOf<IRewardSystemTierProgressionView> {
public:
    void SetData(std::optional<RewardSystems::RewardSystemTierProgression> progression);
    // Refers to the stored value itself, so it changes with the next SetData; it is empty before
    // the first.
    const std::optional<RewardSystems::RewardSystemTierProgression>& Data() const { return _data; }

private:
    std::optional<RewardSystems::RewardSystemTierProgression> _data;
};

} // namespace DragRacing::UI
