#pragma once

#include <cstdint>
#include <optional>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace Korrin::RPG::Items {

// One held item in the shared save: 16 bytes, a rarity id of -1 standing for no rarity.
struct ItemSaveData {
    static constexpr std::size_t SerializedSize = 16;

    std::int32_t ItemEntityID = 0;
    std::optional<std::int32_t> RarityEntityID;
    std::int32_t Level = 0;
    float Amount = 0;

    void Serialize(Engine::BinaryWriter& writer) const;
    // Throws Engine::EndOfStream when the record is cut short.
    static ItemSaveData Load(Engine::BinaryReader& reader);

    bool operator==(const ItemSaveData&) const = default;
};

} // namespace Korrin::RPG::Items
