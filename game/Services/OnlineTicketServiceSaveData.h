#pragma once

#include <cstdint>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace DragRacing::Services {

// The ticket service keeps nothing of its own (stock and counters live on the account);
// its section holds only the version.
class OnlineTicketServiceSaveData {
public:
    static constexpr std::int32_t SerializeVersion = 0;

    std::int32_t Version = 0;

    void Serialize(Engine::BinaryWriter& writer) const;
    static OnlineTicketServiceSaveData Load(Engine::BinaryReader& reader);
};

} // namespace DragRacing::Services
