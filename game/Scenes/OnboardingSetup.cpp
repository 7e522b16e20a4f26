/*
 * Builds one Onboarding component and fills it from three application services: the race content,
 * the tag database and the items database. Each lookup is checked separately, so a service that
 * isn't registered leaves its own fields at their defaults while the others are still filled.
 */
#include "game/Scenes/OnboardingSetup.h"

#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "game/Core/TagID.h"
#include "game/Races/Onboarding.h"
#include "game/Races/RaceContent.h"

namespace DragRacing::Scenes {

namespace {

constexpr std::int32_t CoinsItem = 1;

} // namespace

// Each call creates another Onboarding object; nothing here looks for one that already exists.
Onboarding* AddOnboarding(Korrin::Core::LoadScene* loadGameScene)
{
    using Korrin::Architecture::ServiceLocatorScope;
    using Korrin::RPG::Generated::TagID;
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    auto* onboarding = Engine::GameObject::Create("Onboarding")->AddComponent<Onboarding>();
    onboarding->_loadGameScene = loadGameScene;
    if (auto races = locator.Get<Races::RaceContent>(ServiceLocatorScope::Application)) {
        onboarding->_firstRace = races->FirstRace;
        onboarding->_firstTournamentRace = races->FirstTournamentRace;
    }
    if (auto rpg = locator.Get<Korrin::RPG::RPGGameDatabase>(ServiceLocatorScope::Application)) {
        onboarding->_firstRaceDoneTag = rpg->GetTagByEntityID(TagID::Tutorial_FirstRaceDone);
        onboarding->_buyCClassCarShowed = rpg->GetTagByEntityID(TagID::Tutorial_BuyCClassCarShowed);
    }
    // The item is looked up by its entity ID, 1, not by its position in the database.
    if (auto items = locator.Get<Korrin::RPG::Items::ItemsGameDatabase>(ServiceLocatorScope::Application))
        onboarding->_coins = items->GetItemByEntityID(CoinsItem);
    return onboarding;
}

} // namespace DragRacing::Scenes
