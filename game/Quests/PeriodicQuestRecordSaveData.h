#pragma once

#include <cstdint>
#include <string>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace DragRacing::Quests {

// One saved quest of a periodic quest service. The quest's state record travels as its JSON
// text; the quest service reads and writes that text, so a record passes through a save
// unchanged whether or not the service ran.
class PeriodicQuestRecordSaveData {
public:
    std::int32_t QuestId = 0;
    std::string QuestSaveData;            // JSON text, empty for none
    std::int32_t FreeRewardState = 0;     // RewardState, Locked by default
    std::int32_t BonusRewardState = 0;

    void Serialize(Engine::BinaryWriter& writer) const;
    // containerVersion is the enclosing section's version: 0 and below held only a quest
    // state, 1 the JSON text without reward states.
    static PeriodicQuestRecordSaveData Load(Engine::BinaryReader& reader, std::int32_t containerVersion);
};

} // namespace DragRacing::Quests
