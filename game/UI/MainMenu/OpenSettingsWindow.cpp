/*
 * Opens the settings window through the scene's window manager, looked up at each press, so the
 * component holds no state and does nothing without a manager.
 */
#include "game/UI/MainMenu/OpenSettingsWindow.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/WindowManager.h"
#include "game/Settings/SettingsWindowPresenter.h"

namespace DragRacing::UI {

void OpenSettingsWindow::Open()
{
    using Korrin::Architecture::ServiceLocatorScope;
    auto manager = Korrin::Architecture::AppServiceLocator::Instance().Get<Korrin::UI::WindowManager>(ServiceLocatorScope::Scene);
    if (manager) manager->Open<Settings::SettingsWindowPresenter>(true);
}

} // namespace DragRacing::UI
