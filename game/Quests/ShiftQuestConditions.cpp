/*
 * Counts the player's perfect launches and perfect shifts, and saves and restores both counts. The
 * two handlers listen to the same shift event and split it by the gear left behind, so one perfect
 * shift counts for exactly one of them. Save builds the record for either kind.
 */
#include "game/Quests/ShiftQuestConditions.h"

#include "game/Simulation/ShiftModel.h"

namespace DragRacing::Quests {

using Simulation::ShiftEventData;
using Simulation::ShiftModel;
using Simulation::ShiftResult;

namespace {

// Copies state and count into the record type the caller names, which needs a Current field.
template <class Record>
std::shared_ptr<Korrin::RPG::Quests::QuestConditionSaveData> Save(const CountingQuestConditionHandler& handler)
{
    auto record = std::make_shared<Record>();
    record->State = handler.State();
    record->Current = handler.Current;
    return record;
}

} // namespace

Engine::ScopedSubscription PerfectLaunchQuestConditionHandler::Listen()
{
    // The lambda holds a bare this, so the returned subscription must not outlive the handler.
    return ShiftModel::OnPlayerShifted().SubscribeScoped([this](const ShiftEventData& shift) {
        // A perfect change from gear 0 counts here; one from gear 2 is left to the shift handler.
        if (shift.Result == ShiftResult::Perfect && shift.FromGear == 0) Count();
    });
}

std::shared_ptr<Korrin::RPG::Quests::QuestConditionSaveData> PerfectLaunchQuestConditionHandler::GetSaveData()
{
    return Save<PerfectLaunchQuestConditionSaveData>(*this);
}

void PerfectLaunchQuestConditionHandler::LoadFromSaveData(const Korrin::RPG::Quests::QuestConditionSaveData& record)
{
    QuestConditionHandler::LoadFromSaveData(record);
    if (const auto* own = dynamic_cast<const PerfectLaunchQuestConditionSaveData*>(&record)) Current = own->Current;
}

Engine::ScopedSubscription PerfectShiftQuestConditionHandler::Listen()
{
    return ShiftModel::OnPlayerShifted().SubscribeScoped([this](const ShiftEventData& shift) {
        if (shift.Result == ShiftResult::Perfect && shift.FromGear != 0) Count();
    });
}

std::shared_ptr<Korrin::RPG::Quests::QuestConditionSaveData> PerfectShiftQuestConditionHandler::GetSaveData()
{
    return Save<PerfectShiftQuestConditionSaveData>(*this);
}

void PerfectShiftQuestConditionHandler::LoadFromSaveData(const Korrin::RPG::Quests::QuestConditionSaveData& record)
{
    // The base reads the record whatever its type; the count is taken only from this kind's own
    // record.
    QuestConditionHandler::LoadFromSaveData(record);
    if (const auto* own = dynamic_cast<const PerfectShiftQuestConditionSaveData*>(&record)) Current = own->Current;
}

} // namespace DragRacing::Quests
