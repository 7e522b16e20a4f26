/*
 * Builds garages over three JSON cars, with an inventory as the wallet, and checks buying,
 * selecting, sorting and the events these raise. The fixture registers the item services in
 * AppServiceLocator before it creates the account actor, and clears the locator at the end so that
 * no registration reaches the next test. The same coin and gem entities appear in the prices and
 * in the wallet, so a purchase shows up as a change in Amount. Two recording doubles and a local
 * saveable catch what the garage passes on after a bought step.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/Saves/SaveSystem.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemFactory.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Cars/CarEntity.h"
#include "game/Cars/GarageService.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/Users/IUsersService.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace DragRacing;
using Cars::UpgradeCategory;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Korrin::RPG::Items::Item;
using Korrin::RPG::Items::ItemEntity;
using Services::GarageFilter;
using Services::GarageService;

// Keeps one row per call as category, level and price index, so a second nitro step paid with the
// first price reads "Nitro 2 0".
class RecordingAnalytics final : public Analytics::AnalyticsService {
public:
    void LogUpgradeBought(const std::string& category, std::int32_t level, std::int32_t priceIndex) override
    {
        rows.push_back(category + " " + std::to_string(level) + " " + std::to_string(priceIndex));
    }
    std::vector<std::string> rows;
};

// Counts the publications; the rest of the interface is never called by the garage.
class CountingUsers final : public Users::IUsersService {
public:
    // The result is complete on return, so a test can read the count right after the garage call
    // without stepping frames.
    Engine::Async<bool> TryUpdateCustomDataAsync(std::stop_token) override
    {
        ++calls;
        return Engine::Async<bool>::FromResult(true);
    }
    int calls = 0;

    Engine::Event<const std::shared_ptr<Users::UserProfile>&>& LocalProfileChanged() override { return profileChanged; }
    Engine::Event<>& FriendListChanged() override { return friendsChanged; }
    bool IsInitialized() const override { return true; }
    std::shared_ptr<Users::UserProfile> LocalProfile() const override { return nullptr; }
    const FriendIds& FriendList() const override { return friends; }
    Engine::Async<void> InitializeAsync(std::stop_token) override { return Engine::Async<void>::Completed(); }
    Engine::Async<std::shared_ptr<Users::UserProfile>> RefreshLocalProfileAsync(std::stop_token) override { return NoProfile(); }
    Engine::Async<std::shared_ptr<Users::UserProfile>> GetProfileAsync(std::uint64_t, std::stop_token) override { return NoProfile(); }
    Engine::Async<bool> TrySetNicknameAsync(std::string, std::stop_token) override { return Engine::Async<bool>::FromResult(false); }
    Engine::Async<bool> TrySetAvatarAsync(std::shared_ptr<Users::UserAvatar>, std::stop_token) override
    {
        return Engine::Async<bool>::FromResult(false);
    }
    bool IsFriend(std::uint64_t) const override { return false; }
    bool TryAddFriend(std::uint64_t) override { return false; }
    bool TryRemoveFriend(std::uint64_t) override { return false; }
    Engine::Async<bool> TryUpdatePersonalBestAsync(Users::RaceLength, float) override { return Engine::Async<bool>::FromResult(false); }

private:
    // Already completed with null, so a caller that waits for a profile would not hang on this
    // double.
    static Engine::Async<std::shared_ptr<Users::UserProfile>> NoProfile()
    {
        return Engine::Async<std::shared_ptr<Users::UserProfile>>::FromResult(nullptr);
    }
    // The getters hand out references to these members, so the double has to outlive whoever
    // subscribes through it.
    Engine::Event<const std::shared_ptr<Users::UserProfile>&> profileChanged;
    Engine::Event<> friendsChanged;
    FriendIds friends;
};

// Three cars: "Vento" (C), "Aurex" (S) and "aurex" (C), each step priced 100 coins; the engine
// steps also take 5 gems. The wallet is an account actor's inventory.
class GarageTest : public Testing::EngineFixture {
protected:
    // The steps depend on each other: items first, then the locator, then the actor that uses the
    // inventory, and last the cars, whose prices point at the items.
    GarageTest()
    {
        _coins = _items->AddItem();
        _coins->Stackable = true;
        _gems = _items->AddItem();
        _gems->Stackable = true;
        _items->InitializeCache();
        auto& locator = AppServiceLocator::Instance();
        locator.Register<Korrin::RPG::Items::ItemsGameDatabase>(_items, ServiceLocatorScope::Application);
        locator.Register<Korrin::RPG::Items::IItemFactory>(std::make_shared<Korrin::RPG::Items::ItemFactory>(),
                                                           ServiceLocatorScope::Application);
        auto* object = Engine::GameObject::Create("Account");
        _actor = object->AddComponent<Korrin::RPG::AccountActor>();
        _inventory = object->AddComponent<Korrin::RPG::Items::InventoryComponent>();
        // The component list is filled by hand and has to be in place before Initialize runs on
        // the actor.
        _actor->_actorComponents = {_inventory};
        _actor->Initialize();

        nlohmann::json cars = nlohmann::json::array();
        // "Aurex" and "aurex" differ only in case and "Vento" sorts between them by character
        // code, which lets the sorting test tell an ordinal comparison from one that ignores case.
        const std::pair<const char*, const char*> models[] = {{"Vento", "C"}, {"Aurex", "S"}, {"aurex", "C"}};
        int id = 0;
        // Ids count up from 1 in the order of the table: Vento is 1, Aurex 2 and aurex 3.
        for (auto [title, tier] : models)
            cars.push_back({{"ID", ++id}, {"Name", title}, {"CarPack", {{"Title", title}, {"CarTier", tier}}},
                            {"CarSpecAsset", {{"gearRatios", {3.6, 2.2, 1.55, 1.2, 1.0}}}}});
        _database = ZorvaneDatabase::Load({{"Cars", cars}});
        _database->InitializeCache();
        for (const auto& car : _database->Cars)
            for (int c = 0; c < Cars::UpgradeCategoryCount; ++c) {
                // Taken by reference, since the loop replaces the steps inside the database
                // itself; a copy would leave the loaded ones in force.
                auto& steps = car->CarUpgradesData->GetCategory(static_cast<UpgradeCategory>(c)).Upgrades;
                steps.clear();
                // The step at index n takes a category from level n to n + 1, so five steps make 5
                // the highest level.
                for (int level = 0; level < 5; ++level) {
                    UpgradeData step{"Level " + std::to_string(level + 1), {5, 0, 0, 0, 0}, {}};
                    step.PaymentData.Prices = {{_coins, 100}};
                    // Category 0 is Engine. Its price list has coins at index 0 and gems at index
                    // 1, and TryUpgrade takes that index; the other categories have index 0 alone.
                    if (c == 0) step.PaymentData.Prices.push_back({_gems, 5});
                    steps.push_back(step);
                }
            }
        _carsService = std::make_shared<Cars::CarsService>(_database);
    }
    // The locator is a single instance shared by the whole process, so it would otherwise keep
    // this fixture's items and factory alive.
    ~GarageTest() override { AppServiceLocator::Instance().Clear(); }

    // Cars are created in the order of the ids, which is the order Cars() and the stable sorts
    // start from. An id the database doesn't have would put a null into the list.
    std::shared_ptr<GarageService> Garage(std::vector<int> ids, int selected = 0, GarageFilter filter = GarageFilter::PowerIndex)
    {
        GarageService::CarList cars;
        for (int id : ids) cars.push_back(_carsService->CreareCarData(id));
        return std::make_shared<GarageService>(_carsService, cars, selected, filter, _actor);
    }
    void Hold(const std::shared_ptr<ItemEntity>& entity, float amount)
    {
        _inventory->Put(std::make_shared<Item>(entity, nullptr, 0, amount));
    }
    float Amount(const std::shared_ptr<ItemEntity>& entity) const { return _inventory->GetAmount(entity.get()); }
    // Writes the levels straight into the car, past TryUpgrade, so neither a price nor an
    // installed time stands in the way.
    static void SetAll(Cars::CarData& car, int level)
    {
        for (int c = 0; c < Cars::UpgradeCategoryCount; ++c) car.Upgrades->Get(static_cast<UpgradeCategory>(c)).Level = level;
    }

    std::shared_ptr<Korrin::RPG::Items::ItemsGameDatabase> _items = std::make_shared<Korrin::RPG::Items::ItemsGameDatabase>();
    std::shared_ptr<ItemEntity> _coins, _gems;
    Korrin::RPG::AccountActor* _actor = nullptr;
    Korrin::RPG::Items::InventoryComponent* _inventory = nullptr;
    std::shared_ptr<ZorvaneDatabase> _database;
    std::shared_ptr<Cars::CarsService> _carsService;
};

} // namespace

TEST_F(GarageTest, NoStepPastLevelFiveAndNoneBeforeItsInstalledTime)
{
    // Enough for each step tried here, so a refusal in this test comes from the level or the time
    // and not from the price.
    Hold(_coins, 10000);
    auto garage = Garage({1});
    auto& car = *garage->SelectedCar();
    // The other categories stay one step short while the engine is at its end. That separates
    // "this category is done" from IsFullUpgraded, which needs them all at 5.
    SetAll(car, 4);
    car.Upgrades->Engine.Level = 5;
    EXPECT_FALSE(garage->UpgradeIsAvailable(UpgradeCategory::Engine));
    EXPECT_FALSE(garage->CanUpgrade(UpgradeCategory::Engine));
    EXPECT_FALSE(garage->TryUpgrade(UpgradeCategory::Engine, 0));
    EXPECT_TRUE(garage->CanUpgrade(UpgradeCategory::Nitro));
    EXPECT_FALSE(garage->IsFullUpgraded());
    SetAll(car, 5);
    EXPECT_TRUE(garage->IsFullUpgraded());
    EXPECT_FALSE(garage->AnyUpgrade());

    SetAll(car, 0);
    // An installed time one hour ahead blocks the next clutch step, although its level is 0 and
    // the wallet could pay.
    car.Upgrades->Clutch.Installed = Engine::Time::UtcNow().AddTicks(Engine::TimeSpan::TicksPerHour);
    EXPECT_FALSE(garage->IsReadyToUpgrade(UpgradeCategory::Clutch));
    EXPECT_FALSE(garage->TryUpgrade(UpgradeCategory::Clutch, 0));
    // Moves the clock by the same hour that was added above, so the wait is over and the refused
    // call now succeeds.
    Driver().AdvanceUtc(Engine::TimeSpan(Engine::TimeSpan::TicksPerHour));
    EXPECT_TRUE(garage->CanUpgrade(UpgradeCategory::Clutch));
    EXPECT_TRUE(garage->TryUpgrade(UpgradeCategory::Clutch, 0));
    EXPECT_EQ(car.Upgrades->Clutch.Level, 1);
}

TEST_F(GarageTest, AWalletTooSmallTakesNothingAndAnyListedPriceMayPay)
{
    // One coin short of the price of 100, the closest amount that must still be refused.
    Hold(_coins, 99);
    auto garage = Garage({1});
    auto& car = *garage->SelectedCar();
    EXPECT_FALSE(garage->CanUpgrade(UpgradeCategory::Nitro));
    EXPECT_FALSE(garage->TryUpgrade(UpgradeCategory::Nitro, 0));
    EXPECT_EQ(Amount(_coins), 99);
    EXPECT_EQ(car.Upgrades->Nitro.Level, 0);

    // Engine: 100 coins or 5 gems; only the gems are there.
    Hold(_gems, 5);
    EXPECT_TRUE(garage->CanUpgrade(UpgradeCategory::Engine));
    // Index 0 asks for 100 coins with 99 held, while -1 and 2 lie outside the two listed prices.
    // None may fall back to the gems, though these would pay.
    for (int index : {0, -1, 2}) EXPECT_FALSE(garage->TryUpgrade(UpgradeCategory::Engine, index)) << index;
    EXPECT_EQ(Amount(_coins), 99);
    EXPECT_EQ(Amount(_gems), 5);

    // The handlers share one list, so the check below covers the order of the events across the
    // garage and the car, not just their number.
    std::vector<std::string> events;
    garage->OnSelectedCarUpgraded.Subscribe([&](UpgradeCategory c) { events.push_back("upgraded " + std::to_string(static_cast<int>(c))); });
    garage->OnAnyUpgradeChanged.Subscribe([&] { events.push_back("any"); });
    car.OnPowerIndexChanged.Subscribe([&](int) { events.push_back("power"); });
    const int before = car.PowerIndex();
    EXPECT_TRUE(garage->TryUpgrade(UpgradeCategory::Engine, 1));
    EXPECT_EQ(Amount(_gems), 0);
    EXPECT_EQ(Amount(_coins), 99);
    EXPECT_EQ(car.Upgrades->Engine.Level, 1);
    EXPECT_GT(car.PowerIndex(), before);
    // Taking the gems changes the wallet and raises the first "any". The step then sets the new
    // power index, reports category 0 as upgraded and raises "any" again.
    EXPECT_EQ(events, (std::vector<std::string>{"any", "power", "upgraded 0", "any"})); // the take, then the step

    // A third listed price is offered by the screen, so it counts for CanUpgrade too.
    auto& step = car.CarEntity->CarUpgradesData->Engine.Upgrades[1];
    // With 99 coins and no gems left, 500 coins and 50 gems are out of reach and only the 90 coins
    // at index 2 can pay, which leaves 9.
    step.PaymentData.Prices = {{_coins, 500}, {_gems, 50}, {_coins, 90}};
    EXPECT_TRUE(garage->CanUpgrade(UpgradeCategory::Engine));
    EXPECT_TRUE(garage->TryUpgrade(UpgradeCategory::Engine, 2));
    EXPECT_EQ(Amount(_coins), 9);
    // A step without a price, or priced at nothing, is never bought for nothing.
    car.CarEntity->CarUpgradesData->Engine.Upgrades[2].PaymentData.Prices.clear();
    // Zero coins would be covered by the 9 in the wallet, so it is the price itself that makes the
    // garage refuse.
    car.CarEntity->CarUpgradesData->Tires.Upgrades[0].PaymentData.Prices = {{_coins, 0}};
    EXPECT_FALSE(garage->CanUpgrade(UpgradeCategory::Engine));
    EXPECT_FALSE(garage->TryUpgrade(UpgradeCategory::Tires, 0));
}

TEST_F(GarageTest, ABoughtStepIsReportedToTheRegisteredServicesOnly)
{
    Hold(_coins, 1000);
    auto garage = Garage({1});
    // Each bought step asks for a local save; a refused one doesn't.
    struct RecordingSaveable : Korrin::Saves::ISaveable {
        std::vector<bool> calls;
        bool Save(bool invokeCloudSave) override
        {
            calls.push_back(invokeCloudSave);
            return true;
        }
    } saveable;
    // The save system has to exist as a component before a purchase can reach the saveable
    // registered with it.
    Engine::GameObject::Create("SaveSystem")->AddComponent<Korrin::Saves::SaveSystem>();
    Korrin::Saves::SaveSystem::Register(&saveable);
    EXPECT_TRUE(garage->TryUpgrade(UpgradeCategory::Nitro, 0)); // nothing registered: skipped
    EXPECT_EQ(saveable.calls, std::vector<bool>{false});
    EXPECT_FALSE(garage->TryUpgrade(UpgradeCategory::Nitro, -1));
    EXPECT_EQ(saveable.calls, std::vector<bool>{false});

    auto analytics = std::make_shared<RecordingAnalytics>();
    auto users = std::make_shared<CountingUsers>();
    // Registered after the garage was built and after its first purchase, yet the next purchase
    // finds both, so the services can't be fixed when the garage is constructed.
    AppServiceLocator::Instance().Register<Analytics::AnalyticsService>(analytics, ServiceLocatorScope::Application);
    AppServiceLocator::Instance().Register<Cars::ICustomDataPublisher>(users, ServiceLocatorScope::Application);
    EXPECT_TRUE(garage->TryUpgrade(UpgradeCategory::Nitro, 0));
    // The row carries the level reached, 2 after the earlier purchase, followed by the price
    // index. The first purchase left no row because nothing was registered then.
    EXPECT_EQ(analytics->rows, (std::vector<std::string>{"Nitro 2 0"}));
    EXPECT_EQ(users->calls, 1);
    // Selecting the car that is already selected still publishes, taking the count from 1 to 2,
    // but it asks for no save.
    garage->SelectCar(garage->SelectedCar());
    EXPECT_EQ(users->calls, 2);
    EXPECT_EQ(saveable.calls, (std::vector<bool>{false, false}));
    // The registration holds a pointer to a local object, so it has to be withdrawn before the
    // test returns.
    Korrin::Saves::SaveSystem::Unregister(&saveable);
}

TEST_F(GarageTest, GetCarsSortsStablyPerFilter)
{
    auto garage = Garage({1, 2, 3});
    const auto& cars = garage->Cars();
    // Vento and aurex tie at 300, so only a stable sort is sure to keep them in garage order
    // behind Aurex with 500.
    cars[0]->SetPowerIndex(300);
    cars[1]->SetPowerIndex(500);
    cars[2]->SetPowerIndex(300);
    const auto titles = [](const GarageService::CarList& list) {
        std::vector<std::string> names;
        for (const auto& car : list) names.push_back(car->CarEntity->Name);
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(titles(garage->GetCars(GarageFilter::PowerIndex)), (Names{"Aurex", "Vento", "aurex"}));
    // S comes before C here, and the two C cars keep their garage order.
    EXPECT_EQ(titles(garage->GetCars(GarageFilter::Class)), (Names{"Aurex", "Vento", "aurex"}));
    // Ordinal: upper case before lower case, whatever the machine's locale.
    EXPECT_EQ(titles(garage->GetCars(GarageFilter::Alphabetically)), (Names{"Aurex", "Vento", "aurex"}));
    // Sorting goes by the pack title, while the helper prints the name. With two equal titles
    // "aurex", Vento comes first because upper case sorts lower, and the tied cars stay in garage
    // order.
    cars[1]->CarEntity->CarPack->Title = "aurex";
    EXPECT_EQ(titles(garage->GetCars(GarageFilter::Alphabetically)), (Names{"Vento", "Aurex", "aurex"}));
    // No sorting applies to the value 9, so the cars come back in garage order. The earlier calls
    // therefore sorted a copy and left the garage's own list alone.
    EXPECT_EQ(titles(garage->GetCars(static_cast<GarageFilter>(9))), (Names{"Vento", "Aurex", "aurex"}));
}

TEST_F(GarageTest, TheFirstCarAddedIsSelectedWithItsEventsInOrder)
{
    auto garage = Garage({});
    EXPECT_EQ(garage->SelectedCar(), nullptr);
    // With no car selected the save data holds -1 instead of an id.
    EXPECT_EQ(garage->GetSaveData().SelectedCar, -1);
    std::vector<std::string> events;
    garage->OnCarsChanged.Subscribe([&] { events.push_back("cars"); });
    garage->OnSelectedCarChanged.Subscribe([&](GarageService::CarPtr car) { events.push_back("selected " + car->CarEntity->Name); });
    garage->OnAnyUpgradeChanged.Subscribe([&] { events.push_back("any"); });
    // Into an empty garage, so the car is selected at once. The list event comes first, so a
    // handler of the selection already finds the car in the garage.
    garage->AddCar(_carsService->CreareCarData(2));
    EXPECT_EQ(events, (std::vector<std::string>{"cars", "selected Aurex", "any"}));
    events.clear();
    // A car is selected already, so adding another changes the list and nothing else: no selection
    // event and no "any".
    garage->AddCar(_carsService->CreareCarData(1));
    EXPECT_EQ(events, (std::vector<std::string>{"cars"}));
    EXPECT_EQ(garage->SelectedCar()->CarEntity->ID(), 2);
    garage->AddCar(std::make_shared<Cars::CarData>()); // no model: refused
    EXPECT_EQ(garage->Cars().size(), 2u);
}

TEST_F(GarageTest, AnyChangeInTheWalletMayChangeWhatCanBeBought)
{
    // Put in before the garage exists and anyone subscribes, so it isn't part of the count below.
    Hold(_coins, 50);
    auto garage = Garage({1});
    int raised = 0;
    garage->OnAnyUpgradeChanged.Subscribe([&] { ++raised; });
    // Taking 20 coins and adding a gem raise the event once each, although 30 coins and 1 gem
    // still buy nothing. The garage reports the change without checking whether an answer differs.
    _inventory->Take(_coins, 20, nullptr, nullptr);
    Hold(_gems, 1);
    EXPECT_EQ(raised, 2);
    // The garage holds only Vento, a C car; the S car in the database doesn't count because it
    // isn't owned.
    EXPECT_TRUE(garage->AnyCar(Cars::CarTier::C));
    EXPECT_FALSE(garage->AnyCar(Cars::CarTier::S));
}
