#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace DragRacing::Services::Online {

// The backend client's section of the shared save: the device id, so a save restored on
// another phone signs in as the same backend player.
struct OnlineServiceSaveData {
    static constexpr std::int32_t SerializeVersion = 0;

    std::int32_t Version = 0;             // read and kept, not used
    std::optional<std::string> DeviceId;  // absent in a default record

    void Serialize(Engine::BinaryWriter& writer) const;
    static OnlineServiceSaveData Load(Engine::BinaryReader& reader);
};

} // namespace DragRacing::Services::Online
