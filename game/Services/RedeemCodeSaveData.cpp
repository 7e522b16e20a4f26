/*
 * Stores used codes and unconfirmed rewards as a version followed by three counted lists: codes,
 * items, packs. Load must read in exactly the order Serialize writes, as the stream has no field
 * names.
 */
#include "game/Services/RedeemCodeSaveData.h"

#include "engine/io/EndOfStream.h"

namespace DragRacing::Services {

void RedeemCodeSaveData::Serialize(Engine::BinaryWriter& writer) const
{
    // Writes the current version, not the Version member, so a loaded version 0 record is saved
    // again in the version 1 layout.
    writer.WriteInt32(SerializeVersion);
    // A null list is written as a count of 0, matching the skipped loop.
    writer.WriteInt32(UsedCodes ? static_cast<std::int32_t>(UsedCodes->size()) : 0);
    if (UsedCodes)
        for (const auto& code : *UsedCodes) writer.WriteString(code);
    writer.WriteInt32(static_cast<std::int32_t>(PendingItems.size()));
    for (const auto& item : PendingItems) {
        writer.WriteInt32(item.ItemID);
        writer.WriteInt32(item.Count);
    }
    writer.WriteInt32(static_cast<std::int32_t>(PendingPacks.size()));
    for (auto pack : PendingPacks) writer.WriteInt32(pack);
}

RedeemCodeSaveData RedeemCodeSaveData::Load(Engine::BinaryReader& reader)
{
    RedeemCodeSaveData data;
    data.Version = reader.ReadInt32();
    if (data.Version < 0 || data.Version > SerializeVersion)
        throw Engine::InvalidDataError("The redeem-code record has the unknown version " + std::to_string(data.Version) + ".");
    auto count = reader.ReadCount(1); // a string is at least its length byte
    data.UsedCodes->reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) data.UsedCodes->push_back(reader.ReadString());
    // A version 0 record ends after the codes; reading on would consume bytes that are not its
    // own.
    if (data.Version < 1) return data;
    // An item takes 8 bytes, two 32-bit numbers; a pack below takes 4.
    for (auto n = reader.ReadCount(8); n > 0; --n) {
        RedeemCodePayloadItem item;
        item.ItemID = reader.ReadInt32();
        item.Count = reader.ReadInt32();
        data.PendingItems.push_back(item);
    }
    for (auto n = reader.ReadCount(4); n > 0; --n) data.PendingPacks.push_back(reader.ReadInt32());
    return data;
}

} // namespace DragRacing::Services
