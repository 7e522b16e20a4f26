/*
 * Connects one car's data to the card view: SetData drops the old car's subscriptions, subscribes
 * to the new one and then pushes the full state once through Show. Later changes reach the view
 * through the two handlers.
 */
#include "game/UI/CarDataPresenter.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Cars/CarEntity.h"
#include "game/Users/IUsersService.h"

namespace DragRacing::UI {

void CarDataPresenter::SetData(std::shared_ptr<Cars::CarData> carData)
{
    // Both handlers belong to the old car and the design one reads _carData, so they go before it
    // is replaced.
    _powerIndexChanged.Reset();
    _designChanged.Reset();
    _carData = std::move(carData);
    // Null data only unsubscribes; the view keeps what it last showed.
    if (!_carData) return;
    _powerIndexChanged = _carData->OnPowerIndexChanged.SubscribeScoped([this](std::int32_t value) {
        if (ICarDataView* view = View()) view->SetPowerIndex(value);
    });
    _designChanged = _carData->OnDesignChanged.SubscribeScoped([this] {
        if (ICarDataView* view = View())
            view->SetCarDesign(_carData->CarEntity ? _carData->CarEntity->CarDesignData : nullptr, _carData->GetCurrendDesign());
        auto users = Korrin::Architecture::AppServiceLocator::Instance().Get<Users::IUsersService>(
            Korrin::Architecture::ServiceLocatorScope::Application);
        if (users) users->TryUpdateCustomDataAsync(std::stop_token());
    });
    Show();
}

// Needs _carData to be set; a car without an entity gets an empty title and null design data.
void CarDataPresenter::Show()
{
    ICarDataView* view = View();
    if (!view) return;
    const auto& pack = _carData->CarEntity ? _carData->CarEntity->CarPack : nullptr;
    view->SetTitle(pack ? pack->Title : std::string());
    if (pack) view->SetTier(pack->CarTier);
    view->SetCarDesign(_carData->CarEntity ? _carData->CarEntity->CarDesignData : nullptr, _carData->GetCurrendDesign());
    view->SetPowerIndex(_carData->PowerIndex());
}

void CarDataPresenter::Deinitialize()
{
    // Ends the subscriptions, whose handlers capture this, before the base is torn down.
    SetData(nullptr);
    PresenterOf::Deinitialize();
}

Engine::Component* CarDataPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarDataPresenter>();
    CopyPresenterTo(*copy);
    return copy;
}

} // namespace DragRacing::UI
