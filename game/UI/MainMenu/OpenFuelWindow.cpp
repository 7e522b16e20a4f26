/*
 * Answers a press on a fuel button by trying the refill window first and falling back to a text
 * message, with nothing shown when fuel is unlimited.
 */
#include "game/UI/MainMenu/OpenFuelWindow.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/WindowManager.h"
#include "game/Services/FuelService.h"
#include "game/UI/MainMenu/MenuMessage.h"

namespace DragRacing::UI {

void OpenFuelWindow::Open()
{
    using Korrin::Architecture::ServiceLocatorScope;
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    if (!locator.Get<Korrin::UI::WindowManager>(ServiceLocatorScope::Scene)) return;
    auto fuel = locator.Get<Services::FuelService>(ServiceLocatorScope::Application);
    // A missing fuel service counts as limited fuel, so the press still gets an answer.
    if (fuel && fuel->Unlimited()) return;
    if (_openRefill && _openRefill()) return;
    // The numbers are plain text, not read from FuelService.
    ShowMenuMessage("Fuel", "One fuel comes back every 20 minutes, up to 10.");
}

} // namespace DragRacing::UI
