/*
 * Tries the bound refill action and, when it is unset or opens nothing, shows how tickets are
 * earned.
 */
#include "game/UI/MainMenu/OpenOnlineTicketsWindow.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/WindowManager.h"
#include "game/UI/MainMenu/MenuMessage.h"

namespace DragRacing::UI {

void OpenOnlineTicketsWindow::Open()
{
    using Korrin::Architecture::ServiceLocatorScope;
    if (!Korrin::Architecture::AppServiceLocator::Instance().Get<Korrin::UI::WindowManager>(ServiceLocatorScope::Scene)) return;
    // The function is tested before the call because calling an empty std::function throws.
    if (_openRefill && _openRefill()) return;
    ShowMenuMessage("Online tickets", "Win duels to earn online tickets.");
}

} // namespace DragRacing::UI
