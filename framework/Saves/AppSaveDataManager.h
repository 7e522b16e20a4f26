#pragma once

#include <memory>

#include "framework/Applications/IAppSettings.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Saves/BaseSaveDataManager.h"

namespace Korrin::Saves {

// The save-data manager whose settings record carries the registered application settings.
template <class TSettings, class TShared, class TSlot>
class AppSaveDataManager : public BaseSaveDataManager<TSettings, TShared, TSlot> {
public:
    // Volumes and vibrations from IAppSettings when it is registered; the rest at defaults.
    std::shared_ptr<TSettings> GetSettingsSaveData() override
    {
        auto record = std::make_shared<TSettings>();
        auto settings = Architecture::AppServiceLocator::Instance().Get<Applications::IAppSettings>(
            Architecture::ServiceLocatorScope::Application);
        if (settings) {
            record->SoundVolume = settings->SoundVolume();
            record->MusicVolume = settings->MusicVolume();
            record->Vibrations = settings->Vibrations();
        }
        return record;
    }
};

} // namespace Korrin::Saves
