/*
 * Writes a shared save to disk, or leaves it out, then runs the loading and account tasks and
 * checks the inventory, tags and attributes the account ends up with. The loading task leaves its
 * record with the SaveDataManager, and the account task restores the actor from it or, without a
 * usable record, gives the starting grant. WriteSave therefore has to come before RunStartUp.
 * Entries whose ids the content doesn't know stay out of the actor but must survive the next save.
 */
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemFactory.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "game/Saves/InitializeSaveDataManager.h"
#include "game/Saves/SaveDataManager.h"
#include "game/Tasks/PrepareAccountActor.h"
#include "tests/support/EngineFixture.h"

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Korrin::RPG::AccountActor;
using Korrin::RPG::Items::InventoryComponent;
using Korrin::RPG::Items::ItemSaveData;
namespace fs = std::filesystem;

// Content with the ids the first-run grant names: rarities 1-4, items 5-7 (one id sequence),
// and in the RPG database a default tag, a saved tag and one counter attribute.
class PrepareAccountActorTest : public Testing::EngineFixture {
protected:
    PrepareAccountActorTest()
    {
        auto& locator = AppServiceLocator::Instance();
        locator.Clear();
        // Ids are handed out in the order of these calls, so the rarities must be added before the
        // items; the other way round, items would take 1 to 3.
        for (int i = 0; i < 4; ++i) _items->AddRarity();
        for (int i = 0; i < 3; ++i) _items->AddItem();
        _items->InitializeCache();
        _defaultTag = _rpg->AddTag();
        _defaultTag->TagPath = "Account.Default";
        _savedTag = _rpg->AddTag();
        _savedTag->TagPath = "Account.Saved";
        _counter = _rpg->AddAttribute();
        _set = _rpg->AddAttributeSet();
        _set->Attributes.push_back({_counter, true});
        _rpg->InitializeCache();
        locator.Register<Korrin::RPG::Items::ItemsGameDatabase>(_items, ServiceLocatorScope::Application);
        locator.Register<Korrin::RPG::RPGGameDatabase>(_rpg, ServiceLocatorScope::Application);
        locator.Register<Korrin::RPG::Items::IItemFactory>(std::make_shared<Korrin::RPG::Items::ItemFactory>(),
                                                           ServiceLocatorScope::Application);
    }
    ~PrepareAccountActorTest() override { AppServiceLocator::Instance().Clear(); }

    fs::path Main() const { return DataDir() / "Save" / "Shared.data"; }

    void WriteSave(DragRacing::Saves::SlotSharedSaveData record)
    {
        // A first run has no Save folder yet, and opening the file would fail without it.
        fs::create_directories(Main().parent_path());
        auto bytes = record.Serialize();
        // Binary mode keeps bytes that look like line ends from being translated on Windows. The
        // temporary stream closes at the end of the statement, so the file is complete before a
        // task reads it.
        std::ofstream(Main(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                      static_cast<std::streamsize>(bytes.size()));
    }

    // Loads the save and restores the account, as the start-up does.
    AccountActor* RunStartUp()
    {
        auto* root = Engine::GameObject::Create("StartUp");
        auto* load = Engine::GameObject::Create("InitializeSaveDataManager", root)
                         ->AddComponent<DragRacing::Saves::InitializeSaveDataManager>();
        auto* prepare = Engine::GameObject::Create("PrepareAccountActor", root)
                            ->AddComponent<DragRacing::Actors::PrepareAccountActor>();
        prepare->_defaultTags = {_defaultTag};
        // A local copy lets the factory below hold the attribute set itself instead of a pointer
        // to the fixture.
        auto set = _set;
        // Called by the task to make the actor. The attribute set and the component list are
        // filled in before the actor is handed over, so it is complete when the task starts to
        // restore it.
        prepare->_accountActorTemplate = [set] {
            auto* object = Engine::GameObject::Create("AccountActor");
            auto* actor = object->AddComponent<AccountActor>();
            auto* inventory = object->AddComponent<InventoryComponent>();
            auto* tags = object->AddComponent<Korrin::RPG::RPGTagsComponent>();
            auto* attributes = object->AddComponent<Korrin::RPG::RPGAttributesComponent>();
            attributes->_attributeSet = set;
            actor->_actorComponents = {Engine::Ref<Korrin::Core::BaseActorComponent>(inventory),
                                       Engine::Ref<Korrin::Core::BaseActorComponent>(tags),
                                       Engine::Ref<Korrin::Core::BaseActorComponent>(attributes)};
            return actor;
        };
        // The loading task runs to its end before the account task starts, since the second
        // depends on what the first has read.
        for (Korrin::Tasks::BaseTask* task : {static_cast<Korrin::Tasks::BaseTask*>(load), static_cast<Korrin::Tasks::BaseTask*>(prepare)}) {
            task->Initialize();
            task->Activate();
            // These tasks may need several frames, so the driver steps until the state changes. If
            // the limit of 10 comes first, the task is still in progress and the next check fails.
            Driver().StepUntil([task] { return task->State() != Korrin::Tasks::State::Inprogress; }, 10);
            EXPECT_EQ(task->State(), Korrin::Tasks::State::Success);
        }
        return AppServiceLocator::Instance().Get<AccountActor>(ServiceLocatorScope::Application).get();
    }

    // Needs an actor whose template included the component, as the result of the lookup is
    // dereferenced at once.
    static InventoryComponent& Inventory(AccountActor* actor) { return *actor->GetComponentFromLocator<InventoryComponent>(); }
    static Korrin::RPG::RPGTagsComponent& Tags(AccountActor* actor)
    {
        return *actor->GetComponentFromLocator<Korrin::RPG::RPGTagsComponent>();
    }
    std::shared_ptr<DragRacing::Saves::SaveDataManager> Manager() const
    {
        return AppServiceLocator::Instance().Get<DragRacing::Saves::SaveDataManager>(ServiceLocatorScope::Application);
    }

    std::shared_ptr<Korrin::RPG::Items::ItemsGameDatabase> _items = std::make_shared<Korrin::RPG::Items::ItemsGameDatabase>();
    std::shared_ptr<Korrin::RPG::RPGGameDatabase> _rpg = std::make_shared<Korrin::RPG::RPGGameDatabase>();
    std::shared_ptr<Korrin::RPG::RPGTagEntity> _defaultTag, _savedTag;
    std::shared_ptr<Korrin::RPG::RPGAttributeEntity> _counter;
    std::shared_ptr<Korrin::RPG::RPGAttributeSetEntity> _set;
};

TEST_F(PrepareAccountActorTest, AFirstRunGetsTheStartingGrantAndTheDefaultTags)
{
    auto* actor = RunStartUp();
    ASSERT_NE(actor, nullptr);
    auto saved = Inventory(actor).GetSaveData();
    ASSERT_EQ(saved.size(), 1u);
    // The grant is a single entry, item 7 with rarity 4: the last item and the last rarity added
    // in the constructor.
    EXPECT_EQ(saved[0], (ItemSaveData{7, 4, 0, 5.0f}));
    EXPECT_TRUE(Tags(actor).HasTag(_defaultTag.get()));
}

TEST_F(PrepareAccountActorTest, ASaveWithAnEmptyInventoryGetsNoGrantButItsTagsAndCounters)
{
    DragRacing::Saves::SlotSharedSaveData record;
    // Tags are saved as an id with a count; the 2 has to come back as a count of 2, not merely as
    // a tag that is present.
    record.AccountTags = {{_savedTag->ID(), 2}};
    record.AccountAttributes = {{_counter->ID(), 3.0f}};
    WriteSave(record);

    auto* actor = RunStartUp();
    ASSERT_NE(actor, nullptr);
    // A save that loads counts as an earlier run even with nothing in it, so a player who has
    // spent everything isn't given the grant again.
    EXPECT_TRUE(Inventory(actor).GetSaveData().empty());
    EXPECT_EQ(*Tags(actor).GetAllTags().Find(*_savedTag), 2);
    // The record doesn't hold this tag: the default tags are added to restored accounts as well as
    // to new ones.
    EXPECT_TRUE(Tags(actor).HasTag(_defaultTag.get()));
    auto* attributes = actor->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>();
    EXPECT_EQ(attributes->GetBaseValue(_counter->ID()), 3.0f);
    EXPECT_EQ(attributes->GetCurrentValue(_counter->ID()), 3.0f);
}

TEST_F(PrepareAccountActorTest, ASaveOlderThanVersion2CountsAsNoneAndTheGrantIsGiven)
{
    // A version-1 stream: the header, four empty account sections, garage, trophy road, daily login.
    DragRacing::Saves::SlotSharedSaveData record;
    // Written by hand because Serialize produces the current layout. The order of the writes is
    // the format: version 1, a second header value, four zero counts, then the three sections.
    Engine::BinaryWriter writer;
    writer.WriteInt32(1);
    writer.WriteInt32(0);
    for (int i = 0; i < 4; ++i) writer.WriteInt32(0);
    record.Garage.Serialize(writer);
    record.TrophyRoad.Serialize(writer);
    record.DailyLogin.Serialize(writer);
    fs::create_directories(Main().parent_path());
    auto v1 = writer.Take();
    std::ofstream(Main(), std::ios::binary).write(reinterpret_cast<const char*>(v1.data()), static_cast<std::streamsize>(v1.size()));

    auto* actor = RunStartUp();
    ASSERT_NE(actor, nullptr);
    // The old save leaves the manager with no record at all, which is what makes the account task
    // treat this as a first run.
    EXPECT_EQ(Manager()->SlotSharedSaveData, nullptr);
    EXPECT_EQ(Inventory(actor).GetSaveData().size(), 1u);
}

TEST_F(PrepareAccountActorTest, EntriesTheContentNoLongerKnowsAreWrittenBackUnchanged)
{
    DragRacing::Saves::SlotSharedSaveData record;
    // The first entry is fully known. The second names an unknown item, and the third a known item
    // with an unknown rarity, which is enough to keep it out of the inventory too.
    record.AccountInventory = {{7, 4, 0, 2.0f}, {99, std::nullopt, 3, 1.0f}, {6, 42, 0, 4.0f}};
    record.AccountTags = {{_savedTag->ID(), 1}, {500, 3}};
    record.AccountAttributes = {{_counter->ID(), 1.0f}, {600, 8.5f}};
    WriteSave(record);

    auto* actor = RunStartUp();
    ASSERT_NE(actor, nullptr);
    // The live inventory gets just the entry the content can build; the other two wait in the
    // manager's carried data.
    EXPECT_EQ(Inventory(actor).GetSaveData(), (std::vector<ItemSaveData>{{7, 4, 0, 2.0f}}));

    // The save joins what the actor holds with what was carried, so the known entry comes first
    // and the carried ones follow in their old order.
    ASSERT_TRUE(Manager()->Save(false));
    auto written = Manager()->CachedSharedSlotData();
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->AccountInventory,
              (std::vector<ItemSaveData>{{7, 4, 0, 2.0f}, {99, std::nullopt, 3, 1.0f}, {6, 42, 0, 4.0f}}));
    EXPECT_EQ(written->AccountTags.at(500), 3);
    EXPECT_EQ(written->AccountTags.at(_savedTag->ID()), 1);
    EXPECT_EQ(written->AccountAttributes.at(600), 8.5f);

    // A later load (a restart that keeps the manager) starts from its own record only.
    Manager()->Delete();
    // The save has been deleted, so there is nothing to carry. Entries kept from the earlier load
    // would otherwise be written into the next player's save.
    Manager()->Load(nullptr, false);
    EXPECT_TRUE(Manager()->Carried().Empty());
}

} // namespace
