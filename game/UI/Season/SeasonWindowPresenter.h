#pragma once

#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/UI/WindowPresenter.h"
#include "game/RewardSystems/ISeasonRuntimeService.h"
#include "game/RewardSystems/Season.h"
#include "game/UI/Season/ISeasonWindowView.h"

namespace DragRacing::UI {

// The season window, opened from the main menu: the header, the season track and the quests.
class SeasonWindowPresenter : public Korrin::UI::WindowPresenter<ISeasonWindowView> {
public:
    const std::shared_ptr<RewardSystems::Season>& BoundSeason() const { return _season; }

protected:
    void Initialize() override;
    void Deinitialize() override;
    void ViewShowed() override;

private:
    void Bind(std::shared_ptr<RewardSystems::Season> season);

    std::shared_ptr<RewardSystems::ISeasonRuntimeService> _seasonRuntimeService;
    std::shared_ptr<RewardSystems::Season> _season;
    Engine::ScopedSubscription _seasonChanged;
};

} // namespace DragRacing::UI
