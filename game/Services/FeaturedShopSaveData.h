#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace DragRacing::Services {

// Per featured offer id, the UTC ticks at which the offer was last shown. The map's ordinal
// key order is the order the pairs are written in.
class FeaturedShopSaveData {
public:
    static constexpr std::int32_t SerializeVersion = 0;

    std::int32_t Version = 0;
    std::map<std::string, std::int64_t> OfferShownUtcTicks;

    void Serialize(Engine::BinaryWriter& writer) const;
    static FeaturedShopSaveData Load(Engine::BinaryReader& reader);
};

} // namespace DragRacing::Services
