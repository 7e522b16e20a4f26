/*
 * Tracks which race of a collection is current, based on the account's counter. The constructor
 * takes a first reading of race and progress, and RefreshRace picks the race again when that
 * counter's attribute changes, then raises the event. Duels use the counter as a direct choice of
 * race, while other sections treat it as the number of races already done.
 */
#include "game/Races/RaceSection.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/Races/RaceCounters.h"

namespace DragRacing {

using Races::RaceCounters;
using Races::RaceSectionType;

RaceSection::RaceSection(std::shared_ptr<Races::RaceCollectionData> collection,
                         Korrin::RPG::RPGAttributesComponent* accountAttributes)
    : RaceCollectionData(std::move(collection)), _accountAttributes(accountAttributes)
{
    // GetRace reads the collection and the attribute reference, so both must be set in the
    // initializer list first.
    CurrentRaceData = GetRace();
    if (RaceCollectionData && RaceCollectionData->CounterRPGAttribute) {
        // The counter's fraction is kept and nothing is clamped: 3 of 12 races gives 0.25, and a
        // counter beyond the last race gives more than 1.
        const auto races = RaceCollectionData->Races.size();
        // An empty collection has no progress to show rather than a division by zero.
        Progress = races == 0 ? 0.0f : RaceCounters::CounterValue(*RaceCollectionData, Attributes()) / static_cast<float>(races);
    }
}

const Korrin::RPG::RPGAttributesComponent* RaceSection::Attributes() const
{
    // Without a component of its own, the section looks up the account on every call, so one
    // registered later is still found.
    if (auto* attributes = _accountAttributes.Get()) return attributes;
    return RaceCounters::AccountAttributes();
}

std::vector<std::shared_ptr<Races::RaceData>> RaceSection::GetUnifinishedRaces() const
{
    if (!RaceCollectionData) return {};
    const auto& races = RaceCollectionData->Races;
    const auto section = RaceCollectionData->Section;
    // Duels and online races are not used up by progress, so the whole list stays open.
    if (section == RaceSectionType::Duel || section == RaceSectionType::Online) return races;
    // Capped at the list size so the start can't pass the end. With 5 races, a counter of 2 leaves
    // the last three and a counter of 7 leaves none.
    const auto from = std::min<std::size_t>(static_cast<std::size_t>(RaceCounters::CounterIndex(*RaceCollectionData, Attributes())),
                                            races.size());
    return {races.begin() + static_cast<std::ptrdiff_t>(from), races.end()};
}

std::shared_ptr<Races::RaceData> RaceSection::GetRace() const
{
    if (!RaceCollectionData) return nullptr;
    const auto& races = RaceCollectionData->Races;
    if (RaceCollectionData->Section == RaceSectionType::Duel) {
        const auto index = static_cast<std::size_t>(RaceCounters::CounterIndex(*RaceCollectionData, Attributes()));
        if (index < races.size()) return races[index];
        Engine::Log::Warning("[RaceSection] Duel counter " + std::to_string(index) + " names no race of '"
                             + RaceCollectionData->Name + "'");
        return nullptr;
    }
    auto open = GetUnifinishedRaces();
    return open.empty() ? nullptr : open.front();
}

void RaceSection::RefreshRace(const Korrin::RPG::RPGAttributeEntity* entity)
{
    if (!RaceCollectionData || !entity || !RaceCollectionData->CounterRPGAttribute) return;
    // Changes to other attributes are ignored. A matching one raises the event even if the same
    // race is picked again.
    if (!(*RaceCollectionData->CounterRPGAttribute == *entity)) return;
    CurrentRaceData = GetRace();
    OnCurrentRaceDataChanged.Raise(CurrentRaceData);
}

} // namespace DragRacing
