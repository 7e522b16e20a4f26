/*
 * Keeps the view's design list in step with the garage's selected car and writes a pick back to
 * that car. Follow switches cars, and UpdateDesigns builds a fresh list then and after each slot
 * change. A pick therefore travels from the list to the car, whose slot event can lead back into
 * UpdateDesigns.
 */
#include "game/UI/Garage/CarDesignSelectorPresenter.h"

#include "framework/Architecture/AppServiceLocator.h"

namespace DragRacing::UI {

void CarDesignSelectorPresenter::Initialize()
{
    PresenterOf::Initialize();
    using Korrin::Architecture::ServiceLocatorScope;
    _garageService = Korrin::Architecture::AppServiceLocator::Instance().Get<Services::GarageService>(ServiceLocatorScope::Application);
    if (!_garageService) return;
    _selectedCarChanged = _garageService->OnSelectedCarChanged.SubscribeScoped(
        [this](const Services::GarageService::CarPtr& car) { Follow(car); });
    // The subscription covers later changes only, so the car already selected is taken up here.
    Follow(_garageService->SelectedCar());
}

void CarDesignSelectorPresenter::Deinitialize()
{
    _selectedCarChanged.Reset();
    _slotChanged.Reset();
    _selection.Reset();
    PresenterOf::Deinitialize();
}

void CarDesignSelectorPresenter::Follow(std::shared_ptr<Cars::CarData> car)
{
    // Dropped before the switch, so the former car's slot changes no longer rebuild the list.
    _slotChanged.Reset();
    _carData = std::move(car);
    if (!_carData) return;
    _slotChanged = _carData->OnSelectedDesignSlotChanged.SubscribeScoped([this](std::int32_t) { UpdateDesigns(); });
    UpdateDesigns();
}

void CarDesignSelectorPresenter::UpdateDesigns()
{
    if (!_carData) return;
    _selection.Reset();
    // A pick can lead here from inside the old list's own event; holding that list until the next
    // rebuild keeps it alive while the event finishes.
    _previousModel = std::move(_designsDataModel);
    std::vector<std::shared_ptr<Cars::CarDesign>> designs;
    if (_carData->CarDesigns) designs = *_carData->CarDesigns;
    std::vector<std::shared_ptr<Cars::CarDesign>> selected;
    if (auto current = _carData->GetCurrendDesign()) selected.push_back(current);
    _designsDataModel = std::make_shared<DesignList>(std::move(designs), selected);
    // Subscribed after the current design is marked, so the marking itself writes nothing back.
    // The list keeps the order of CarDesigns, so picking row 2 selects slot 2.
    _selection = _designsDataModel->OnItemSelectedStateChanged.SubscribeScoped(
        [this](std::int32_t index, const std::shared_ptr<Cars::CarDesign>&, bool isSelected) {
            if (isSelected && _carData) _carData->SetSelectedDesignSlot(index);
        });
    if (ICarDesignSelectorView* view = View()) view->SetDesigns(_designsDataModel);
}

} // namespace DragRacing::UI
