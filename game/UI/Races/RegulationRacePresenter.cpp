/*
 * Offers the regulation races as a list model and turns a selection change in it into a race
 * session and a scene load. The session carries the garage's selected car and the collection it
 * came from.
 */
#include "game/UI/Races/RegulationRacePresenter.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Races/RaceSession.h"

namespace DragRacing::UI {

void RegulationRacePresenter::Initialize()
{
    PresenterOf::Initialize();
    using Korrin::Architecture::ServiceLocatorScope;
    _garageService = Korrin::Architecture::AppServiceLocator::Instance().Get<Services::GarageService>(ServiceLocatorScope::Application);
    // Without Data the view gets an empty list, not a null one.
    _racesDataModel = std::make_shared<RaceList>(Data ? Data->Races : std::vector<std::shared_ptr<Races::RaceData>>());
    _selection = _racesDataModel->OnItemSelectedStateChanged.SubscribeScoped([this](std::int32_t, const std::shared_ptr<Races::RaceData>& race, bool) {
        if (!race) return;
        auto car = _garageService ? _garageService->SelectedCar() : nullptr;
        // Registered before the load, so the session is already in the application scope when the
        // game scene starts.
        Korrin::Architecture::AppServiceLocator::Instance().Register(
            std::make_shared<Races::RaceSession>(race, car, Races::RaceSession::GetSeed(*race), 0, Data), ServiceLocatorScope::Application);
        if (auto* loader = _loadGameScene.Get()) loader->Load();
    });
    // The view gets the model last, when the handler is already listening.
    if (auto* view = View()) view->SetRaces(_racesDataModel);
}

void RegulationRacePresenter::Deinitialize()
{
    PresenterOf::Deinitialize();
    _selection.Reset();
}

} // namespace DragRacing::UI
