/*
 * Stores the fuel state as a version followed by the ticks of LastRefill, and reads both back in
 * that order, whatever the version says.
 */
#include "game/Services/FuelServiceSaveData.h"

#include "game/Utils/SavedTicks.h"

namespace DragRacing::Services {

void FuelServiceSaveData::Serialize(Engine::BinaryWriter& writer) const
{
    writer.WriteInt32(SerializeVersion);
    writer.WriteInt64(LastRefill.Ticks());
}

FuelServiceSaveData FuelServiceSaveData::Load(Engine::BinaryReader& reader)
{
    FuelServiceSaveData data;
    data.Version = reader.ReadInt32();
    data.LastRefill = Utils::ReadSavedTicks(reader);
    return data;
}

} // namespace DragRacing::Services
