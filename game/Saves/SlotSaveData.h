#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "framework/Storage/IBinaryData.h"
#include "framework/Saves/BaseSlotSaveData.h"

namespace DragRacing::Saves {

// The slot record: only its version. Written at every save, never read back by the game.
class SlotSaveData final : public Korrin::Saves::BaseSlotSaveData, public Korrin::Storage::IBinaryData {
public:
    static constexpr std::int32_t SERIALIZE_VERSION = 0;

    std::int32_t SerializeVersion() const override { return SERIALIZE_VERSION; }
    std::vector<std::uint8_t> Serialize() const override;
    void Load(const std::vector<std::uint8_t>& bytes) override;
    std::size_t UnreadBytes() const override { return _unreadBytes; }

private:
    std::size_t _unreadBytes = 0;
};

} // namespace DragRacing::Saves
