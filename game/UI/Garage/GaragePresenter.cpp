/*
 * Mirrors the garage service into the window: the cars in the service's sort order and the
 * selected car's parameters. Service events lead to UpdateCars or UpdateParams, which build a
 * fresh model and hand it to the view. A pick in the list travels the other way, through
 * CarSelected to the service, whose events then bring the window up to date. Rebuilds asked for
 * during such a pick are postponed by two flags.
 */
#include "game/UI/Garage/GaragePresenter.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Cars/CarDerivedBuilder.h"
#include "game/Cars/CarEntity.h"
#include "game/Cars/SimpleCaptureService.h"

namespace DragRacing::UI {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

void GaragePresenter::Initialize()
{
    WindowPresenter::Initialize();
    _garageService = AppServiceLocator::Instance().Get<Services::GarageService>(ServiceLocatorScope::Application);
    if (!_garageService) return;
    _garage += _garageService->OnCarsChanged.SubscribeScoped([this] { UpdateCars(); });
    _garage += _garageService->OnSelectedCarChanged.SubscribeScoped([this](const Services::GarageService::CarPtr&) { UpdateParams(); });
    _garage += _garageService->OnFilterChanged.SubscribeScoped([this] { UpdateCars(); });
    // Events report only later changes, so the first fill is done by hand.
    UpdateCars();
    UpdateParams();
}

void GaragePresenter::Deinitialize()
{
    // The handlers capture this, so they are dropped before the base class tears down.
    _garage.Clear();
    _selection.Reset();
    WindowPresenter::Deinitialize();
}

void GaragePresenter::SetFocus(bool focus)
{
    WindowPresenter::SetFocus(focus);
    if (focus) UpdateCars();
}

void GaragePresenter::UpdateCars()
{
    if (!_garageService) return;
    if (_inSelection) {
        _rebuildPending = true;
        return;
    }
    // Unsubscribed before the model is swapped, so the old list can no longer report picks here.
    _selection.Reset();
    _previousModel = std::move(_carsDataModel);
    std::vector<std::shared_ptr<Cars::CarData>> selected;
    // With no selected car the list starts without a selection; a null entry is never pushed.
    if (_garageService->SelectedCar()) selected.push_back(_garageService->SelectedCar());
    _carsDataModel = std::make_shared<CarList>(_garageService->GetCars(_garageService->Filter()), selected);
    _selection = _carsDataModel->OnItemSelectedStateChanged.SubscribeScoped(
        [this](std::int32_t, const std::shared_ptr<Cars::CarData>& car, bool isSelected) { CarSelected(car, isSelected); });
    // Only this window's pictures: other screens keep their captures.
    if (auto* capture = Cars::SimpleCaptureService::Instance()) capture->CancelAllAndClearQueue(GetGameObject());
    if (IGarageView* view = View()) view->SetCars(_carsDataModel);
}

void GaragePresenter::UpdateParams()
{
    auto car = _garageService ? _garageService->SelectedCar() : nullptr;
    if (!car || !car->CarEntity || !car->CarEntity->CarSpecAsset) return;
    const auto& entity = *car->CarEntity;
    // UpgradesPresenter passes a raised copy of the levels as the last argument; this window has
    // no step to preview and passes null.
    auto params = Simulation::CarDerivedBuilder::BuildCarParams(*entity.CarSpecAsset, entity.CarUpgradesData.get(), car->Upgrades.get(), nullptr);
    if (IGarageView* view = View()) view->SetParams(std::make_shared<Korrin::UI::ListDataModel<Cars::CarParameter>>(std::move(params)));
}

void GaragePresenter::CarSelected(const std::shared_ptr<Cars::CarData>& car, bool selected)
{
    // A change of selection may also report the card that lost it; only the newly selected one
    // matters.
    if (!selected || !_garageService) return;
    _inSelection = true;
    _garageService->SelectCar(car);
    _inSelection = false;
    // Several requests during SelectCar collapse into one rebuild. The list's own event is still
    // on the call stack here, which is why UpdateCars parks the old model in _previousModel
    // instead of releasing it.
    if (_rebuildPending) {
        _rebuildPending = false;
        UpdateCars();
    }
}

} // namespace DragRacing::UI
