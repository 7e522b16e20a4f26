/*
 * Counts won races, of one section or of any, and saves, restores and describes that count. Listen
 * filters the race-finished event by result and section before it calls Count.
 */
#include "game/Quests/WinRaceQuestCondition.h"

#include "engine/core/Format.h"
#include "game/Races/GameplayScreenPresenterEvents.h"

namespace DragRacing::Quests {

const char* WinRaceQuestConditionHandler::Description(Races::RaceSectionType raceType)
{
    switch (raceType) {
    case Races::RaceSectionType::Duel: return "Win Duel race";
    case Races::RaceSectionType::Tournament: return "Win Tournament race";
    case Races::RaceSectionType::Campaign: return "Win Campaign race";
    // The Online section is worded as Ladder in the text.
    case Races::RaceSectionType::Online: return "Win Ladder race";
    default: return "Win any race";
    }
}

std::string WinRaceQuestConditionHandler::ToString() const
{
    // The casts cut off fractions, so a count of 2.7 shows as 2.
    return Engine::Format("{0} {1}/{2}", Description(RaceType), static_cast<int>(Current), static_cast<int>(Required));
}

Engine::ScopedSubscription WinRaceQuestConditionHandler::Listen()
{
    return UI::GameplayScreenPresenterEvents::OnRaceFinished().SubscribeScoped([this](Races::RaceSession* session, bool won) {
        if (!won) return;
        // With None a win counts even without a session. With a set section the session and its
        // collection must exist, since the section is read from them.
        if (RaceType != Races::RaceSectionType::None) {
            if (!session || !session->RaceCollection || session->RaceCollection->Section != RaceType) return;
        }
        Count();
    });
}

std::shared_ptr<Korrin::RPG::Quests::QuestConditionSaveData> WinRaceQuestConditionHandler::GetSaveData()
{
    auto record = std::make_shared<WinRaceQuestConditionSaveData>();
    record->State = State();
    record->Current = Current;
    return record;
}

void WinRaceQuestConditionHandler::LoadFromSaveData(const Korrin::RPG::Quests::QuestConditionSaveData& record)
{
    // The base reads a record of any type; the count changes only for a win-race record.
    QuestConditionHandler::LoadFromSaveData(record);
    if (const auto* own = dynamic_cast<const WinRaceQuestConditionSaveData*>(&record)) Current = own->Current;
}

} // namespace DragRacing::Quests
