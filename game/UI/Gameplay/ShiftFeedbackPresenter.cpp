/*
 * Waits until the car simulation is initialized, then passes its up-shifts to the view and reports
 * shifts in either direction to analytics. Initialize either subscribes at once or waits for
 * OnInitialized, and both ways lead to Subscribe; from then on Shifted handles the events until
 * Deinitialize drops the subscriptions.
 */
#include "game/UI/Gameplay/ShiftFeedbackPresenter.h"

#include <cmath>

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Cars/CarEntity.h"
#include "game/Races/RaceSession.h"
#include "game/UI/Gameplay/ShiftResultName.h"

namespace DragRacing::UI {

void ShiftFeedbackPresenter::Initialize()
{
    PresenterOf::Initialize();
    CarSimulation* car = _simulation.Get();
    if (!car) return;
    // Subscribe needs the car's shift model, so it is put off until the car reports itself
    // initialized.
    if (car->Initialized())
        Subscribe();
    else
        _initialized = car->OnInitialized.SubscribeScoped([this] { Subscribe(); });
}

void ShiftFeedbackPresenter::Deinitialize()
{
    _initialized.Reset();
    _shifted.Reset();
    PresenterOf::Deinitialize();
}

void ShiftFeedbackPresenter::Subscribe()
{
    CarSimulation* car = _simulation.Get();
    Simulation::ShiftModel* shifts = car ? car->ShiftModel() : nullptr;
    if (shifts) _shifted = shifts->OnShifted.SubscribeScoped([this](const Simulation::ShiftEventData& shift) { Shifted(shift); });
}

void ShiftFeedbackPresenter::Shifted(const Simulation::ShiftEventData& shift)
{
    // Only up-shifts reach the view; a shift in another direction leaves _launched as it is but is
    // still logged below.
    if (shift.Direction == 1) {
        if (auto* view = View()) view->ShowResult(shift.Result, !_launched);
        // Set even when there is no view, so the launch flag can only ever go with the first
        // up-shift.
        _launched = true;
    }
    using Korrin::Architecture::ServiceLocatorScope;
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    auto analytics = locator.Get<Analytics::AnalyticsService>(ServiceLocatorScope::Application);
    if (!analytics) return;
    auto session = locator.Get<Races::RaceSession>(ServiceLocatorScope::Application);
    const std::string race = session && session->RaceData ? session->RaceData->AnalyticsRaceName() : std::string("Unknown");
    const CarSimulation* car = _simulation.Get();
    const auto data = car ? car->CarData() : nullptr;
    const std::string carName = data && data->CarEntity ? data->CarEntity->Name : std::string("Unknown");
    // The engine speed is rounded, not cut off: 6500.7 is logged as 6501.
    analytics->LogShiftPerformed(race, shift.FromGear, ShiftResultName(shift.Result), carName,
                                 static_cast<std::int32_t>(std::nearbyint(shift.FromRpm)), shift.Direction);
}

} // namespace DragRacing::UI
