#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "game/Services/RedeemCodePayload.h"

namespace DragRacing::Services {

// The codes redeemed on this device, in the order they were used. The list is shared with the
// redeem service, which appends to it. From version 1 the record also holds what redeemed codes
// granted and the player has not confirmed yet, so marking a code used never loses its content.
class RedeemCodeSaveData {
public:
    static constexpr std::int32_t SerializeVersion = 1;

    std::int32_t Version = 0;
    std::shared_ptr<std::vector<std::string>> UsedCodes = std::make_shared<std::vector<std::string>>();
    std::vector<RedeemCodePayloadItem> PendingItems; // from 1
    std::vector<std::int32_t> PendingPacks;          // from 1, in grant order

    void Serialize(Engine::BinaryWriter& writer) const;
    // Version 0 and 1; a newer record can't be told apart from damage, so it throws.
    static RedeemCodeSaveData Load(Engine::BinaryReader& reader);
};

} // namespace DragRacing::Services
