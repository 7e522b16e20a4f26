#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/Saves/SlotSharedSaveData.h"

namespace DragRacing::Saves {

// A freshly built shared record and its bytes, not written anywhere.
struct PreparedSharedSlotSnapshot {
    std::shared_ptr<SlotSharedSaveData> SaveData;
    std::vector<std::uint8_t> RawData;
};

} // namespace DragRacing::Saves
