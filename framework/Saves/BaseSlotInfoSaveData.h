#pragma once

#include "framework/Saves/BaseSlotSaveData.h"

namespace Korrin::Saves {

// A slot's summary record; nothing beyond the slot's own fields.
class BaseSlotInfoSaveData : public BaseSlotSaveData {};

} // namespace Korrin::Saves
