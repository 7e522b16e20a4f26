#pragma once

#include <memory>

#include "framework/Applications/IAppSettings.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Saves/BaseSaveDataManager.h"

namespace Korrin::Applications {

// The save-data manager whose settings record carries the registered application settings
// (here, above the saves, because the settings read their record back through the saves).
template <class TSettings, class TShared, class TSlot>
class AppSaveDataManager : public Saves::BaseSaveDataManager<TSettings, TShared, TSlot> {
public:
    // Volumes and vibrations from IAppSettings when it is registered; the rest at defaults.
    std::shared_ptr<TSettings> GetSettingsSaveData() override
    {
        auto record = std::make_shared<TSettings>();
        auto settings = Architecture::AppServiceLocator::Instance().Get<IAppSettings>(
            Architecture::ServiceLocatorScope::Application);
        if (settings) {
            record->SoundVolume = settings->SoundVolume();
            record->MusicVolume = settings->MusicVolume();
            record->Vibrations = settings->Vibrations();
        }
        return record;
    }
};

} // namespace Korrin::Applications
