#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "framework/RPG/RPGAttributeEntity.h"
#include "game/Races/RaceData.h"
#include "game/Races/RaceSectionType.h"

namespace DragRacing::Races {

// A group of races of one section, with the account counter that holds its progress.
class RaceCollectionData {
public:
    std::string Name;
    std::int32_t ID = 0;

    RaceSectionType Section = RaceSectionType::None;
    std::string Title;
    std::string TypeIcon;   // sprite key
    std::string Background; // sprite key
    Engine::Color Color = Engine::Color::White();
    // The index of the next race (for a duel collection: the chosen duel); may be none.
    std::shared_ptr<Korrin::RPG::RPGAttributeEntity> CounterRPGAttribute;
    bool AutoincrementCounterAfterWin = true;
    std::vector<std::shared_ptr<RaceData>> Races;
};

} // namespace DragRacing::Races
