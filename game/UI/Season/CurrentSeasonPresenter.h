/*
 * Declares the presenter that shows the current season and merges three claim sources into one
 * marker. It shares ownership of the services and the bound season, and its scoped subscriptions
 * decide how long events reach it.
 */
#pragma once

#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Quests/DailySeasonQuestsService.h"
#include "game/Quests/WeeklySeasonQuestsService.h"
#include "game/RewardSystems/ISeasonRuntimeService.h"
#include "game/RewardSystems/Season.h"
#include "game/UI/Season/ICurrentSeasonView.h"

namespace DragRacing::UI {

// The season window's header. Its claim marker lights while the season or either quest service
// has something to claim.
class CurrentSeasonPresenter : public Korrin::Architecture::MVP::PresenterOf<ICurrentSeasonView> {
public:
    void UpdateClaimState();

protected:
    void Initialize() override;
    void Deinitialize() override;
    void ViewShowed() override;

private:
    // Accepts null: the claim marker is then worked out from the quest services alone.
    void Bind(std::shared_ptr<RewardSystems::Season> season);

    std::shared_ptr<RewardSystems::ISeasonRuntimeService> _seasonRuntimeService;
    std::shared_ptr<Quests::DailySeasonQuestsService> _dailyQuests;
    std::shared_ptr<Quests::WeeklySeasonQuestsService> _weeklyQuests;
    std::shared_ptr<RewardSystems::Season> _season;
    Engine::ScopedSubscription _seasonChanged;
    // Belongs to the bound season and is replaced on each Bind, unlike the quest subscriptions,
    // which last until Deinitialize.
    Engine::ScopedSubscription _seasonClaim;
    Engine::SubscriptionSet _questClaims;
};

} // namespace DragRacing::UI
