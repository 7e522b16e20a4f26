/*
 * Extends the shared track block with the last login, appended as 64-bit ticks. Load reads the two
 * parts in that same order.
 */
#include "game/RewardSystems/DailyLoginSaveData.h"

#include "game/Utils/SavedTicks.h"

namespace DragRacing::RewardSystems {

void DailyLoginSaveData::Serialize(Engine::BinaryWriter& writer) const
{
    SerializeTrack(writer);
    writer.WriteInt64(LastLogin.Ticks());
}

DailyLoginSaveData DailyLoginSaveData::Load(Engine::BinaryReader& reader)
{
    DailyLoginSaveData data;
    data.LoadTrack(reader);
    data.LastLogin = Utils::ReadSavedTicks(reader);
    return data;
}

} // namespace DragRacing::RewardSystems
