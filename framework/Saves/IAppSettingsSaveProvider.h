#pragma once

#include <memory>

#include "framework/Saves/BaseAppSettingsSaveData.h"

namespace Korrin::Saves {

// Hands the loaded application settings to the settings start-up.
class IAppSettingsSaveProvider {
public:
    virtual ~IAppSettingsSaveProvider() = default;
    virtual std::shared_ptr<BaseAppSettingsSaveData> GetAppSettingsSaveData() = 0;
};

} // namespace Korrin::Saves
