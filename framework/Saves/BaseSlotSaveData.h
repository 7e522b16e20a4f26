#pragma once

#include <cstdint>

#include "framework/Saves/BaseSaveData.h"

namespace Korrin::Saves {

// A numbered slot's record.
class BaseSlotSaveData : public BaseSaveData {
public:
    std::int32_t SaveSlotID = 0;
};

} // namespace Korrin::Saves
