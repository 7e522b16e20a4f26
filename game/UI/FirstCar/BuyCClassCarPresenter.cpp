/*
 * Offers a list of cars and waits for the garage to change. Initialize loads the offers once;
 * ShowView starts listening and sets the shown tag when the base reports the view as shown. The
 * first garage change after that selects the last car, ends the listening and closes the window if
 * it has the focus.
 */
#include "game/UI/FirstCar/BuyCClassCarPresenter.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "framework/Saves/SaveSystem.h"
#include "framework/UI/WindowManager.h"

namespace DragRacing::UI {

using Korrin::Architecture::ServiceLocatorScope;

void BuyCClassCarPresenter::Initialize()
{
    WindowPresenter::Initialize();
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    _carsShopService = locator.Get<Cars::CarsShopService>(ServiceLocatorScope::Application);
    _garageService = locator.Get<Services::GarageService>(ServiceLocatorScope::Application);
    auto offers = std::make_shared<std::vector<Services::CarShopOffer>>();
    if (_carsShopService) *offers = _carsShopService->GetCClassCarsOffer();
    _offers = std::make_shared<Korrin::UI::ListDataModel<Services::CarShopOffer>>(offers, nullptr);
    if (auto* view = View()) view->SetCarOffers(_offers);
}

void BuyCClassCarPresenter::Deinitialize()
{
    _carsChanged.Reset();
    WindowPresenter::Deinitialize();
}

void BuyCClassCarPresenter::ShowView(Korrin::Architecture::MVP::ViewCallback callback)
{
    // The show may end after this presenter is gone, so its callback checks the reference; the
    // caller's callback runs either way.
    Engine::Ref<BuyCClassCarPresenter> self(this);
    WindowPresenter::ShowView([self, callback] {
        if (auto* presenter = self.Get()) {
            if (presenter->_garageService)
                presenter->_carsChanged =
                    presenter->_garageService->OnCarsChanged.SubscribeScoped([presenter] { presenter->OnCarsChanged(); });
            presenter->MarkShown();
        }
        if (callback) callback();
    });
}

// Every showing marks it, so the menu offers it only once.
void BuyCClassCarPresenter::MarkShown()
{
    auto actor = Korrin::Architecture::AppServiceLocator::Instance().Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
    auto* tags = actor ? actor->GetComponentFromLocator<Korrin::RPG::RPGTagsComponent>() : nullptr;
    if (!tags) return;
    tags->AddTag(_buyCClassCarShowed);
    // Saved at once, so the tag does not wait for a later save.
    Korrin::Saves::SaveSystem::Save(false);
}

void BuyCClassCarPresenter::OnCarsChanged()
{
    // Unsubscribes first, so that a change caused by the selection below cannot enter here again.
    _carsChanged.Reset();
    // The last car is taken as the one just bought: with A and B owned, buying C gives A, B, C and
    // selects C.
    if (_garageService && !_garageService->Cars().empty()) _garageService->SelectCar(_garageService->Cars().back());
    auto* windows = Korrin::UI::WindowManager::Existing();
    // The change may arrive while another window has the focus, and that one must stay open.
    if (windows && windows->IsFocused(this)) windows->CloseFocusedWindow({}, true);
}

} // namespace DragRacing::UI
