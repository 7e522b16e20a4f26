#include "game/UI/Races/RacePresenter.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Races/MapMetaData.h"
#include "game/Races/RaceSession.h"

namespace DragRacing::UI {

void RacePresenter::Initialize()
{
    PresenterOf::Initialize();
    _carsService = CarsService();
}

std::shared_ptr<Cars::CarsService> RacePresenter::CarsService()
{
    if (_carsService) return _carsService;
    return Korrin::Architecture::AppServiceLocator::Instance().Get<Cars::CarsService>(Korrin::Architecture::ServiceLocatorScope::Application);
}

Engine::Component* RacePresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<RacePresenter>();
    CopyPresenterTo(*copy);
    return copy;
}

void RacePresenter::SetData(const std::shared_ptr<Races::RaceData>& race)
{
    _race = race;
    auto* view = View();
    if (!view || !race) return;
    view->SetTitle(race->Title);
    view->SetFuelConsumption(race->Fuel);
    view->SetOnlineTicketConsumption(race->OnlineTickets);
    view->SetShowDifficulty(race->LeaderboardID.empty());
    // The first map's length, as the personal best counts it; a map of another kind leaves it.
    if (!race->Maps.empty() && race->Maps.front())
        if (auto meta = std::dynamic_pointer_cast<Races::MapMetaData>(race->Maps.front()->Metadata)) view->SetLength(meta->Length);
    // The session's opponent for the same seed, so the card shows the car that will race.
    Races::RaceSession session(race, nullptr, Races::RaceSession::GetSeed(*race), 0, nullptr);
    view->SetOpponent(session.AICar, &race->OpponentAI);
    view->SetRewards(std::make_shared<Korrin::UI::ListDataModel<std::shared_ptr<Korrin::RPG::Items::Item>>>(session.Rewards));
}

} // namespace DragRacing::UI
