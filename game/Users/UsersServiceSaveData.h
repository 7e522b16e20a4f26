#pragma once

#include <cstdint>
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace DragRacing::Users {

// The friend list, which lives only on the device.
class UsersServiceSaveData {
public:
    static constexpr std::int32_t SerializeVersion = 0;

    std::int32_t Version = 0;
    std::vector<std::uint64_t> FriendIds;

    void Serialize(Engine::BinaryWriter& writer) const;
    static UsersServiceSaveData Load(Engine::BinaryReader& reader);
};

} // namespace DragRacing::Users
