/*
 * Follows gameplay cues from an actor's request to the pooled object that shows them, and runs the
 * start-up tasks that fill and register the pools. The cues component handles commands one after
 * another: while one waits for its cue to come out of the pool, later ones queue behind it. The
 * fixture's pool needs an extra frame for a first acquire, which makes that waiting visible to the
 * tests. Database and pool are registered with the service locator before the actor is
 * initialized.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/VantorGameTimeProvider.h"
#include "framework/RPG/InitializeRPGObjectPoolsTask.h"
#include "framework/RPG/ItemWorldObjectRPGObjectPool.h"
#include "framework/RPG/PreprareCuesObjectPool.h"
#include "framework/RPG/RPGCuesComponent.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Korrin::RPG;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// A cue pool whose first acquire of an entity finishes a frame later.
class SlowCuesObjectPool final : public RPGCuesObjectPool {
protected:
    // The entity and callback are taken by value, so the coroutine frame keeps its own copies
    // across the wait. The base version is named explicitly; an unqualified call would dispatch
    // back to this override and recurse.
    Engine::Routine IE_CreatePool(std::shared_ptr<RPGCueEntity> entity, std::int32_t count, PoolCallback onCompleted) override
    {
        co_await Engine::NextFrame{};
        co_await RPGCuesObjectPool::IE_CreatePool(entity, count, onCompleted);
    }
};

// Hands out a reference to its own vector, so the list is valid only as long as the owner lives.
// Tests hold the owner in a local for that reason.
struct Owner final : ICueOwner {
    std::vector<Engine::Ref<RPGCueNotify>> cues;
    std::vector<Engine::Ref<RPGCueNotify>>& GetCues() override { return cues; }
};

class CuesTest : public Testing::EngineFixture {
protected:
    CuesTest()
    {
        Korrin::Core::VantorGameTimeProvider::InitializeAsDefaultApplicationTimeProvider();
        _tag->_id = 1;
        _tag->Name = "Cue.Spark";
        _cue->_id = 2;
        _cue->CueTag = _tag;
        auto* templateObject = Engine::GameObject::Create("SparkTemplate");
        // The template is only a source for copies, so it is switched off to keep it from acting
        // as a cue in the scene itself.
        templateObject->SetActive(false);
        templateObject->AddComponent<RPGCueNotify>()->DelayOfReturnToPool = 0.5f;
        _cue->Template = templateObject;
        auto database = std::make_shared<RPGGameDatabase>();
        database->Tags = {_tag};
        database->Cues = {_cue};
        // Runs after both lists are filled, so that the cache covers the tag and the cue.
        database->InitializeCache();
        AppServiceLocator::Instance().Register<RPGGameDatabase>(database, ServiceLocatorScope::Application);

        _pool = Engine::GameObject::Create("CuePool")->AddComponent<SlowCuesObjectPool>();
        _pool->RegisterAsOwnClass(ServiceLocatorScope::Scene);
        auto* object = Engine::GameObject::Create("Hero");
        auto* actor = object->AddComponent<Korrin::Core::Actor>();
        _cues = object->AddComponent<RPGCuesComponent>();
        actor->_actorComponents = {_cues};
        actor->Initialize();
    }

    std::shared_ptr<RPGCueParameters> Parameters(const std::shared_ptr<Owner>& owner)
    {
        auto parameters = std::make_shared<RPGCueParameters>();
        parameters->Context = owner;
        return parameters;
    }

    std::shared_ptr<RPGTagEntity> _tag = std::make_shared<RPGTagEntity>();
    std::shared_ptr<RPGCueEntity> _cue = std::make_shared<RPGCueEntity>();
    SlowCuesObjectPool* _pool = nullptr;
    RPGCuesComponent* _cues = nullptr;
};

// The first command starts the acquire and is in progress, which leaves two of the three in the
// queue. One frame later the acquire finishes and all three events are delivered in that same
// step.
TEST_F(CuesTest, QueuedEventsReachTheNewCueInOrderAcrossAnAsynchronousAcquire)
{
    auto owner = std::make_shared<Owner>();
    auto parameters = Parameters(owner);
    _cues->HandleGameplayCue(_tag, RPGCueEvent::OnActive, parameters);
    _cues->HandleGameplayCue(_tag, RPGCueEvent::Execute, parameters);
    _cues->HandleGameplayCue(_tag, RPGCueEvent::Removed, parameters);
    EXPECT_TRUE(_cues->IsWorking());
    EXPECT_EQ(_cues->QueuedCommands(), 2u);

    std::vector<std::string> seen;
    // Declared after the vector its callback writes to, so it is destroyed first and no callback
    // can reach a dead vector. Subscribing after the three requests still catches every event, as
    // none is raised before the acquire completes.
    std::vector<Engine::ScopedSubscription> subscriptions;
    subscriptions.push_back(_cues->OnCueEventInvoked.SubscribeScoped([&](std::shared_ptr<RPGTagEntity>, RPGCueEvent event, std::shared_ptr<RPGCueParameters>) {
        seen.push_back(std::to_string(static_cast<int>(event)));
    }));
    Step();
    EXPECT_FALSE(_cues->IsWorking());
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "2", "3"}));
    auto pool = _pool->FindPool(_cue);
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->Count(), 0u); // removed, waiting out its return delay
    // The template's return delay is 0.5 s: at 0.4 s the cue is still out, at 0.6 s it is back in
    // the pool.
    Driver().StepSeconds(0.4);
    EXPECT_EQ(pool->Count(), 0u);
    Driver().StepSeconds(0.2);
    EXPECT_EQ(pool->Count(), 1u);
}

// Id 9 is not in the database, so there is nothing to acquire and the command ends within the
// call, without a frame passing.
TEST_F(CuesTest, ACueTagWithoutRecordStillFinishesItsCommand)
{
    auto unknown = std::make_shared<RPGTagEntity>();
    unknown->_id = 9;
    auto owner = std::make_shared<Owner>();
    _cues->HandleGameplayCue(unknown, RPGCueEvent::OnActive, Parameters(owner));
    EXPECT_FALSE(_cues->IsWorking());
    _cues->HandleGameplayCue(_tag, RPGCueEvent::OnActive, Parameters(owner));
    EXPECT_TRUE(_cues->IsWorking()); // the next command was not held up
}

TEST_F(CuesTest, PoolFailuresAndDuplicates)
{
    // A duplicate pool (two first acquires in one frame) is reported and takes its objects along.
    std::vector<RPGCueNotify*> got;
    // Both requests are made before any frame runs, so neither finds a finished pool and each
    // starts creating one. Both callers must still get a cue, and not the same one.
    _pool->GetObjectAsync(_cue, nullptr, [&](RPGCueNotify* cue) { got.push_back(cue); });
    _pool->GetObjectAsync(_cue, nullptr, [&](RPGCueNotify* cue) { got.push_back(cue); });
    _pool->GetObjectAsync(_cue, nullptr, nullptr); // no callback, nothing made
    Step();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[0] && got[1] && got[0] != got[1]);
    EXPECT_TRUE(Logs().Contains("Create ObjectPool for"));
    Step();
    EXPECT_EQ(_pool->GetGameObject()->ChildCount(), 1u); // the duplicate's limbo is gone

    // No template object, or no item component on it: an error and a callback with none.
    auto item = std::make_shared<Items::ItemEntity>();
    item->_id = 5;
    auto* itemPool = Engine::GameObject::Create("ItemPool")->AddComponent<ItemWorldObjectRPGObjectPool>();
    // Checked with no Step in between, so the failure callback has to run before GetObjectAsync
    // returns.
    bool called = false;
    itemPool->GetObjectAsync(item, nullptr, [&](Items::ItemWorldObjectPawn* pawn) {
        called = true;
        EXPECT_EQ(pawn, nullptr);
    });
    EXPECT_TRUE(called);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "no pool is made"));
}

TEST_F(CuesTest, StartUpStepsPrepareAndRegisterThePools)
{
    // Uses the plain pool rather than the slow one, so creation completes inside Activate and the
    // task can be checked without stepping a frame.
    auto* cuesPool = Engine::GameObject::Create("Cues")->AddComponent<RPGCuesObjectPool>();
    // Two records for the same cue: the first decides, giving 2 objects, not 3 and not 5.
    cuesPool->_preinstantiatedData = {{_cue, 2}, {_cue, 3}};
    auto* task = Engine::GameObject::Create("Pools")->AddComponent<InitializeRPGObjectPoolsTask>();
    task->_pools = {cuesPool};
    task->Initialize();
    task->Activate();
    EXPECT_EQ(task->State(), Korrin::Tasks::State::Success);
    EXPECT_EQ(cuesPool->FindPool(_cue)->Count(), 2u); // the second record is skipped
    // After the task has run, the scene lookup gives this pool and not the one the fixture made.
    EXPECT_EQ(AppServiceLocator::Instance().Get<RPGCuesObjectPool>(ServiceLocatorScope::Scene).get(), cuesPool);

    // The other start-up path: with a pool already registered the step still reports success but
    // leaves its own pool unfilled.
    auto* unused = Engine::GameObject::Create("Unused")->AddComponent<RPGCuesObjectPool>();
    unused->_preinstantiatedData = {{_cue, 1}};
    auto* prepare = Engine::GameObject::Create("Prepare")->AddComponent<PreprareCuesObjectPool>();
    prepare->_pool = unused;
    prepare->Initialize();
    prepare->Activate();
    EXPECT_EQ(prepare->State(), Korrin::Tasks::State::Success);
    EXPECT_FALSE(unused->FindPool(_cue)); // a pool was already registered
}

} // namespace
