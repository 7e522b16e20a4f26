/*
 * Stores the friend list as a binary record of a version, a count and that many 64-bit ids, so
 * writing and reading must keep the same field order.
 */
#include "game/Users/UsersServiceSaveData.h"

#include "engine/io/EndOfStream.h"

namespace DragRacing::Users {

void UsersServiceSaveData::Serialize(Engine::BinaryWriter& writer) const
{
    writer.WriteInt32(SerializeVersion);
    writer.WriteInt32(static_cast<std::int32_t>(FriendIds.size()));
    for (auto id : FriendIds) writer.Write(id);
}

UsersServiceSaveData UsersServiceSaveData::Load(Engine::BinaryReader& reader)
{
    UsersServiceSaveData data;
    data.Version = reader.ReadInt32();
    // A count of 0 or less reads as no friends.
    auto count = reader.ReadInt32();
    if (count <= 0) return data;
    // Three ids need 24 bytes; checking this before the reserve keeps a damaged count from
    // requesting a huge allocation.
    if (static_cast<std::uint64_t>(count) * 8 > reader.Remaining())
        throw Engine::InvalidDataError("The friend list is longer than the rest of the save.");
    data.FriendIds.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) data.FriendIds.push_back(reader.ReadUInt64());
    return data;
}

} // namespace DragRacing::Users
