/*
 * Follows one race from the screen's side and settles it when it ends. Initialize caches the
 * session and the cars and subscribes to the race state; the Finished state leads to RaceFinished,
 * which picks the winner, moves the collection counter, reports the result, pays the rewards and
 * opens the result window. The order of those steps matters: the counter must be written before
 * the window looks for the next race, and the rewards are put and saved before the window appears.
 * The first entry of _carSimulations is taken as the player throughout.
 */
#include "game/UI/Gameplay/GameplayScreenPresenter.h"

#include <algorithm>
#include <limits>

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/Saves/SaveSystem.h"
#include "framework/UI/WindowManager.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Autoplay/AutoplayLogger.h"
#include "game/Cars/CarEntity.h"
#include "game/Game/CarSimulation.h"
#include "game/Races/DragRaceGameSession.h"
#include "game/Races/DragRaceGameState.h"
#include "game/Races/MapMetaData.h"
#include "game/Races/Onboarding.h"
#include "game/Races/RaceCounters.h"
#include "game/RewardSystems/TrophyRoad.h"
#include "game/Services/OnlineTicketService.h"
#include "game/UI/Controls/ControlLayoutProfileBinder.h"
#include "game/UI/GameResult/GameResultPresenter.h"
#include "game/UI/GameResult/OnlineGameResultWindowPresenter.h"
#include "game/Users/IUsersService.h"

namespace DragRacing::UI {

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

template <class T>
std::shared_ptr<T> App()
{
    return AppServiceLocator::Instance().Get<T>(ServiceLocatorScope::Application);
}

std::string RaceName(const Races::RaceSession* session)
{
    return session && session->RaceData ? session->RaceData->AnalyticsRaceName() : std::string("Unknown");
}

// Truncates toward zero: 12.3456 s gives 12345.
std::int64_t Milliseconds(float seconds) { return static_cast<std::int64_t>(seconds * 1000.0f); }

constexpr float LossCoins = 500;
constexpr std::int32_t DuelTickets = 1;

} // namespace

void GameplayScreenPresenter::Initialize()
{
    WindowPresenter::Initialize();
    _raceSession = App<Races::RaceSession>();
    _usersService = App<Users::IUsersService>();
    _accountAttributes = Races::RaceCounters::AccountAttributes();
    _onlineTicketService = App<Services::OnlineTicketService>();
    auto* game = _gameSession.Get();
    // Without a game session there is nothing to follow: no subscriptions are made and no race
    // start is logged.
    if (!game) return;
    _carSimulations = game->CarSimulations;
    // The player's car is the first simulation; an empty list leaves an empty reference, which
    // later uses test for.
    _playerCarSim = _carSimulations.empty() ? Engine::Ref<CarSimulation>() : _carSimulations.front();
    if (auto* state = game->GameState.Get())
        _raceStateChanged = state->OnRaceStateChanged.SubscribeScoped([this](RaceState s) { GameState_RaceStateChanged(s); });
    // The callbacks capture this, so the scoped subscriptions are members and Deinitialize resets
    // them.
    if (auto* player = _playerCarSim.Get())
        _playerFinished = player->OnRaceFinished.SubscribeScoped([this](CarSimulation* s) { PlayerCarSim_OnRaceFinished(s); });
    // The subscription reports later changes, so the state the race is already in is passed to the
    // view by hand.
    if (auto* view = View(); view && game->GameState) view->SetRaceState(game->GameState->RaceState);
    if (auto analytics = App<Analytics::AnalyticsService>()) analytics->LogRaceStarted(RaceName(_raceSession.get()));
}

void GameplayScreenPresenter::Deinitialize()
{
    WindowPresenter::Deinitialize();
    _raceStateChanged.Reset();
    _playerFinished.Reset();
}

void GameplayScreenPresenter::ShowView(Korrin::Architecture::MVP::ViewCallback callback)
{
    WindowPresenter::ShowView(std::move(callback));
    RefreshControlLayout();
}

void GameplayScreenPresenter::RefreshControlLayout()
{
    if (auto* binder = _controlLayoutProfileBinder.Get()) binder->ApplyProfileWithOverrides();
}

void GameplayScreenPresenter::GameState_RaceStateChanged(RaceState state)
{
    if (auto* view = View()) view->SetRaceState(state);
    if (state == RaceState::Finished) RaceFinished();
}

void GameplayScreenPresenter::PlayerCarSim_OnRaceFinished(CarSimulation*)
{
    // The player may cross the line before the race is over. The view waits here, and the result
    // follows when the state becomes Finished.
    if (auto* view = View()) view->SetWaitingToResult();
}

CarGameResult GameplayScreenPresenter::GetCarGameResult(const CarSimulation& simulation, bool isWinner)
{
    // Filled by position, so the order must match the fields of CarGameResult. The four floats
    // would swap without a compile error.
    return {isWinner, simulation.CarData(), simulation.RaceTime(), simulation.ZeroToHundredTime(), simulation.ZeroToSixtyTime(),
            simulation.MaxSpeed()};
}

void GameplayScreenPresenter::RaceFinished()
{
    if (_finished) return;  // once per race scene
    _finished = true;
    auto* onboarding = Onboarding::Instance();
    // A plain pointer for reading; _raceSession keeps the session alive for the whole method.
    const auto* session = _raceSession.get();

    // 1. First race.
    if (onboarding->IsFirstRace()) onboarding->SetFirstRaceDone();

    // 2. Winning time.
    std::vector<CarSimulation*> cars;
    // Empty references are skipped, so from here on the index counts the cars that are present.
    for (const auto& ref : _carSimulations)
        if (auto* car = ref.Get()) cars.push_back(car);
    // Starts at the largest float so that any real time lowers it; with no cars it is 0.
    float winningTime = cars.empty() ? 0 : std::numeric_limits<float>::max();
    for (auto* car : cars) winningTime = std::min(winningTime, car->RaceTime());

    // 3. Per-car results: on equal times the player wins.
    std::vector<CarGameResult> results;
    bool playerWon = false;
    for (size_t i = 0; i < cars.size(); ++i) {
        // The exact comparison works because winningTime is a copy of one of these times. With
        // 12.5 and 12.5 the player wins and the opponent does not; with 13.1 and 12.4 the opponent
        // wins.
        const bool winner = i == 0 ? cars[i]->RaceTime() == winningTime : !playerWon && cars[i]->RaceTime() == winningTime;
        if (i == 0) playerWon = winner;
        results.push_back(GetCarGameResult(*cars[i], winner));
    }
    auto* player = cars.empty() ? nullptr : cars.front();
    auto* opponent = cars.size() > 1 ? cars[1] : nullptr;
    const float playerTime = player ? player->RaceTime() : 0;

    // 4. Collection counter, on a win only; the blocked flag is read before the counter moves.
    bool nextRaceBlocked = false;
    if (playerWon) {
        // On a win the next race is held back until the first tournament race is done. After a
        // loss the flag stays false.
        nextRaceBlocked = !onboarding->FirstTournamentRaceIsDone();
        auto* attributes = _accountAttributes.Get();
        const auto collection = session ? session->RaceCollection : nullptr;
        if (collection && collection->CounterRPGAttribute && attributes)
            if (auto* counter = attributes->GetAttributeForEntity(collection->CounterRPGAttribute.get())) {
                // Writes the value the session was created with instead of adding 1 to the
                // counter. A session with WinCounterValue 3 sets it to 3, whatever it held before.
                counter->SetBaseValue(static_cast<float>(session->WinCounterValue));
                // The base value has changed, so the attribute is recalculated before the result
                // window reads the counter for the next race.
                attributes->RecalculateAttribute(counter);
            }
    }

    // 5. Personal best, from the race's first map; not awaited.
    if (_usersService && session && session->RaceData && !session->RaceData->Maps.empty())
        if (const auto& map = session->RaceData->Maps.front())
            if (auto meta = std::dynamic_pointer_cast<Races::MapMetaData>(map->Metadata))
                (void)_usersService->TryUpdatePersonalBestAsync(meta->Length, playerTime);

    // 6. Analytics.
    if (auto analytics = App<Analytics::AnalyticsService>()) {
        const std::string carName = player && player->CarData() && player->CarData()->CarEntity ? player->CarData()->CarEntity->Name : "Unknown";
        if (playerWon)
            analytics->LogRaceWon(RaceName(session), carName, Milliseconds(playerTime));
        else
            analytics->LogRaceLost(RaceName(session), carName, Milliseconds(playerTime));
    }
    // 7. The balancing aid's race log; nothing unless its logs are open.
    auto carText = [](const CarSimulation* car, std::string& name, std::string& levels, std::int32_t& powerIndex) {
        // Used for both cars. A missing car gives "Unknown", no levels and a power index of 0, so
        // the log call needs no checks.
        const auto data = car ? car->CarData() : nullptr;
        name = data && data->CarEntity ? data->CarEntity->Name : "Unknown";
        levels = data && data->Upgrades ? data->Upgrades->JoinedLevels() : std::string();
        powerIndex = data ? data->PowerIndex() : 0;
    };
    std::string playerName, playerLevels, opponentName, opponentLevels;
    std::int32_t playerPI = 0, opponentPI = 0;
    carText(player, playerName, playerLevels, playerPI);
    carText(opponent, opponentName, opponentLevels, opponentPI);
    const float opponentTime = opponent ? opponent->RaceTime() : 0;
    const std::string title = session && session->RaceData ? session->RaceData->Title : std::string("Unknown");
    AutoplayLogger::LogRaceResult(RaceName(session), title, playerName, playerLevels, playerPI, Milliseconds(playerTime), opponentName,
                                  opponentLevels, opponentPI, Milliseconds(opponentTime), playerTime <= opponentTime);

    // 8. The event the season quests count.
    OnRaceFinished().Raise(_raceSession.get(), playerWon);

    // 9. Rewards, put and saved.
    const auto rewards = GenerateRewards(playerWon);
    // Comes before the result window, so leaving that window early cannot lose the rewards.
    PutRewardsToInventory(rewards);

    // 10. The result window.
    OpenResultWindow(playerWon, results, rewards, nextRaceBlocked);
}

GameplayScreenPresenter::Rewards GameplayScreenPresenter::GenerateRewards(bool isWinner)
{
    Rewards rewards;
    // A loss pays 500 coins and nothing more. While IsFirstRace holds, a loss falls through to the
    // same rewards as a win.
    if (!isWinner && !Onboarding::Instance()->IsFirstRace()) {
        rewards.push_back(std::make_shared<Korrin::RPG::Items::Item>(_coinsEntity, _rarity, 0, LossCoins));
        return rewards;
    }
    if (auto road = App<RewardSystems::TrophyRoad>(); road && !road->IsFinished())
        rewards.push_back(std::make_shared<Korrin::RPG::Items::Item>(_trophyRoadPoint, _rarity, 0, 1.0f));
    auto session = App<Races::RaceSession>();
    // Without a session the list ends with the trophy road point, if there was one.
    if (!session) return rewards;
    if (session->RaceCollection && session->RaceCollection->Section == Races::RaceSectionType::Duel && _onlineTicketService &&
        !_onlineTicketService->IsWinsDailyLimitReached()) {
        // The daily limit is tested before the ticket is added. Once it is reached, a duel still
        // pays the session's own rewards below.
        _onlineTicketService->AddTickets(0, false, false, true);
        rewards.push_back(_onlineTicketService->CreateTicketItem(DuelTickets));
    }
    // The session's rewards come last, so the list runs from the trophy road point through the
    // duel ticket to these.
    rewards.insert(rewards.end(), session->Rewards.begin(), session->Rewards.end());
    return rewards;
}

void GameplayScreenPresenter::PutRewardsToInventory(const Rewards& rewards)
{
    auto actor = App<Korrin::RPG::AccountActor>();
    auto* inventory = actor ? actor->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>() : nullptr;
    // Items without an entity are skipped here, just as GameResultView leaves them out of its
    // reward texts.
    if (inventory)
        for (const auto& item : rewards)
            if (item && item->ItemEntity()) inventory->Put(item);
    // One save after the whole list, made even when there is no inventory to put it in.
    Korrin::Saves::SaveSystem::Save(false);
}

void GameplayScreenPresenter::OpenResultWindow(bool playerWon, const std::vector<CarGameResult>& results, const Rewards& rewards,
                                               bool nextRaceBlocked)
{
    auto* windows = Korrin::UI::WindowManager::Existing();
    // Without a window manager the race ends with no result window, but counter and rewards are
    // already settled.
    if (!windows) return;
    // A missing session or collection counts as not online and opens the ordinary window.
    const bool online = _raceSession && _raceSession->RaceCollection && _raceSession->RaceCollection->Section == Races::RaceSectionType::Online;
    BaseGameResultWindowPresenter* window = nullptr;
    if (online)
        window = windows->Open<OnlineGameResultWindowPresenter>(true);
    else
        window = windows->Open<GameResultPresenter>(true);
    // The virtual call reaches the override of the window opened above. The player simulation may
    // be null here, in which case the online window reports no score.
    if (window) window->SetData(playerWon, _playerCarSim.Get(), results, rewards, nextRaceBlocked);
}

} // namespace DragRacing::UI
