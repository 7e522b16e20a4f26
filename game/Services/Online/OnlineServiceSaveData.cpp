/*
 * Writes and reads the save section as a version number followed by the device id; both sides must
 * keep that order.
 */
#include "game/Services/Online/OnlineServiceSaveData.h"

namespace DragRacing::Services::Online {

void OnlineServiceSaveData::Serialize(Engine::BinaryWriter& writer) const
{
    writer.WriteInt32(SerializeVersion);
    // An absent id still takes its place, as empty text.
    writer.WriteString(DeviceId.value_or(""));
}

OnlineServiceSaveData OnlineServiceSaveData::Load(Engine::BinaryReader& reader)
{
    OnlineServiceSaveData data;
    data.Version = reader.ReadInt32();
    data.DeviceId = reader.ReadString();
    return data;
}

} // namespace DragRacing::Services::Online
