/*
 * Copies the fuel service's stock and progress to the view, once at initialization and again
 * whenever the service reports a change. The maximum is sent at initialization only.
 */
#include "game/UI/Refill/FuelInfoPresenter.h"

#include "framework/Architecture/AppServiceLocator.h"

namespace DragRacing::UI::Refill {

void FuelInfoPresenter::Initialize()
{
    PresenterOf::Initialize();
    _fuelService = Korrin::Architecture::AppServiceLocator::Instance().Get<Services::FuelService>(
        Korrin::Architecture::ServiceLocatorScope::Application);
    auto* view = View();
    // Without a service or a view nothing is subscribed, and the view gets no values from here.
    if (!_fuelService || !view) return;
    _changed = _fuelService->OnChanged.SubscribeScoped([this] {
        if (auto* v = View(); v && _fuelService) {
            v->SetCurrent(_fuelService->Current());
            v->SetProgress(_fuelService->Progress());
        }
    });
    view->SetCurrent(_fuelService->Current());
    view->SetMax(_fuelService->Max());
    view->SetProgress(_fuelService->Progress());
}

void FuelInfoPresenter::Deinitialize()
{
    // Unsubscribes before the service is released, so no change event reaches a presenter that is
    // shutting down.
    _changed.Reset();
    _fuelService.reset();
    PresenterOf::Deinitialize();
}

} // namespace DragRacing::UI::Refill
