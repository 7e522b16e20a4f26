/*
 * Checks the start-up task that builds the account actor, restores its saved data over several
 * frames and only then publishes it in the service locator. LoadStartUp builds a scene with two
 * tasks under a serial parent, the item factory first and the account second, because the restore
 * puts an item and needs the factory. Tests then step frames and ask the locator what consumers
 * would find. They also cover a scene change, a restart, a missing template and a factory that is
 * registered beforehand.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/InitializeItemFactory.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemFactory.h"
#include "framework/RPG/PrepareAccountActor.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "framework/Tasks/SerialTasks.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Korrin::RPG;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// A restore that takes three frames and puts one coin, as a game's would read the save.
class SlowPrepareAccountActor final : public PrepareAccountActor {
public:
    // Number of frames the restore waits; tests must step past it before they expect the actor.
    int frames = 3;
    bool wasPublishedDuringRestore = false;

protected:
    Engine::Routine IE_TryApplySavedData(AccountActor* accountActor) override
    {
        auto* inventory = accountActor->GetComponentFromLocator<Items::InventoryComponent>();
        // Runs before the first wait, so the item factory must already be available when the
        // restore begins. It puts 5 of item 1 without a rarity.
        inventory->Put(inventory->CreateItemFactoryData(1, std::nullopt, 0, 5), nullptr);
        for (int i = 0; i < frames; ++i) {
            // Looks again in each frame before waiting, so publishing too early is noticed at
            // whichever frame it happens.
            if (AppServiceLocator::Instance().Get<AccountActor>(ServiceLocatorScope::Application)) wasPublishedDuringRestore = true;
            co_await Engine::NextFrame{};
        }
    }
};

// Serves as the template. It returns the actor with its components listed but not initialised,
// which is left to the task.
AccountActor* MakeAccount()
{
    auto* object = Engine::GameObject::Create("AccountActor");
    auto* actor = object->AddComponent<AccountActor>();
    auto* inventory = object->AddComponent<Items::InventoryComponent>();
    auto* tags = object->AddComponent<RPGTagsComponent>();
    auto* attributes = object->AddComponent<RPGAttributesComponent>();
    actor->_actorComponents = {inventory, tags, attributes};
    return actor;
}

class PrepareAccountActorTest : public Testing::EngineFixture {
protected:
    PrepareAccountActorTest()
    {
        // The first item gets id 1, the id that the restore and the amount check use.
        auto coin = _items->AddItem();
        coin->Stackable = true;
        _items->InitializeCache();
        AppServiceLocator::Instance().Register<Items::ItemsGameDatabase>(_items, ServiceLocatorScope::Application);
    }
    ~PrepareAccountActorTest() override { AppServiceLocator::Instance().Clear(); }

    // The start-up order the scenes keep: the item factory, then the account.
    SlowPrepareAccountActor* LoadStartUp()
    {
        SlowPrepareAccountActor* prepare = nullptr;
        LoadScene("Loader", [&](Engine::SceneInstance&) {
            auto* root = Engine::GameObject::Create("StartUp");
            _tree = root->AddComponent<Korrin::Tasks::SerialTasks>();
            Engine::GameObject::Create("InitializeItemFactory", root)->AddComponent<Items::InitializeItemFactory>();
            prepare = Engine::GameObject::Create("PrepareAccountActor", root)->AddComponent<SlowPrepareAccountActor>();
            // Set while the scene is being built, so the template is there before the task is
            // initialised or activated.
            prepare->_accountActorTemplate = MakeAccount;
        });
        // Initialise the tree before activating it. Activation starts the tasks, but the restore
        // still needs frames, so the caller has to step.
        _tree->Initialize();
        _tree->Activate();
        return prepare;
    }

    AccountActor* Registered() const { return AppServiceLocator::Instance().Get<AccountActor>(ServiceLocatorScope::Application).get(); }

    // The fixture keeps its own share of the database, so it outlives a cleared locator and can be
    // registered again for a restart.
    std::shared_ptr<Items::ItemsGameDatabase> _items = std::make_shared<Items::ItemsGameDatabase>();
    Korrin::Tasks::SerialTasks* _tree = nullptr;
};

TEST_F(PrepareAccountActorTest, PublishesTheActorOnlyAfterTheRestore)
{
    auto* prepare = LoadStartUp();
    bool succeeded = false;
    // Remembers a success at any point, whatever state the task reports afterwards.
    prepare->OnStateChanged.Subscribe([&](Korrin::Tasks::State s) { succeeded |= s == Korrin::Tasks::State::Success; });
    EXPECT_EQ(Registered(), nullptr); // consumers before the end find nothing
    // Five frames leave room beyond the three that the restore waits.
    Step(5);
    EXPECT_FALSE(prepare->wasPublishedDuringRestore);
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(_tree->State(), Korrin::Tasks::State::Success);

    AccountActor* actor = Registered();
    ASSERT_NE(actor, nullptr);
    EXPECT_TRUE(actor->IsInitialized());
    auto* inventory = actor->GetComponentFromLocator<Items::InventoryComponent>();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->GetAmount(_items->GetItemByEntityID(1).get()), 5); // the factory was there at initialisation
    EXPECT_NE(actor->GetComponentFromLocator<RPGTagsComponent>(), nullptr);
    EXPECT_NE(actor->GetComponentFromLocator<RPGAttributesComponent>(), nullptr);
}

TEST_F(PrepareAccountActorTest, TheActorOutlivesSceneLoadsAndARestartMakesANewOne)
{
    LoadStartUp();
    Step(5);
    // A checked reference that turns false once the actor is destroyed, which a raw pointer could
    // not show.
    Engine::Ref<AccountActor> first(Registered());
    ASSERT_TRUE(first);
    LoadScene("Menu", [](Engine::SceneInstance&) { Engine::GameObject::Create("Menu"); });
    Step();
    EXPECT_TRUE(first);
    // The very same actor must still be registered, not one made anew for the second scene.
    EXPECT_EQ(Registered(), first.Get());

    // The restart after a cloud replacement: both scopes emptied, start-up again.
    AppServiceLocator::Instance().Clear();
    AppServiceLocator::Instance().Register<Items::ItemsGameDatabase>(_items, ServiceLocatorScope::Application);
    LoadStartUp();
    Step(5);
    EXPECT_FALSE(first); // references from before are stale
    ASSERT_NE(Registered(), nullptr);
}

TEST_F(PrepareAccountActorTest, MissingTemplateIsLoggedAndStartUpGoesOn)
{
    SlowPrepareAccountActor* prepare = nullptr;
    // The task stands alone here, without a serial parent and with no template set.
    LoadScene("Loader", [&](Engine::SceneInstance&) { prepare = Engine::GameObject::Create("PrepareAccountActor")->AddComponent<SlowPrepareAccountActor>(); });
    prepare->Initialize();
    prepare->Activate();
    // Success is expected straight after Activate, without a frame in between, as there is no
    // actor to restore.
    EXPECT_EQ(prepare->State(), Korrin::Tasks::State::Success);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "no account actor template"));
}

TEST_F(PrepareAccountActorTest, InitializeItemFactoryKeepsARegisteredFactory)
{
    auto mine = std::make_shared<Items::ItemFactory>();
    AppServiceLocator::Instance().Register<Items::IItemFactory>(mine, ServiceLocatorScope::Application);
    LoadStartUp();
    // Compares the pointers: the factory registered first must still be the one found, although
    // the start-up contains the task that would supply one.
    EXPECT_EQ(AppServiceLocator::Instance().Get<Items::IItemFactory>(ServiceLocatorScope::Application), mine);
}

} // namespace
