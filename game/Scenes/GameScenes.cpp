#include "game/Scenes/GameScenes.h"
#include "game/Scenes/GameAudio.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "engine/platform/PlatformServices.h"
#include "framework/Analytics/Firebase/InitializeFirebaseAnalyticsLogger.h"
#include "framework/Core/ContentFiles.h"
#include "framework/Core/Game.h"
#include "framework/Core/PrepareGameDatabase.h"
#include "framework/Core/Scene.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InitializeItemFactory.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/RPG/RPGCuesComponent.h"
#include "framework/RPG/RPGEffectsComponent.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "framework/Saves/SaveSystem.h"
#include "framework/Tasks/SerialTasks.h"
#include "framework/Tasks/SimpleTask.h"
#include "game/Races/MapMetaData.h"
#include "game/Races/RaceContent.h"
#include "game/Scenes/MenuScene.h"
#include "framework/VantorServices/InitializeVantorServices.h"
#include "framework/Worlds/WorldsGameDatabase.h"
#include "game/Analytics/AppLifecycleTelemetryReporter.h"
#include "game/Tasks/InitializeCarsService.h"
#include "game/Cars/InitializeCarsShopService.h"
#include "game/Scenes/ControlSkinsContent.h"
#include "game/RewardSystems/RewardSystemData.h"
#include "game/Scenes/ClaimWindowsUi.h"
#include "game/Services/InitializeOnlineTicketService.h"
#include "game/Tasks/InitializeFuelService.h"
#include "game/Tasks/InitializeDailyLogin.h"
#include "game/Tasks/InitializeSeason.h"
#include "game/Tasks/InitializeSeasonQuestsServices.h"
#include "game/Tasks/InitializeSponsorPayoutsService.h"
#include "game/Quests/SeasonQuestsContent.h"
#include "game/RewardSystems/SeasonRewardStorage.h"
#include "game/Tasks/InitializeTrophyRoad.h"
#include "framework/Core/PrepareTimeService.h"
#include "framework/Core/TimeService.h"
#include "framework/UI/WindowManager.h"
#include "game/Core/ZorvaneItemInfoMetaData.h"
#include "game/Database/CarPacksJson.h"
#include "game/Cars/CarCaptureRig.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/Saves/InitializeSaveDataManager.h"
#include "game/Saves/SetSaveSystemDisabledState.h"
#include "game/Scenes/LoaderUi.h"
#include "game/Scenes/RaceScenes.h"
#include "game/Scenes/SceneNames.h"
#include "game/Services/MobileGameServices/InitializeMobileGameService.h"
#include "game/Services/MobileGameServices/RegisterCloudSaveConflict.h"
#include "game/Services/MobileGameServices/WaitForResolveCloudSaveConflict.h"
#include "game/Services/FeaturedShopStorage.h"
#include "game/Tasks/InitializeAppSettings.h"
#include "game/Tasks/InitializeFeaturedShopOfferProvider.h"
#include "game/Tasks/InitializeOnlineService.h"
#include "game/Tasks/InitializeRedeemCodeService.h"
#include "game/Scenes/AdvertisementSetup.h"
#include "game/Tasks/InitializeGarageService.h"
#include "game/Tasks/InitializeUsersService.h"
#include "game/Tasks/InitializeZorvaneAnalyticsService.h"
#include "game/Tasks/InitializeZorvaneRemoteConfig.h"
#include "game/Tasks/PrepareAccountActor.h"
#include "game/UI/Claim/ShopClaimWindows.h"

namespace DragRacing::Scenes {

namespace {

constexpr const char* TrophyRoadContentFile = "TrophyRoad.json";
constexpr const char* DailyLoginContentFile = "DailyLogin.json";
// Content ids of the items and rarities the services use.
constexpr std::int32_t CoinsItem = 1;
constexpr std::int32_t CommonRarity = 2;
constexpr std::int32_t GemsItem = 3;
constexpr std::int32_t ConsumableRarity = 4;
constexpr std::int32_t OnlineTicketItem = 5;
constexpr std::int32_t FuelItem = 7;
constexpr std::int32_t SeasonBoosterItem = 6;

template <class T>
T* AddTask(Engine::GameObject* group, const char* name)
{
    return Engine::GameObject::Create(name, group)->AddComponent<T>();
}

// A content database read from its file; none (and a logged error) when the file is bad, so
// start-up goes on and the step registers nothing.
template <class Load>
auto ReadContent(const char* fileName, Load load) -> decltype(load())
{
    try {
        return load();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[Loader] ") + fileName + ": " + error.what());
        return nullptr;
    }
}

std::shared_ptr<Korrin::Core::GameDatabase> Prepared(Engine::GameObject* group, const char* name)
{
    for (auto* child : group->Children())
        if (child->Name() == name)
            if (auto* task = child->GetComponent<Korrin::Core::PrepareGameDatabase>()) return task->_gameDatabase;
    return nullptr;
}

// The car database with each car's pack and step prices, which name items and tags of the
// databases read before it; none (and a logged error) when any of them is bad. The packs of
// every shop section come back in packs.
std::shared_ptr<ZorvaneDatabase> ReadCars(Engine::GameObject* group, std::shared_ptr<Cars::CarPackCollection>& packs)
{
    auto items = std::dynamic_pointer_cast<Korrin::RPG::Items::ItemsGameDatabase>(Prepared(group, "PrepareItemsGameDatabase"));
    auto rpg = std::dynamic_pointer_cast<Korrin::RPG::RPGGameDatabase>(Prepared(group, "PrepareRPGGameDatabase"));
    if (!items || !rpg) return nullptr;
    return ReadContent(ZorvaneDatabase::ContentFile, [&] {
        auto cars = ZorvaneDatabase::LoadFromContent();
        packs = CarPacksJson::ApplyFromContent(*cars, {items.get(), rpg.get()});
        return cars;
    });
}

// A reward track's tiers and rewards, which name items, attributes and packs; none (and a logged error)
// when the content is bad, so its start-up task fails and the rest goes on.
std::shared_ptr<RewardSystems::RewardSystemData> ReadTrack(Engine::GameObject* group, const std::shared_ptr<Cars::CarPackCollection>& packs,
                                                            const char* fileName)
{
    auto items = std::dynamic_pointer_cast<Korrin::RPG::Items::ItemsGameDatabase>(Prepared(group, "PrepareItemsGameDatabase"));
    auto rpg = std::dynamic_pointer_cast<Korrin::RPG::RPGGameDatabase>(Prepared(group, "PrepareRPGGameDatabase"));
    if (!items || !packs) return nullptr;
    return ReadContent(fileName, [&] {
        return RewardSystems::RewardSystemData::LoadFromContent(fileName, {items.get(), rpg.get(), packs.get()});
    });
}

std::shared_ptr<RewardSystems::SeasonRewardStorage> ReadSeasons(Engine::GameObject* group, const std::shared_ptr<Cars::CarPackCollection>& packs)
{
    auto items = std::dynamic_pointer_cast<Korrin::RPG::Items::ItemsGameDatabase>(Prepared(group, "PrepareItemsGameDatabase"));
    auto rpg = std::dynamic_pointer_cast<Korrin::RPG::RPGGameDatabase>(Prepared(group, "PrepareRPGGameDatabase"));
    if (!items || !packs) return nullptr;
    return ReadContent(RewardSystems::SeasonRewardStorage::ContentFile,
                       [&] { return RewardSystems::SeasonRewardStorage::LoadFromContent({items.get(), rpg.get(), packs.get()}); });
}

// A season quest database with its slot rewards; none (and a logged error) when either is bad.
std::shared_ptr<Korrin::RPG::Quests::QuestsGameDatabase> ReadQuests(Engine::GameObject* group, const std::shared_ptr<Cars::CarPackCollection>& packs,
                                                                     const char* fileName, std::shared_ptr<Quests::SeasonQuestRewardsData>& rewards)
{
    auto items = std::dynamic_pointer_cast<Korrin::RPG::Items::ItemsGameDatabase>(Prepared(group, "PrepareItemsGameDatabase"));
    if (!items) return nullptr;
    return ReadContent(fileName, [&] {
        const auto json = Korrin::Core::ContentFiles::ReadJson(fileName);
        auto quests = Quests::SeasonQuestsContent::LoadQuests(json, fileName);
        rewards = Quests::SeasonQuestsContent::LoadRewards(json, *items, packs.get(), fileName);
        return quests;
    });
}

// The races and what each section of the race selection offers, registered for the menu and
// the race scene; none (and a logged error) when the file is bad.
void PrepareRaceContent()
{
    using Korrin::Architecture::ServiceLocatorScope;
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    if (locator.Get<Races::RaceContent>(ServiceLocatorScope::Application)) return;
    const Races::RaceContent::Databases databases{
        locator.Get<ZorvaneDatabase>(ServiceLocatorScope::Application).get(),
        locator.Get<Korrin::Worlds::WorldsGameDatabase>(ServiceLocatorScope::Application).get(),
        locator.Get<Korrin::RPG::Items::ItemsGameDatabase>(ServiceLocatorScope::Application).get(),
        locator.Get<Korrin::RPG::RPGGameDatabase>(ServiceLocatorScope::Application).get()};
    if (auto races = ReadContent(Races::RaceContent::ContentFile, [&] { return Races::RaceContent::LoadFromContent(databases); }))
        locator.Register(races, ServiceLocatorScope::Application);
}

// The account actor's template: the wallet, the progress flags and the counters of every
// attribute set the content has, with the effects (and their cues) that change them.
Korrin::RPG::AccountActor* CreateAccountActor()
{
    auto* object = Engine::GameObject::Create("AccountActor");
    auto* actor = object->AddComponent<Korrin::RPG::AccountActor>();
    auto* inventory = object->AddComponent<Korrin::RPG::Items::InventoryComponent>();
    auto* tags = object->AddComponent<Korrin::RPG::RPGTagsComponent>();
    auto* attributes = object->AddComponent<Korrin::RPG::RPGAttributesComponent>();
    auto* cues = object->AddComponent<Korrin::RPG::RPGCuesComponent>();
    auto* effects = object->AddComponent<Korrin::RPG::RPGEffectsComponent>();
    auto database = Korrin::Architecture::AppServiceLocator::Instance().Get<Korrin::RPG::RPGGameDatabase>(
        Korrin::Architecture::ServiceLocatorScope::Application);
    if (database)
        attributes->_attributeSets =
            std::make_unique<std::vector<std::shared_ptr<Korrin::RPG::RPGAttributeSetEntity>>>(database->AttributeSets);
    actor->_actorComponents = {Engine::Ref<Korrin::Core::BaseActorComponent>(inventory),
                               Engine::Ref<Korrin::Core::BaseActorComponent>(tags),
                               Engine::Ref<Korrin::Core::BaseActorComponent>(attributes),
                               Engine::Ref<Korrin::Core::BaseActorComponent>(cues),
                               Engine::Ref<Korrin::Core::BaseActorComponent>(effects)};
    effects->SetActor(actor);
    effects->Reset();
    return actor;
}

// The first scene. Its start-up runs in this order: content databases and the item factory,
// saving switched on, the save manager (which loads the saved state), the settings and the
// account restored from it, every service that reads its section of the save (the remote
// configuration and the offers it overrides before the cars shop that lists them), and
// analytics.
void BuildLoader(Engine::SceneInstance&, const std::string& serverUrl)
{
    // The save system outlives the Loader: every later scene saves through it.
    if (!Korrin::Saves::SaveSystem::IsCreated()) {
        auto* saveSystem = Engine::GameObject::Create("SaveSystem");
        saveSystem->AddComponent<Korrin::Saves::SaveSystem>()->SaveOnAppLostFocus = true;
        Engine::Runtime::Current().DontDestroyOnLoad(saveSystem);
    }

    // The music carries on across every later scene.
    GameAudio::CreateMusicPlayer();

    // The process singleton: its pause event reaches the services that refresh on resume.
    if (!Korrin::Core::Game::IsCreated()) Engine::GameObject::Create("Game")->AddComponent<Korrin::Core::Game>();

    auto* sceneObject = Engine::GameObject::Create("Scene");
    auto* scene = sceneObject->AddComponent<Korrin::Core::Scene>();
    auto* startUp = Engine::GameObject::Create("StartUp", sceneObject);
    scene->OnStartTask = startUp->AddComponent<Korrin::Tasks::SerialTasks>();

    AddTask<Korrin::Core::PrepareGameDatabase>(startUp, "PrepareItemsGameDatabase")->_gameDatabase =
        ReadContent(Korrin::RPG::Items::ItemsGameDatabase::ContentFile, [] {
            Korrin::RPG::Items::ItemInfoMetaDataTypes types;
            Items::ZorvaneItemInfoMetaData::Register(types);
            return Korrin::RPG::Items::ItemsGameDatabase::LoadFromContent(types);
        });
    AddTask<Korrin::Core::PrepareGameDatabase>(startUp, "PrepareRPGGameDatabase")->_gameDatabase =
        ReadContent(Korrin::RPG::RPGGameDatabase::ContentFile, [] { return Korrin::RPG::RPGGameDatabase::LoadFromContent(); });
    AddTask<Korrin::Core::PrepareGameDatabase>(startUp, "PrepareWorldsGameDatabase")->_gameDatabase =
        ReadContent(Korrin::Worlds::WorldsGameDatabase::ContentFile,
                    [] { return Korrin::Worlds::WorldsGameDatabase::LoadFromContent(Races::MapMetaData::Read); });
    std::shared_ptr<Cars::CarPackCollection> packs;
    auto cars = ReadCars(startUp, packs);
    AddTask<Korrin::Core::PrepareGameDatabase>(startUp, "PrepareZorvaneDatabase")->_gameDatabase = cars;
    // The car pictures of every card come from this scene's capture queue.
    if (cars) Cars::CarCaptureRig::Create(cars->Art);
    AddTask<Korrin::RPG::Items::InitializeItemFactory>(startUp, "InitializeItemFactory");
    // The races name cars, maps, items and counters, so they are read once those are prepared.
    AddTask<Korrin::Tasks::SimpleTask>(startUp, "PrepareRaceContent")->OnActivate.Subscribe(PrepareRaceContent);
    // The clock outlives the Loader: the fuel refills wait on it in every scene.
    if (!Korrin::Core::TimeService::IsCreated()) {
        auto* time = Engine::GameObject::Create("TimeService");
        time->AddComponent<Korrin::Core::TimeService>();
        Engine::Runtime::Current().DontDestroyOnLoad(time);
    }
    AddTask<Korrin::Core::PrepareTimeService>(startUp, "PrepareTimeService");
    AddTask<Saves::SetSaveSystemDisabledState>(startUp, "SetSaveSystemDisabledState")->Disabled = false;
    // The cloud save and its conflict window before the save manager starts the first
    // synchronisation.
    auto* mobile = AddTask<Services::MobileGameServices::InitializeMobileGameService>(startUp, "InitializeMobileGameService");
    mobile->_timeSaveKey = "CloudSaveMetaData";
    mobile->_dataSaveKey = "CloudSaveData";
    mobile->_holdCloudChanges = &RaceSceneLoaded;
    AddTask<Services::MobileGameServices::RegisterCloudSaveConflict>(startUp, "RegisterCloudSaveConflict");
    AddTask<Saves::InitializeSaveDataManager>(startUp, "InitializeSaveDataManager")->LoadSaveData = true;
    // The settings come from the record the save manager has just read.
    AddTask<InitializeAppSettings>(startUp, "InitializeAppSettings")->_mixer = Engine::PlatformServices::Current().AudioMixer();
    AddTask<Actors::PrepareAccountActor>(startUp, "PrepareAccountActor")->_accountActorTemplate = CreateAccountActor;
    // After the save manager (the device id in the save), before the users service.
    AddTask<Services::Online::InitializeOnlineService>(startUp, "InitializeOnlineService")->_prodServerUrl = serverUrl;
    // After the saved state is loaded and the account restored; the cars shop follows them.
    AddTask<Services::InitializeCarsService>(startUp, "InitializeCarsService");
    AddTask<Services::InitializeGarageService>(startUp, "InitializeGarageService");
    // The services runtime, then the remote configuration, then the offers that read it, all
    // before the cars shop, which lists the offers.
    AddTask<Korrin::VantorServices::InitializeVantorServices>(startUp, "InitializeVantorServices");
    AddTask<Services::InitializeZorvaneRemoteConfig>(startUp, "InitializeZorvaneRemoteConfig")->_productionEnvironmentId = "production";
    auto* featured = AddTask<Services::InitializeFeaturedShopOfferProvider>(startUp, "InitializeFeaturedShopOfferProvider");
    featured->_packs = packs;
    featured->_storage = ReadContent(Services::FeaturedShopStorage::ContentFile, [] { return Services::FeaturedShopStorage::LoadFromContent(); });
    auto* shop = AddTask<Cars::InitializeCarsShopService>(startUp, "InitializeCarsShopService");
    shop->_packCollection = packs;
    shop->_database = cars;
    shop->_claimWindows = std::make_shared<UI::Claim::ShopClaimWindows>();
    // The control skins: the shop stores the skin of an unlocked cockpit; the menu and the race read them.
    auto skins = ControlSkinsContent::Catalog(packs.get());
    shop->_controlSkinCatalog = skins;
    Korrin::Architecture::AppServiceLocator::Instance().Register(skins, Korrin::Architecture::ServiceLocatorScope::Application);
    auto* fuel = AddTask<Services::InitializeFuelService>(startUp, "InitializeFuelService");
    fuel->refillTimeInMinutes = 20;
    fuel->_fuelItem = FuelItem;
    fuel->_fuelRarity = ConsumableRarity;
    fuel->_refillCurrency = GemsItem;
    auto* tickets = AddTask<Services::InitializeOnlineTicketService>(startUp, "InitializeOnlineTicketService");
    tickets->_onlineTicket = OnlineTicketItem;
    tickets->_refillCurrency = GemsItem;
    tickets->_rarity = ConsumableRarity;
    AddTask<Services::InitializeRedeemCodeService>(startUp, "InitializeRedeemCodeService");
    // The sponsor payouts before the quests whose conditions count their claims.
    auto* sponsor = AddTask<Services::InitializeSponsorPayoutsService>(startUp, "InitializeSponsorPayoutsService");
    sponsor->_coins = CoinsItem;
    sponsor->_rarity = CommonRarity;
    // The trophy road is the users service's level provider, so it comes first.
    AddTask<RewardSystems::InitializeTrophyRoad>(startUp, "InitializeTrophyRoad")->_data = ReadTrack(startUp, packs, TrophyRoadContentFile);
    AddTask<Users::InitializeUsersService>(startUp, "InitializeUsersService");
    AddTask<RewardSystems::InitializeDailyLogin>(startUp, "InitializeDailyLogin")->_data = ReadTrack(startUp, packs, DailyLoginContentFile);
    // The season follows the remote configuration and attaches itself to the cars shop.
    AddTask<Services::InitializeSeason>(startUp, "InitializeSeason")->_rewardStorage = ReadSeasons(startUp, packs);
    // The quest databases before their services.
    std::shared_ptr<Quests::SeasonQuestRewardsData> dailyRewards, weeklyRewards;
    auto* dailyQuests = AddTask<Korrin::Core::PrepareGameDatabase>(startUp, "PrepareDailySeasonQuests");
    dailyQuests->_gameDatabase = ReadQuests(startUp, packs, Quests::SeasonQuestsContent::DailyContentFile, dailyRewards);
    dailyQuests->id = "DailySeasonQuests";
    auto* weeklyQuests = AddTask<Korrin::Core::PrepareGameDatabase>(startUp, "PrepareWeeklySeasonQuests");
    weeklyQuests->_gameDatabase = ReadQuests(startUp, packs, Quests::SeasonQuestsContent::WeeklyContentFile, weeklyRewards);
    weeklyQuests->id = "WeeklySeasonQuests";
    auto* daily = AddTask<Quests::InitializeDailySeasonQuestsService>(startUp, "InitializeDailySeasonQuestsService");
    daily->_refillItemEntity = GemsItem;
    daily->_ratiry = ConsumableRarity;
    daily->_rewardsData = dailyRewards;
    daily->_seasonBoosterItemEntity = SeasonBoosterItem;
    AddTask<Quests::InitializeWeeklySeasonQuestsService>(startUp, "InitializeWeeklySeasonQuestsService")->_rewardsData = weeklyRewards;
    // The logger before the service that gathers it.
    AddTask<Korrin::Analytics::Firebase::InitializeFirebaseAnalyticsLogger>(startUp, "InitializeFirebaseAnalyticsLogger");
    AddTask<Analytics::InitializeZorvaneAnalyticsService>(startUp, "InitializeZorvaneAnalyticsService")->_loggerIDs = {"FirebaseAnalytics"};
    // Last: the presenters find every service, then the screen is uncovered.
    BuildLoaderUi(*startUp);
    if (auto* windows = Engine::Runtime::Current().FindObjectOfType<Korrin::UI::WindowManager>(true))
        if (auto* pool = windows->_windowPoolParent.Get()) BuildClaimWindows(*pool);
    // The consent step asks in a window, so it follows the screen's uncovering.
    AddAdvertisementStartUp(*startUp);
    // Once the screen is uncovered, a conflict the first synchronisation found is answered
    // before play goes on.
    AddTask<Services::MobileGameServices::WaitForResolveCloudSaveConflict>(startUp, "WaitForResolveCloudSaveConflict");
    // Start-up ends in the menu.
    AddTask<Korrin::Tasks::SimpleTask>(startUp, "LoadMainMenu")->OnActivate.Subscribe([] { Engine::Runtime::Current().LoadSceneAsync(MenuScene); });
}

} // namespace

void RegisterGameScenes(Engine::Runtime& runtime, std::string serverUrl)
{
    // Before the first scene loads, so start-up is timed from here.
    Analytics::AppLifecycleTelemetryReporter::Install();
    runtime.RegisterScene(LoaderScene, [serverUrl](Engine::SceneInstance& scene) { BuildLoader(scene, serverUrl); });
    RegisterMenuScene(runtime);
    RegisterRaceScenes(runtime);
}

} // namespace DragRacing::Scenes
