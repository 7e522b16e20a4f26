/*
 * Offers the starting cars and launches the first race once one is selected. The selection is
 * listened to only between the end of showing and the next hide, so a change outside that span
 * starts nothing. The race itself is a callback, which may be empty.
 */
#include "game/UI/FirstCar/BuyFirstCarPresenter.h"

#include "framework/Architecture/AppServiceLocator.h"

namespace DragRacing::UI {

using Korrin::Architecture::ServiceLocatorScope;

void BuyFirstCarPresenter::Initialize()
{
    WindowPresenter::Initialize();
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    _carsShopService = locator.Get<Cars::CarsShopService>(ServiceLocatorScope::Application);
    _garageService = locator.Get<Services::GarageService>(ServiceLocatorScope::Application);
    _carsService = locator.Get<Cars::CarsService>(ServiceLocatorScope::Application);
    auto offers = std::make_shared<std::vector<Services::CarShopOffer>>();
    if (_carsShopService) *offers = _carsShopService->GetStartCarsOffer();
    // Without the shop service the model is still made, with an empty list, so the view gets a
    // valid one.
    _offers = std::make_shared<Korrin::UI::ListDataModel<Services::CarShopOffer>>(offers, nullptr);
    if (auto* view = View()) view->SetCarOffers(_offers);
}

void BuyFirstCarPresenter::Deinitialize()
{
    _selectedCarChanged.Reset();
    WindowPresenter::Deinitialize();
}

void BuyFirstCarPresenter::ShowView(Korrin::Architecture::MVP::ViewCallback callback)
{
    Engine::Ref<BuyFirstCarPresenter> self(this);
    // Subscribing waits for the view to be shown; the reference is checked because the presenter
    // may be gone by then.
    WindowPresenter::ShowView([self, callback] {
        auto* presenter = self.Get();
        if (presenter && presenter->_garageService)
            presenter->_selectedCarChanged = presenter->_garageService->OnSelectedCarChanged.SubscribeScoped(
                [presenter](const Services::GarageService::CarPtr&) { presenter->OnSelectedCarChanged(); });
        if (callback) callback();
    });
}

void BuyFirstCarPresenter::HideView(Korrin::Architecture::MVP::ViewCallback callback)
{
    _selectedCarChanged.Reset();
    WindowPresenter::HideView(std::move(callback));
}

void BuyFirstCarPresenter::OnSelectedCarChanged()
{
    // Dropped before the race starts, so a further selection in the same showing cannot start it
    // twice.
    _selectedCarChanged.Reset();
    if (_startFirstRace) _startFirstRace();
}

} // namespace DragRacing::UI
