#pragma once

#include <cstdint>

#include "framework/Saves/BaseSaveData.h"

namespace Korrin::Saves {

// The record shared by every slot; it names the slot in use.
class BaseSlotSharedSaveData : public BaseSaveData {
public:
    std::int32_t CurrentSlot = 0;
};

} // namespace Korrin::Saves
