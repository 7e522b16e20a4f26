#include "game/Quests/PeriodicQuestsServiceSaveData.h"

#include <exception>

#include "framework/RPG/Quests/QuestSaveDataJson.h"
#include "game/Quests/SeasonQuestsContent.h"

namespace DragRacing::Quests {

void PeriodicQuestsServiceSaveData::SerializeInternal(Engine::BinaryWriter& writer) const
{
    writer.WriteInt32(SerializeVersion);
    writer.WriteInt64(PeriodStartTicks);
    writer.WriteInt64(PeriodEndTicks);
    writer.WriteInt32(UsedAds);
    writer.WriteInt32(static_cast<std::int32_t>(QuestRecords.size()));
    for (const auto& record : QuestRecords) record.Serialize(writer);
}

void PeriodicQuestsServiceSaveData::LoadInternal(Engine::BinaryReader& reader)
{
    Version = reader.ReadInt32();
    PeriodStartTicks = reader.ReadInt64();
    PeriodEndTicks = reader.ReadInt64();
    UsedAds = Version >= 3 ? reader.ReadInt32() : 0;
    // The smallest record: a quest id and an int32 state, or an id and an empty string.
    auto count = reader.ReadCount(Version <= 0 ? 8 : 5);
    QuestRecords.clear();
    QuestRecords.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) QuestRecords.push_back(PeriodicQuestRecordSaveData::Load(reader, Version));
}

std::string PeriodicQuestsServiceSaveData::DamagedQuestState() const
{
    // The game's condition kinds, as the quest services have them when they read these states.
    SeasonQuestsContent::RegisterConditionKinds();
    for (const auto& record : QuestRecords) {
        if (record.QuestSaveData.empty()) continue;
        try {
            Korrin::RPG::Quests::QuestSaveDataJson::Read(record.QuestSaveData);
        } catch (const std::exception& error) {
            return "the saved state of quest " + std::to_string(record.QuestId) + " is damaged (" + error.what() + ")";
        }
    }
    return {};
}

} // namespace DragRacing::Quests
