/*
 * Writes the slot record as a bare four-byte version number and reads it back, counting whatever
 * bytes follow it as unread.
 */
#include "game/Saves/SlotSaveData.h"

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace DragRacing::Saves {

std::vector<std::uint8_t> SlotSaveData::Serialize() const
{
    Engine::BinaryWriter writer;
    writer.WriteInt32(SERIALIZE_VERSION);
    return writer.Take();
}

void SlotSaveData::Load(const std::vector<std::uint8_t>& bytes)
{
    Engine::BinaryReader reader(bytes);
    Version = reader.ReadInt32();
    _unreadBytes = reader.Remaining();
}

} // namespace DragRacing::Saves
