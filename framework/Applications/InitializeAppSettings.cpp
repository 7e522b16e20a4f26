/*
 * Seeds the application settings from the saved record and registers them. The save provider has
 * to be registered before this task runs, or the defaults are used. AppSaveDataManager later fills
 * its settings record from this registered object, so the values chosen here also reach later
 * saves.
 */
#include "framework/Applications/InitializeAppSettings.h"

#include "framework/Applications/AppSettings.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Saves/IAppSettingsSaveProvider.h"

namespace Korrin::Applications {

using Architecture::AppServiceLocator;
using Architecture::ServiceLocatorScope;

void InitializeAppSettings::Activate()
{
    BaseTask::Activate();
    auto& locator = AppServiceLocator::Instance();
    // Settings registered earlier win: neither the saved record nor _mixer is looked at then.
    if (!locator.Get<IAppSettings>(ServiceLocatorScope::Application)) {
        bool vibrations = true;
        float music = 1.0f;
        float sound = 1.0f;
        if (auto provider = locator.Get<Saves::IAppSettingsSaveProvider>(ServiceLocatorScope::Application))
            if (auto record = provider->GetAppSettingsSaveData()) {
                vibrations = record->Vibrations;
                music = record->MusicVolume;
                sound = record->SoundVolume;
            }
        locator.Register<IAppSettings>(std::make_shared<AppSettings>(_mixer, sound, music, vibrations),
                                       ServiceLocatorScope::Application);
    }
    Done(true);
}

} // namespace Korrin::Applications
