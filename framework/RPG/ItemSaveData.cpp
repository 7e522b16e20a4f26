/*
 * Writes and reads one item record as four 4-byte fields in a fixed order. Both methods must keep
 * the same order, since the bytes carry no field names.
 */
#include "framework/RPG/ItemSaveData.h"

namespace Korrin::RPG::Items {

void ItemSaveData::Serialize(Engine::BinaryWriter& writer) const
{
    writer.WriteInt32(ItemEntityID);
    writer.WriteInt32(RarityEntityID.value_or(-1));
    writer.WriteInt32(Level);
    writer.WriteSingle(Amount);
}

ItemSaveData ItemSaveData::Load(Engine::BinaryReader& reader)
{
    ItemSaveData data;
    data.ItemEntityID = reader.ReadInt32();
    const std::int32_t rarity = reader.ReadInt32();
    // A stored 7 becomes rarity 7, while -1 leaves the optional empty, so -1 cannot serve as a
    // real rarity id.
    if (rarity != -1) data.RarityEntityID = rarity;
    data.Level = reader.ReadInt32();
    data.Amount = reader.ReadSingle();
    return data;
}

} // namespace Korrin::RPG::Items
