#include "game/RewardSystems/SeasonSaveData.h"

namespace DragRacing::RewardSystems {

void SeasonSaveData::Serialize(Engine::BinaryWriter& writer) const
{
    SerializeTrack(writer);
    writer.WriteString(SeasonId);
    writer.WriteInt32(RewardStorageId);
    writer.WriteInt64(StartUtcTicks);
    writer.WriteInt64(EndUtcTicks);
}

SeasonSaveData SeasonSaveData::Load(Engine::BinaryReader& reader)
{
    SeasonSaveData data;
    data.LoadTrack(reader);
    data.SeasonId = reader.ReadString();
    data.RewardStorageId = reader.ReadInt32();
    // Kept as stored; the season service clamps them when it rebuilds the window.
    data.StartUtcTicks = reader.ReadInt64();
    data.EndUtcTicks = reader.ReadInt64();
    return data;
}

} // namespace DragRacing::RewardSystems
