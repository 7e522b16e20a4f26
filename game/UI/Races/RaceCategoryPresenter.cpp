/*
 * Drives a race category window from the section it is given to the start of a race. SetData fills
 * the list and subscribes to its selection, and each selection change goes through SetRaceSession,
 * which builds a new session and decides whether the selected car meets the race's requirement.
 * The race button works on that stored session: it checks the requirement, fuel and tickets, pays,
 * registers the session and loads the scene. The collection in _data must be in place before
 * SetRaceSession runs, because the race's position is looked up in it. The duel window also stores
 * the picked index on the account and saves.
 */
#include "game/UI/Races/RaceCategoryPresenter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/RPGAttribute.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Cars/CarEntity.h"
#include "game/UI/MessageInfoPresenter.h"

namespace DragRacing::UI {

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

} // namespace

void RaceCategoryPresenter::Initialize()
{
    WindowPresenter::Initialize();
    auto& locator = AppServiceLocator::Instance();
    _garageService = locator.Get<Services::GarageService>(ServiceLocatorScope::Application);
    if (auto account = locator.Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application))
        _accountAttributes = account->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>();
    _fuelService = locator.Get<Services::FuelService>(ServiceLocatorScope::Application);
    _onlineTicketService = locator.Get<Services::OnlineTicketService>(ServiceLocatorScope::Application);
    // The window manager comes from the scene scope, unlike the application services above, and is
    // held as a Ref rather than shared ownership.
    _windowManager = locator.Get<Korrin::UI::WindowManager>(ServiceLocatorScope::Scene).get();
}

void RaceCategoryPresenter::Deinitialize()
{
    WindowPresenter::Deinitialize();
    // The selection handler captures this, so the subscription must not outlive the window.
    _racesSelection.Reset();
}

void RaceCategoryPresenter::ViewShowed() { WindowPresenter::ViewShowed(); }

void RaceCategoryPresenter::SetData(const std::shared_ptr<RaceSection>& section)
{
    if (!section) return;
    _data = section->RaceCollectionData;
    auto* view = View();
    if (view) view->SetRaceCollection(_data);
    _validRaces = section->GetUnifinishedRaces();
    // Called directly because the list model below is built with this race already selected,
    // before anything listens to it.
    SetRaceSession(section->CurrentRaceData);
    std::vector<std::shared_ptr<Races::RaceData>> selected;
    if (section->CurrentRaceData) selected.push_back(section->CurrentRaceData);
    // Drops the handler on the previous list before that list is replaced, so an old model can't
    // change the session.
    _racesSelection.Reset();
    _racesDataModel = std::make_shared<RaceList>(_validRaces, selected);
    _racesSelection = _racesDataModel->OnItemSelectedStateChanged.SubscribeScoped(
        [this](std::int32_t index, const std::shared_ptr<Races::RaceData>& race, bool on) { RacesDataModel_OnItemSelectedStateChanged(index, race, on); });
    // The view gets the list last, when the handler is already in place to hear selections made
    // through it.
    if (view) view->SetRaces(_racesDataModel);
}

void RaceCategoryPresenter::RacesDataModel_OnItemSelectedStateChanged(std::int32_t, const std::shared_ptr<Races::RaceData>& race, bool)
{
    SetRaceSession(race);
}

void RaceCategoryPresenter::SetRaceSession(const std::shared_ptr<Races::RaceData>& race)
{
    if (!race) return;
    const std::int32_t seed = Races::RaceSession::GetSeed(*race);
    // Stays -1 when there is no collection or the race is not in it. The search compares shared
    // pointers, so an equal copy of a race is not found.
    std::int32_t index = -1;
    if (_data) {
        auto it = std::find(_data->Races.begin(), _data->Races.end(), race);
        if (it != _data->Races.end()) index = static_cast<std::int32_t>(it - _data->Races.begin());
    }
    // The third race of a collection has index 2, which gives 2, or 3 when the collection
    // increments after a win; a race that isn't found gives -1 or 0.
    const std::int32_t winCounter = index + (_data && _data->AutoincrementCounterAfterWin ? 1 : 0);
    auto car = _garageService ? _garageService->SelectedCar() : nullptr;
    _raceSession = std::make_shared<Races::RaceSession>(race, car, seed, winCounter, _data);
    auto* view = View();
    if (view) view->SetRace(race);
    // A required car takes the place of the tier test. Otherwise the tier must match exactly, so a
    // car of any other tier fails. Without a selected car neither test passes.
    if (race->RequiredCar)
        _requirementMet = car && car->CarEntity == race->RequiredCar;
    else
        _requirementMet = car && car->CarTier() == race->RequiredCarTier;
    if (view) {
        // Panel 0 stands for a met requirement and panel 1 for an unmet one.
        view->SetPanelState(_requirementMet ? 0 : 1);
        view->SetRequirements(race->RequiredCarTier, race->RequiredCar);
    }
}

void RaceCategoryPresenter::Race(const std::shared_ptr<Races::RaceCollectionData>& collection, const std::shared_ptr<Races::RaceData>& race,
                                     Korrin::Core::LoadScene* loadScene)
{
    // Set before SetRaceSession, which reads the race's index and the win counter rule from it.
    _data = collection;
    SetRaceSession(race);
    _loadGameScene = loadScene;
    Race();
}

void RaceCategoryPresenter::Race()
{
    if (!_raceSession || !_raceSession->RaceData) return;
    // The panel shows what the car lacks: the button does nothing then.
    if (!_requirementMet) return;
    // A second press (double click, key repeat, a scene still loading) pays nothing more.
    if (_raceStarted) return;
    const auto& race = *_raceSession->RaceData;
    // Fuel and tickets are both checked before either is paid, so a lack of tickets costs no fuel.
    // A missing service skips both its check and its payment.
    if (_fuelService && !_fuelService->HasFuel(race.Fuel)) {
        // The message is the fallback for when no refill callback is set or the callback reports
        // that no window opened.
        if (!(_refillWindows.OpenFuel && _refillWindows.OpenFuel())) ShowMessage("Not enough fuel for this race. Fuel refills over time.");
        return;
    }
    if (_onlineTicketService && !_onlineTicketService->HasTickets(race.OnlineTickets)) {
        if (!(_refillWindows.OpenTickets && _refillWindows.OpenTickets())) ShowMessage("Not enough online tickets for this race.");
        return;
    }
    if (_fuelService) _fuelService->ConsumeFuel(race.Fuel, false);
    if (_onlineTicketService) _onlineTicketService->ConsumeFuel(race.OnlineTickets, false);
    _raceStarted = true;
    // Registered before the load starts, so the session can already be found while the race scene
    // comes up.
    AppServiceLocator::Instance().Register(_raceSession, ServiceLocatorScope::Application);
    if (auto* loader = _loadGameScene.Get()) loader->Load();
}

void RaceCategoryPresenter::ShowMessage(const std::string& text) const
{
    // Falls back to an existing manager when the scene scope gave none at Initialize; with
    // neither, the message is dropped.
    auto* manager = _windowManager.Get() ? _windowManager.Get() : Korrin::UI::WindowManager::Existing();
    if (!manager) return;
    if (auto* window = manager->Open<MessageInfoPresenter>(true)) {
        window->SetTitle("Race");
        window->SetText(text);
    }
}

void DuelWindowPresenter::RacesDataModel_OnItemSelectedStateChanged(std::int32_t index, const std::shared_ptr<Races::RaceData>& race, bool selected)
{
    // The base runs first, so the session follows the pick even when the collection has no counter
    // or the account has no attributes.
    RaceCategoryPresenter::RacesDataModel_OnItemSelectedStateChanged(index, race, selected);
    if (!selected || !_data || !_data->CounterRPGAttribute) return;
    auto* attributes = _accountAttributes.Get();
    if (!attributes) return;
    if (auto* attribute = attributes->GetAttributeForEntity(_data->CounterRPGAttribute.get())) {
        // The base value must change before the recalculation, and both come before the save.
        // Picking index 2 stores 2.0.
        attribute->SetBaseValue(static_cast<float>(index));
        attributes->RecalculateAttribute(_data->CounterRPGAttribute->ID());
        Korrin::Saves::SaveSystem::Save(false);
    }
}

} // namespace DragRacing::UI
