/*
 * Sends the view an empty-or-not state and the next refill time, on enabling and on each later
 * change of the fuel service. The subscription lives only while the object is enabled, so enabling
 * refreshes first to catch up on changes missed meanwhile.
 */
#include "game/UI/Refill/RefillFuelCountdownPresenter.h"

#include "framework/Architecture/AppServiceLocator.h"

namespace DragRacing::UI::Refill {

void RefillFuelCountdownPresenter::Initialize()
{
    PresenterOf::Initialize();
    _fuelService = Korrin::Architecture::AppServiceLocator::Instance().Get<Services::FuelService>(
        Korrin::Architecture::ServiceLocatorScope::Application);
    // An OnEnable that ran before the service was fetched returned without subscribing, so an
    // object that is already active is caught up here.
    if (GetGameObject()->ActiveInHierarchy()) OnEnable();
}

void RefillFuelCountdownPresenter::Deinitialize()
{
    _changed.Reset();
    _fuelService.reset();
    PresenterOf::Deinitialize();
}

void RefillFuelCountdownPresenter::OnEnable()
{
    if (!_fuelService) return;
    Refresh();
    _changed = _fuelService->OnChanged.SubscribeScoped([this] { Refresh(); });
}

void RefillFuelCountdownPresenter::OnDisable() { _changed.Reset(); }

void RefillFuelCountdownPresenter::Refresh()
{
    auto* view = View();
    if (!view || !_fuelService) return;
    view->SetState(_fuelService->Current() <= 0 ? 1 : 0);
    view->SetCountdown(_fuelService->NextRefillDateTime);
}

} // namespace DragRacing::UI::Refill
