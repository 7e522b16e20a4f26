/*
 * Writes and reads a track's save block: version, points, mask count, then the mask bytes. The
 * fields carry no markers, so LoadTrack must read them in exactly the order SerializeTrack writes
 * them.
 */
#include "game/RewardSystems/BaseRewardsSystemSaveData.h"

namespace DragRacing::RewardSystems {

void BaseRewardsSystemSaveData::Serialize(Engine::BinaryWriter& writer) const { SerializeTrack(writer); }

BaseRewardsSystemSaveData BaseRewardsSystemSaveData::Load(Engine::BinaryReader& reader)
{
    BaseRewardsSystemSaveData data;
    data.LoadTrack(reader);
    return data;
}

void BaseRewardsSystemSaveData::SerializeTrack(Engine::BinaryWriter& writer) const
{
    // The current constant is written, not the Version that was loaded.
    writer.WriteInt32(SerializeVersion);
    writer.WriteInt32(Points);
    writer.WriteInt32(static_cast<std::int32_t>(TiersClaimMask.size()));
    writer.WriteBytes(TiersClaimMask);
}

void BaseRewardsSystemSaveData::LoadTrack(Engine::BinaryReader& reader)
{
    Version = reader.ReadInt32();
    Points = reader.ReadInt32();
    auto count = reader.ReadCount(1);
    TiersClaimMask = reader.ReadBytes(static_cast<std::size_t>(count));
}

} // namespace DragRacing::RewardSystems
