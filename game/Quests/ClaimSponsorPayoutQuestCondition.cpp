/*
 * Turns each claim event of the sponsor payout service into one step of the shared counter, and
 * stores that counter in a record type of its own. The base's Activate calls Listen and holds the
 * returned subscription until Deactivate, so claims count only in between.
 */
#include "game/Quests/ClaimSponsorPayoutQuestCondition.h"

#include "framework/Architecture/AppServiceLocator.h"

namespace DragRacing::Quests {

Engine::ScopedSubscription ClaimSponsorPayoutQuestConditionHandler::Listen()
{
    using Korrin::Architecture::ServiceLocatorScope;
    // The pointer is kept once found, so a later activation reuses it; a failed lookup is tried
    // again at the next Listen.
    if (!_sponsorPayouts)
        _sponsorPayouts = Korrin::Architecture::AppServiceLocator::Instance().Get<Services::SponsorPayoutsService>(ServiceLocatorScope::Application);
    if (!_sponsorPayouts) return {};
    return _sponsorPayouts->OnClaimed.SubscribeScoped([this] { Count(); });
}

std::shared_ptr<Korrin::RPG::Quests::QuestConditionSaveData> ClaimSponsorPayoutQuestConditionHandler::GetSaveData()
{
    auto record = std::make_shared<ClaimSponsorPayoutQuestConditionSaveData>();
    record->State = State();
    record->Current = Current;
    return record;
}

void ClaimSponsorPayoutQuestConditionHandler::LoadFromSaveData(const Korrin::RPG::Quests::QuestConditionSaveData& record)
{
    QuestConditionHandler::LoadFromSaveData(record);
    // A record of another type restores only what the base reads and leaves Current as it was.
    if (const auto* own = dynamic_cast<const ClaimSponsorPayoutQuestConditionSaveData*>(&record)) Current = own->Current;
}

} // namespace DragRacing::Quests
