#pragma once

#include <memory>

#include "framework/Saves/BaseAppSettingsSaveData.h"

namespace DragRacing::Saves {

// The provider of the game's own settings record (the save manager): the record loaded at
// start-up, or none.
class IZorvaneISettingsSaveProvider {
public:
    virtual ~IZorvaneISettingsSaveProvider() = default;
    virtual std::shared_ptr<Korrin::Saves::BaseAppSettingsSaveData> GetAppSettingsSaveData() = 0;
};

} // namespace DragRacing::Saves
