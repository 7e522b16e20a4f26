/*
 * Hands one car's race figures to its slot view, together with the unit to show them in. The
 * settings are cached in Initialize.
 */
#include "game/UI/GameResult/CarGameResultPresenter.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Settings/ZorvaneSettings.h"

namespace DragRacing::UI {

void CarGameResultPresenter::Initialize()
{
    PresenterOf::Initialize();
    _appSettings = Korrin::Architecture::AppServiceLocator::Instance().Get<Settings::ZorvaneSettings>(
        Korrin::Architecture::ServiceLocatorScope::Application);
}

void CarGameResultPresenter::SetData(const CarGameResult& result)
{
    auto* view = View();
    if (!view) return;
    // Read on each call, so a changed unit takes effect with the next SetData. Without settings
    // the result is shown in km/h.
    const bool useMph = _appSettings && _appSettings->MPH();
    view->SetCarData(result.CarData);
    view->SetWinState(result.IsWinner);
    view->SetRaceTime(result.RaceTime);
    view->SetZeroToHundredTime(result.ZeroToHundredTime, result.ZeroToSixtyTime, useMph);
    view->SetMaxSpeed(result.MaxSpeed, useMph);
}

} // namespace DragRacing::UI
