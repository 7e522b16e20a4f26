/*
 * Feeds the base card from the garage: the present selection once during Initialize, then later
 * ones through a subscription that Deinitialize drops before the base tears down.
 */
#include "game/UI/CurrentCarDataPresenter.h"

#include "engine/core/GameObject.h"
#include "framework/Architecture/ScopedServiceLocator.h"

namespace DragRacing::UI {

void CurrentCarDataPresenter::Initialize()
{
    CarDataPresenter::Initialize();
    using Korrin::Architecture::ServiceLocatorScope;
    _garageService = ServiceLocator()->Get<Services::GarageService>(ServiceLocatorScope::Application);
    if (!_garageService) return;
    _selectedCarChanged = _garageService->OnSelectedCarChanged.SubscribeScoped(
        [this](const Services::GarageService::CarPtr& car) { SetData(car); });
    // The subscription reports changes only, so a car selected earlier is applied by hand.
    if (auto car = _garageService->SelectedCar()) SetData(car);
}

void CurrentCarDataPresenter::Deinitialize()
{
    _selectedCarChanged.Reset();
    CarDataPresenter::Deinitialize();
}

Engine::Component* CurrentCarDataPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CurrentCarDataPresenter>();
    // The subscription is not copied, because its handler captures this presenter.
    CopyPresenterTo(*copy);
    return copy;
}

} // namespace DragRacing::UI
