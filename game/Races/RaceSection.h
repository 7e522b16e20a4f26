#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/RPG/RPGAttributeEntity.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "game/Races/RaceCollectionData.h"

namespace DragRacing {

// The race selection's live view of one collection: its current race and its progress.
class RaceSection {
public:
    RaceSection(std::shared_ptr<Races::RaceCollectionData> collection, Korrin::RPG::RPGAttributesComponent* accountAttributes);

    Engine::Event<std::shared_ptr<Races::RaceData>> OnCurrentRaceDataChanged;

    std::shared_ptr<Races::RaceCollectionData> RaceCollectionData;
    std::shared_ptr<Races::RaceData> CurrentRaceData; // none when every race is done
    float Progress = 0;

    // A duel: the race the counter chose (none when it names no race). Otherwise the first
    // unfinished race, or none.
    std::shared_ptr<Races::RaceData> GetRace() const;
    // Bound to the account's attribute changes: follows the collection's counter.
    void RefreshRace(const Korrin::RPG::RPGAttributeEntity* entity);
    std::vector<std::shared_ptr<Races::RaceData>> GetUnifinishedRaces() const;

private:
    const Korrin::RPG::RPGAttributesComponent* Attributes() const;

    Engine::Ref<Korrin::RPG::RPGAttributesComponent> _accountAttributes;
};

} // namespace DragRacing
