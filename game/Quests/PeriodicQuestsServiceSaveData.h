#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "game/Quests/PeriodicQuestRecordSaveData.h"

namespace DragRacing::Quests {

// A periodic quest service's section: its period and the quests started in it.
class PeriodicQuestsServiceSaveData {
public:
    static constexpr std::int32_t SerializeVersion = 3;

    std::int32_t Version = SerializeVersion;
    std::int64_t PeriodStartTicks = 0;
    std::int64_t PeriodEndTicks = 0;
    std::int32_t UsedAds = 0; // the daily service's ad refills; 0 in the weekly record
    std::vector<PeriodicQuestRecordSaveData> QuestRecords;

    virtual ~PeriodicQuestsServiceSaveData() = default;

    void Serialize(Engine::BinaryWriter& writer) const { SerializeInternal(writer); }
    // Why a quest's saved state here can't be read (that quest would start afresh), or empty.
    std::string DamagedQuestState() const;
    void SerializeInternal(Engine::BinaryWriter& writer) const;

protected:
    void LoadInternal(Engine::BinaryReader& reader);
};

} // namespace DragRacing::Quests
