/*
 * Declares a condition that adds just an event source and a save record to the shared counting
 * handler; progress, format variables and the completion check stay those of the base. Its
 * definition is the shared template instantiated with this handler.
 */
#pragma once

#include <memory>
#include <string>

#include "game/Quests/CountingQuestConditionHandler.h"
#include "game/Quests/SeasonQuestConditionSaveData.h"
#include "game/Quests/ShiftQuestConditions.h"
#include "game/Services/SponsorPayoutsService.h"

namespace DragRacing::Quests {

// Confirmed sponsor payouts; without a sponsor service at activation it never counts.
class ClaimSponsorPayoutQuestConditionHandler final : public CountingQuestConditionHandler {
public:
    using CountingQuestConditionHandler::CountingQuestConditionHandler;
    std::shared_ptr<Korrin::RPG::Quests::QuestConditionSaveData> GetSaveData() override;
    void LoadFromSaveData(const Korrin::RPG::Quests::QuestConditionSaveData& record) override;
    std::string ToString() const { return "Claim sponsor payout " + Counter(); }

protected:
    Engine::ScopedSubscription Listen() override;

private:
    // Empty until Listen finds the service, then kept across deactivation as well.
    std::shared_ptr<Services::SponsorPayoutsService> _sponsorPayouts;
};

using ClaimSponsorPayoutQuestConditionDefinition = CountQuestConditionDefinition<ClaimSponsorPayoutQuestConditionHandler>;

} // namespace DragRacing::Quests
