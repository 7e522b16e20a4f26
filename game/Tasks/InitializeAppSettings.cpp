/*
 * Builds the settings object once and registers it; a repeated run finds it there and just reports
 * success. The values start as defaults and are replaced as a whole when the save provider returns
 * a settings record.
 */
#include "game/Tasks/InitializeAppSettings.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Saves/IZorvaneISettingsSaveProvider.h"
#include "game/Settings/ZorvaneSettings.h"
#include "game/Settings/ZorvaneSettingsSaveData.h"

namespace DragRacing {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

void InitializeAppSettings::Activate()
{
    BaseTask::Activate();
    auto& locator = AppServiceLocator::Instance();
    if (!locator.Get<Settings::ZorvaneSettings>(ServiceLocatorScope::Application)) {
        Settings::ZorvaneSettingsSaveData values;
        values.Vibrations = true;
        values.MusicVolume = 1.0f;
        values.SoundVolume = 1.0f;
        // A missing provider, no record or a record of another type leaves the defaults standing,
        // so the task still succeeds.
        if (auto provider = locator.Get<Saves::IZorvaneISettingsSaveProvider>(ServiceLocatorScope::Application))
            if (auto record = std::dynamic_pointer_cast<Settings::ZorvaneSettingsSaveData>(provider->GetAppSettingsSaveData()))
                values = *record;
        auto settings = std::make_shared<Settings::ZorvaneSettings>(_mixer, values.SoundVolume, values.MusicVolume, values.Vibrations,
                                                                    values.MPH, values.DayCycle);
        // One object stands behind all three registrations, so a change made through one interface
        // shows through the others. The check above looks at ZorvaneSettings alone.
        locator.Register<Korrin::Applications::IAppSettings>(settings, ServiceLocatorScope::Application);
        locator.Register<Settings::IVolumeSettings>(settings, ServiceLocatorScope::Application);
        locator.Register<Settings::ZorvaneSettings>(settings, ServiceLocatorScope::Application);
    }
    Done(true);
}

} // namespace DragRacing
