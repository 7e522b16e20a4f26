/*
 * Checks how an inventory merges, splits, saves and restores stacks, and how a picked-up item
 * reaches the account. The first fixture puts a small content database and an item factory into
 * the service locator, then builds an actor whose inventory events all go to one text log. Tests
 * fill the inventory through Hold, act through Put or Take and compare the log, so the order of
 * events is checked along with the amounts. Both fixtures empty the locator on destruction,
 * because it is one shared instance that would carry registrations into the next test.
 */
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/Items/PutToAccountInventory.h"
#include "framework/RPG/ItemFactory.h"
#include "framework/Saves/SaveSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Korrin::RPG::Items;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// An actor with an inventory; the content has a stackable coin, a non-stackable gem (so stacks
// of it stay apart) and two rarities.
class InventoryTest : public Testing::EngineFixture {
protected:
    InventoryTest()
    {
        // The order of these AddItem and AddRarity calls fixes the ids that the save tests write
        // as plain numbers: coin 1, gem 2, common 3, rare 4. Adding content in between would shift
        // them and break those expectations.
        _coin = _database->AddItem();
        _coin->Name = "Coin";
        _coin->Stackable = true;
        _gem = _database->AddItem();
        _gem->Name = "Gem";
        _common = _database->AddRarity();
        _rare = _database->AddRarity();
        _database->InitializeCache();
        auto& locator = AppServiceLocator::Instance();
        // Both services are registered before the actor is initialised below, so the inventory can
        // find them from its initialisation on.
        locator.Register<ItemsGameDatabase>(_database, ServiceLocatorScope::Application);
        locator.Register<IItemFactory>(std::make_shared<ItemFactory>(), ServiceLocatorScope::Application);

        auto* object = Engine::GameObject::Create("Account");
        auto* actor = object->AddComponent<Korrin::Core::Actor>();
        _inventory = object->AddComponent<InventoryComponent>();
        // The component list is filled by hand before Initialize, since the inventory is brought
        // up through its actor here and not by a call of its own.
        actor->_actorComponents = {_inventory};
        actor->Initialize();
        // The three handlers write into one list, so a test can compare the order between
        // different kinds of event and not just their number.
        _inventory->OnItemAdded.Subscribe([this](const std::shared_ptr<Item>& i) { Log("added " + Name(i)); });
        _inventory->OnItemRemoved.Subscribe([this](const std::shared_ptr<Item>& i) { Log("removed " + Name(i)); });
        _inventory->OnItemAmountChanged.Subscribe([this](const std::shared_ptr<Item>& i, float from, float to) {
            Log(Engine::Format("changed {0} {1}->{2}", Name(i), from, to));
        });
    }
    ~InventoryTest() override { AppServiceLocator::Instance().Clear(); }

    // Puts a named stack directly, so the walk's order can be followed.
    std::shared_ptr<Item> Hold(const std::string& name, std::shared_ptr<ItemEntity> entity, float amount,
                               std::shared_ptr<ItemRarityEntity> rarity = nullptr)
    {
        // The name is stored and the item's own event subscribed before Put, so whatever Put
        // raises is already logged under that name. A line with "own" comes from the item and one
        // with "changed" from the inventory, which keeps the two sources apart.
        auto item = std::make_shared<Item>(std::move(entity), std::move(rarity), 1, amount);
        _names[item.get()] = name;
        item->OnAmountChanged.Subscribe([this, name](float from, float to) { Log(Engine::Format("{0} own {1}->{2}", name, from, to)); });
        _inventory->Put(item);
        return item;
    }
    std::string Name(const std::shared_ptr<Item>& item)
    {
        // Items are looked up by address, and the map does not keep them alive. "new" stands for
        // an item that no test named through Hold.
        auto it = _names.find(item.get());
        return it == _names.end() ? "new" : it->second;
    }
    void Log(std::string line) { _events.push_back(std::move(line)); }

    // Takes and reports what the callback received (nothing: null).
    std::shared_ptr<Item> Take(std::shared_ptr<ItemEntity> entity, float amount, std::shared_ptr<ItemRarityEntity> rarity = nullptr)
    {
        // Drops the lines left by Hold, so the log afterwards holds only what this take raised.
        _events.clear();
        std::shared_ptr<Item> received;
        // A null result and a callback that never ran would both leave the pointer empty, and the
        // flag tells them apart. It also requires the callback to run before Take returns, as it
        // writes to locals captured by reference.
        bool called = false;
        _inventory->Take(entity, amount, [&](std::shared_ptr<Item> item) { called = true; received = item; }, rarity);
        EXPECT_TRUE(called);
        return received;
    }

    std::shared_ptr<ItemsGameDatabase> _database = std::make_shared<ItemsGameDatabase>();
    std::shared_ptr<ItemEntity> _coin, _gem;
    std::shared_ptr<ItemRarityEntity> _common, _rare;
    // Not owned here: the component belongs to the game object made in the constructor.
    InventoryComponent* _inventory = nullptr;
    std::map<Item*, std::string> _names;
    std::vector<std::string> _events;
};

using Lines = std::vector<std::string>;

// The put item differs in rarity and level, yet its 3 join the 2 already held: one entry of 5,
// still of the common rarity. The stack's own event comes before the inventory's.
TEST_F(InventoryTest, StackablePutGrowsTheFirstHeldStackWhateverItsRarity)
{
    Hold("A", _coin, 2, _common);
    _events.clear();
    auto other = std::make_shared<Item>(_coin, _rare, 5, 3);
    _inventory->Put(other);
    EXPECT_EQ(_inventory->Items().size(), 1u);
    EXPECT_EQ(_events, (Lines{"A own 2->5", "changed A 2->5"}));
    EXPECT_EQ(_inventory->Items()[0]->Rarity(), _common);
}

// Two equal puts stay two entries, each reported as added and then as a change from 0. No "own"
// line appears, because the items' amounts do not change. GetAmount sums the entries, 2 + 2 = 4,
// while Get returns a single entry with its 2.
TEST_F(InventoryTest, NonStackablePutAlwaysAddsAnEntry)
{
    Hold("A", _gem, 2);
    Hold("B", _gem, 2);
    EXPECT_EQ(_events, (Lines{"added A", "changed A 0->2", "added B", "changed B 0->2"}));
    EXPECT_EQ(_inventory->GetAmount(_gem.get()), 4);
    EXPECT_EQ(_inventory->Get(_gem.get())->Amount(), 2);
    EXPECT_EQ(_names[_inventory->Get(_gem.get()).get()], "A"); // first in list order
    EXPECT_FALSE(_inventory->Contains(_coin.get()));
}

TEST_F(InventoryTest, PutThroughFactoryDataWithNoAmountChangesNothing)
{
    bool called = false;
    // Starts as a real item, so the null check below proves that the callback overwrote it.
    std::shared_ptr<Item> received = std::make_shared<Item>(_coin, nullptr, 0, 1);
    _inventory->Put(ItemFactoryData{_coin, nullptr, 0, 0}, [&](std::shared_ptr<Item> item) { called = true; received = item; });
    EXPECT_TRUE(called);
    EXPECT_EQ(received, nullptr);
    EXPECT_TRUE(_inventory->Items().empty());
    EXPECT_TRUE(_events.empty());

    // Ids 1 and 3 resolve to the coin and the common rarity, 2 is the level and 10 the amount. A
    // null callback is accepted.
    _inventory->Put(_inventory->CreateItemFactoryData(1, 3, 2, 10), nullptr);
    ASSERT_EQ(_inventory->Items().size(), 1u);
    EXPECT_EQ(_inventory->Items()[0]->ItemEntity(), _coin);
    EXPECT_EQ(_inventory->Items()[0]->Rarity(), _common);
    EXPECT_EQ(_inventory->Items()[0]->Level(), 2);
}

// B is last and holds more than asked, so it drops from 5 to 2 and stays in the inventory. The
// caller therefore needs a separate item for the 3 taken, and A is not touched.
TEST_F(InventoryTest, TakeUsesTheLastStackPartlyAndReportsANewItem)
{
    auto a = Hold("A", _gem, 2);
    auto b = Hold("B", _gem, 5);
    auto taken = Take(_gem, 3);
    ASSERT_NE(taken, nullptr);
    EXPECT_NE(taken, a);
    EXPECT_NE(taken, b);
    EXPECT_EQ(taken->Amount(), 3);
    EXPECT_EQ(b->Amount(), 2);
    EXPECT_EQ(a->Amount(), 2);
    EXPECT_EQ(_events, (Lines{"B own 5->2", "changed B 5->2"}));
}

// B leaves whole with 3, then the 2 of A are added to it, so the caller gets the B object itself
// with 5. B's growth is logged before A's removal, and also as an inventory change although B has
// already been removed.
TEST_F(InventoryTest, TakeWalksWholeStacksFromTheLastAndRaisesInOrder)
{
    auto a = Hold("A", _gem, 2);
    auto b = Hold("B", _gem, 3);
    auto taken = Take(_gem, 6); // one more than held: no shortage is reported
    EXPECT_EQ(taken, b);
    EXPECT_EQ(b->Amount(), 5);
    EXPECT_TRUE(_inventory->Items().empty());
    EXPECT_EQ(_events, (Lines{"removed B", "changed B 3->0", "B own 3->5", "changed B 3->5", "removed A", "changed A 2->0"}));
}

// B leaves whole with 3 and the missing 2 come out of A, which keeps 4 - 2 = 2. Here the returned
// stack grows last, after A has changed, and only its own event reports it.
TEST_F(InventoryTest, TakeEndsInsideALaterStack)
{
    auto a = Hold("A", _gem, 4);
    auto b = Hold("B", _gem, 3);
    auto taken = Take(_gem, 5);
    EXPECT_EQ(taken, b);
    EXPECT_EQ(b->Amount(), 5);
    EXPECT_EQ(a->Amount(), 2);
    EXPECT_EQ(_events, (Lines{"removed B", "changed B 3->0", "A own 4->2", "changed A 4->2", "B own 3->5"}));
}

TEST_F(InventoryTest, TakeWithARarityIgnoresOtherRarities)
{
    auto a = Hold("A", _gem, 2, _common);
    auto b = Hold("B", _gem, 2, _rare);
    // B is last in the list, but its rarity does not match, so the walk passes over it and hands
    // out A whole.
    EXPECT_EQ(Take(_gem, 2, _common), a);
    EXPECT_EQ(_inventory->Items().size(), 1u);
    EXPECT_EQ(_inventory->Items()[0], b);
    EXPECT_EQ(Take(_gem, 1)->Rarity(), nullptr); // any rarity; the new item carries the asked one
    EXPECT_EQ(b->Amount(), 1);
}

TEST_F(InventoryTest, TakeOfNothingHeldOrOfZero)
{
    EXPECT_EQ(Take(_gem, 1), nullptr);
    EXPECT_TRUE(_events.empty());
    Hold("A", _gem, 2);
    Hold("B", _gem, 3);
    // A zero take gives no item, yet it still reaches the last stack and raises an inventory
    // change with equal values, 3->3. With nothing held, as above, no event is raised at all.
    EXPECT_EQ(Take(_gem, 0), nullptr);
    EXPECT_EQ(_events, (Lines{"changed B 3->3"}));
}

TEST_F(InventoryTest, NegativeOrNaNTakeIsRefusedAndChangesNothing)
{
    auto a = Hold("A", _gem, 2);
    // NaN compares false with every number, so a plain check for amounts below zero would let it
    // through; it has to be tested beside the negative case.
    for (float amount : {-3.0f, NAN}) {
        EXPECT_EQ(Take(_gem, amount), nullptr);
        EXPECT_TRUE(_events.empty());
        EXPECT_EQ(a->Amount(), 2);
        EXPECT_EQ(_inventory->Items().size(), 1u);
    }
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "Take of"));
}

TEST_F(InventoryTest, SaveDataRoundTripsAndStackableRaritiesMerge)
{
    Hold("A", _gem, 2, _common);
    Hold("B", _gem, 1);
    Hold("C", _coin, 4, _common);
    auto saved = _inventory->GetSaveData();
    ASSERT_EQ(saved.size(), 3u);
    // The fields are item id, rarity id, level and amount, so this is the gem, common, level 1,
    // amount 2. An item without a rarity keeps an empty rarity id.
    EXPECT_EQ(saved[0], (ItemSaveData{2, 3, 1, 2}));
    EXPECT_EQ(saved[1], (ItemSaveData{2, std::nullopt, 1, 1}));
    saved.push_back(ItemSaveData{1, 4, 1, 6}); // another rarity of the stackable coin

    auto* other = Engine::GameObject::Create("Other")->AddComponent<InventoryComponent>();
    other->Initialize();
    std::vector<std::shared_ptr<Item>> result;
    bool completed = false;
    other->Put(saved, [&](std::vector<std::shared_ptr<Item>> items) {
        completed = true;
        result = std::move(items);
    });
    ASSERT_TRUE(completed); // the factory answers at once: no frame passes
    // There is one result for each record, although only three entries remain: the added coin
    // record joins the coins already put, 4 + 6 = 10, and the common rarity 3 stays.
    EXPECT_EQ(result.size(), 4u);
    auto again = other->GetSaveData();
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[0], saved[0]);
    EXPECT_EQ(again[1], saved[1]);
    EXPECT_EQ(again[2], (ItemSaveData{1, 3, 1, 10}));
}

TEST_F(InventoryTest, SavedRecordsThatNoLongerResolveAreSkipped)
{
    // Only the second record yields an item. The first has an unknown item id, the third an
    // infinite amount and the fourth a zero amount.
    std::vector<ItemSaveData> saved{{99, std::nullopt, 0, 1}, {1, 77, 0, 2}, {1, std::nullopt, 0, INFINITY}, {2, std::nullopt, 0, 0}};
    std::vector<std::shared_ptr<Item>> result;
    bool completed = false;
    _inventory->Put(saved, [&](std::vector<std::shared_ptr<Item>> items) {
        completed = true;
        result = std::move(items);
    });
    ASSERT_TRUE(completed);
    ASSERT_EQ(result.size(), 1u); // the zero amount makes no item and no entry
    EXPECT_EQ(result[0]->ItemEntity(), _coin);
    EXPECT_EQ(result[0]->Rarity(), nullptr); // the unknown rarity is dropped, the coins kept
    EXPECT_EQ(_inventory->GetAmount(_coin.get()), 2);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "Saved item id 99 is unknown"));
}

} // namespace

namespace {

// Keeps the argument of each Save in call order, so a test sees both how often a save ran and
// whether a cloud save was asked for.
struct CountingSaveable : Korrin::Saves::ISaveable {
    std::vector<bool> calls;
    bool Save(bool invokeCloudSave) override
    {
        calls.push_back(invokeCloudSave);
        return true;
    }
};

class PutToAccountInventoryTest : public Testing::EngineFixture {
protected:
    ~PutToAccountInventoryTest() override
    {
        // The saveable is a local of the test body and is already destroyed when this runs, so its
        // registered pointer has to be dropped here.
        Korrin::Saves::SaveSystem::UnregisterAll();
        AppServiceLocator::Instance().Clear();
    }
};

} // namespace

TEST_F(PutToAccountInventoryTest, PickedUpItemGoesToTheAccountAndAsksForAGlobalSave)
{
    Engine::GameObject::Create("SaveSystem")->AddComponent<Korrin::Saves::SaveSystem>();
    CountingSaveable saveable;
    Korrin::Saves::SaveSystem::Register(&saveable);
    auto entity = std::make_shared<ItemEntity>();
    auto item = std::make_shared<Item>(entity, nullptr, 1, 4);
    PutToAccountInventory handler;

    handler.HandlePickUp(item, nullptr); // no account yet: nothing to put, nothing to save
    EXPECT_TRUE(saveable.calls.empty());

    auto* object = Engine::GameObject::Create("Account");
    auto* account = object->AddComponent<Korrin::RPG::AccountActor>();
    auto* inventory = object->AddComponent<InventoryComponent>();
    account->_actorComponents = {inventory};
    account->Initialize();
    // The same handler found no account on its first call and must find this one on the next, so
    // the account has to be looked up at each pick-up.
    AppServiceLocator::Instance().Register<Korrin::RPG::AccountActor>(account, ServiceLocatorScope::Application);
    handler.HandlePickUp(item, nullptr);
    EXPECT_FLOAT_EQ(inventory->GetAmount(entity.get()), 4);
    // Exactly one save, without the cloud flag, and it belongs to the second pick-up.
    EXPECT_EQ(saveable.calls, (std::vector<bool>{false}));
}
