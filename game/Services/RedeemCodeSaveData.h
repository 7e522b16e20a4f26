#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace DragRacing::Services {

// The codes redeemed on this device, in the order they were used. The list is shared with the
// redeem service, which appends to it.
class RedeemCodeSaveData {
public:
    static constexpr std::int32_t SerializeVersion = 0;

    std::int32_t Version = 0;
    std::shared_ptr<std::vector<std::string>> UsedCodes = std::make_shared<std::vector<std::string>>();

    void Serialize(Engine::BinaryWriter& writer) const;
    static RedeemCodeSaveData Load(Engine::BinaryReader& reader);
};

} // namespace DragRacing::Services
