/*
 * Saves and restores the last shown times as a version, a pair count, then each offer id with its
 * ticks; both methods must keep this order.
 */
#include "game/Services/FeaturedShopSaveData.h"

#include <algorithm>

#include "engine/core/DateTime.h"

namespace DragRacing::Services {

void FeaturedShopSaveData::Serialize(Engine::BinaryWriter& writer) const
{
    writer.WriteInt32(SerializeVersion);
    writer.WriteInt32(static_cast<std::int32_t>(OfferShownUtcTicks.size()));
    for (const auto& [offerId, ticks] : OfferShownUtcTicks) {
        writer.WriteString(offerId);
        writer.WriteInt64(ticks);
    }
}

FeaturedShopSaveData FeaturedShopSaveData::Load(Engine::BinaryReader& reader)
{
    FeaturedShopSaveData data;
    // The version is kept for the caller; the layout read below does not depend on it.
    data.Version = reader.ReadInt32();
    auto count = reader.ReadCount(1 + 8);
    for (std::int32_t i = 0; i < count; ++i) {
        auto offerId = reader.ReadString();
        // Ticks outside the range would not form a valid DateTime, so they are pulled to the
        // nearest limit.
        auto ticks = std::clamp(reader.ReadInt64(), Engine::DateTime::MinTicks, Engine::DateTime::MaxTicks);
        data.OfferShownUtcTicks[offerId] = ticks; // a repeated id keeps the last value
    }
    return data;
}

} // namespace DragRacing::Services
