/*
 * Writes and reads a section of one 32-bit version; Load keeps the number it finds without
 * comparing it with SerializeVersion.
 */
#include "game/Services/OnlineTicketServiceSaveData.h"

namespace DragRacing::Services {

void OnlineTicketServiceSaveData::Serialize(Engine::BinaryWriter& writer) const { writer.WriteInt32(SerializeVersion); }

OnlineTicketServiceSaveData OnlineTicketServiceSaveData::Load(Engine::BinaryReader& reader)
{
    OnlineTicketServiceSaveData data;
    data.Version = reader.ReadInt32();
    return data;
}

} // namespace DragRacing::Services
