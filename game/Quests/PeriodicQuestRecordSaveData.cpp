/*
 * Writes and reads one quest entry that carries no version itself: Load is told the enclosing
 * section's version and adapts to older layouts, while Serialize writes just the newest. Both must
 * keep the same field order, since the fields are written without names.
 */
#include "game/Quests/PeriodicQuestRecordSaveData.h"

namespace DragRacing::Quests {

void PeriodicQuestRecordSaveData::Serialize(Engine::BinaryWriter& writer) const
{
    writer.WriteInt32(QuestId);
    writer.WriteString(QuestSaveData);
    writer.WriteInt32(FreeRewardState);
    writer.WriteInt32(BonusRewardState);
}

PeriodicQuestRecordSaveData PeriodicQuestRecordSaveData::Load(Engine::BinaryReader& reader, std::int32_t containerVersion)
{
    PeriodicQuestRecordSaveData data;
    data.QuestId = reader.ReadInt32();
    if (containerVersion <= 0) {
        // The oldest form kept the quest's state alone: the same as a state record without objectives.
        auto state = reader.ReadInt32();
        // A stored state of 2 becomes {"State":2,"ObjectivesSaveData":{}}, so readers of the text
        // need only one format.
        data.QuestSaveData = "{\"State\":" + std::to_string(state) + ",\"ObjectivesSaveData\":{}}";
        return data;
    }
    data.QuestSaveData = reader.ReadString();
    // A version 1 record ends after the text; reading on would take bytes of the next record.
    if (containerVersion >= 2) {
        data.FreeRewardState = reader.ReadInt32();
        data.BonusRewardState = reader.ReadInt32();
    }
    return data;
}

} // namespace DragRacing::Quests
