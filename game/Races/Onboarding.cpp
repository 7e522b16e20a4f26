/*
 * Answers the onboarding questions from three application-wide sources: the race session, the
 * account's components and the garage. Lasting progress sits in two account counters and two tags,
 * while IsSessionRace looks at the race registered at the moment. Since the sources are looked up
 * on each call, an answer can change from one call to the next.
 */
#include "game/Races/Onboarding.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "game/Cars/GarageService.h"
#include "game/Races/RaceSession.h"

namespace DragRacing {

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// Null stands for a missing account as well as a missing component, so callers need one test. The
// pointer is raw and the local hold on the account ends here, so use it at once and don't store
// it.
template <class T>
T* AccountComponent()
{
    auto account = AppServiceLocator::Instance().Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
    return account ? account->GetComponentFromLocator<T>() : nullptr;
}

std::shared_ptr<Services::GarageService> Garage()
{
    return AppServiceLocator::Instance().Get<Services::GarageService>(ServiceLocatorScope::Application);
}

} // namespace

// Matches by pointer first, then by positive ID, so two different races that both have ID 0 are
// not taken for the same one.
bool Onboarding::IsSessionRace(const std::shared_ptr<Races::RaceData>& race) const
{
    if (!race) return false;
    auto session = AppServiceLocator::Instance().Get<Races::RaceSession>(ServiceLocatorScope::Application);
    if (!session || !session->RaceData) return false;
    // The same content race, also after a restart read the content again.
    return session->RaceData == race || (race->ID > 0 && session->RaceData->ID == race->ID);
}

// An attribute the account doesn't have reads as 0, the same as no races done.
float Onboarding::Counter(std::int32_t id) const
{
    auto* attributes = AccountComponent<Korrin::RPG::RPGAttributesComponent>();
    return attributes && attributes->GetAttributeByEntityID(id) ? attributes->GetCurrentValue(id) : 0.0f;
}

bool Onboarding::IsFirstRace() const { return IsSessionRace(_firstRace); }

bool Onboarding::IsFirstTournamentRace() const { return IsSessionRace(_firstTournamentRace); }

// True for a session running the first race even when the campaign counter has already passed 1.
bool Onboarding::IsShiftTutorialRequired() const { return IsFirstRace() || !FirstCampaignRaceIsDone(); }

bool Onboarding::FirstCampaignRaceIsDone() const { return Counter(CampaignCounterID) >= 1; }

bool Onboarding::FirstTournamentRaceIsDone() const { return Counter(TournamentCounterID) >= 1; }

bool Onboarding::DCampaignIsDone() const { return Counter(CampaignCounterID) >= DCampaignRacesCount; }

bool Onboarding::DTournamentIsDone() const { return Counter(TournamentCounterID) >= DTournamentRacesCount; }

bool Onboarding::IsFirstRaceDone() const
{
    auto* tags = AccountComponent<Korrin::RPG::RPGTagsComponent>();
    return tags && _firstRaceDoneTag && tags->HasTag(_firstRaceDoneTag.get());
}

// Without the tags component or the tag nothing is stored, and IsFirstRaceDone stays false.
void Onboarding::SetFirstRaceDone()
{
    if (auto* tags = AccountComponent<Korrin::RPG::RPGTagsComponent>(); tags && _firstRaceDoneTag) tags->AddTag(_firstRaceDoneTag);
}

// A missing _buyCClassCarShowed tag skips just the shown-before test, while missing _coins makes
// the answer false. At exactly 70000 coins it is still false. The tag is read here but not added,
// so the answer stays true until something else adds it.
bool Onboarding::BuyCClassCarIsRecomended() const
{
    if (!DCampaignIsDone() || !DTournamentIsDone()) return false;
    auto garage = Garage();
    if (!garage || garage->AnyCar(Cars::CarTier::C)) return false;
    auto* tags = AccountComponent<Korrin::RPG::RPGTagsComponent>();
    auto* inventory = AccountComponent<Korrin::RPG::Items::InventoryComponent>();
    if (!tags || !inventory || !_coins) return false;
    if (_buyCClassCarShowed && tags->HasTag(_buyCClassCarShowed.get())) return false;
    return inventory->GetAmount(_coins.get()) > CClassCarCoins;
}

// A second car ends this hint even if neither car has nitro, and the garage has the last word
// through CanBuyUpgrade.
bool Onboarding::FirstCarWithoutNitro() const
{
    auto garage = Garage();
    if (!garage || garage->Cars().size() != 1) return false;
    const auto& car = garage->Cars().front();
    if (!car || !car->Upgrades || car->Upgrades->Get(Cars::UpgradeCategory::Nitro).Level > 0) return false;
    return garage->CanBuyUpgrade(Cars::UpgradeCategory::Nitro, 0);
}

void Onboarding::StartFirstRace()
{
    auto garage = Garage();
    if (!garage) return;
    // The session must be registered before the scene loads, because the race's start-up tasks
    // read their cars from it.
    AppServiceLocator::Instance().Register<Races::RaceSession>(
        std::make_shared<Races::RaceSession>(_firstRace, garage->SelectedCar(), 0, 0, nullptr), ServiceLocatorScope::Application);
    if (auto* loader = _loadGameScene.Get()) loader->Load();
}

} // namespace DragRacing
