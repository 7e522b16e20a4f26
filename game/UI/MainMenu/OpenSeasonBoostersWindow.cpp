/*
 * Tries the bound refill action for season boosters and otherwise shows where they come from.
 */
#include "game/UI/MainMenu/OpenSeasonBoostersWindow.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/WindowManager.h"
#include "game/UI/MainMenu/MenuMessage.h"

namespace DragRacing::UI {

void OpenSeasonBoostersWindow::Open()
{
    using Korrin::Architecture::ServiceLocatorScope;
    // Without a window manager the refill action is not tried either.
    if (!Korrin::Architecture::AppServiceLocator::Instance().Get<Korrin::UI::WindowManager>(ServiceLocatorScope::Scene)) return;
    if (_openRefill && _openRefill()) return;
    ShowMenuMessage("Season boosters", "Season boosters come from the season's quests.");
}

} // namespace DragRacing::UI
