/*
 * Drives the sprite and animation-set caches through engine routines, and checks what each caller
 * is told and how many references the cache then counts. The fixture starts the acquire routines
 * on one component and tallies their callbacks in an Outcome. A test sets the fake loader's delay
 * and failing keys first, starts its acquisitions, steps frames, and then reads the tally and the
 * cache's table. A count of -1 in that table means the key has no entry.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "framework/Core/AnimationSetAssetCache.h"
#include "framework/Core/AnimationSetAssets.h"
#include "framework/Core/SpriteAssetCache.h"
#include "tests/support/EngineFixture.h"

using namespace AssetUtils;

namespace {

// Runs cache routines on a component, the way a screen's loading routine does.
class Runner : public Engine::Component {};

// What one caller was told. A callback with an object counts as loaded and one with a null pointer
// as none, so a failed acquisition shows up as one error plus one none.
struct Outcome {
    std::vector<std::string> errors;
    int loaded = 0;
    int none = 0;
};

class AssetCaches : public Testing::EngineFixture {
protected:
    AssetCaches() { runner = Engine::GameObject::Create("Runner")->AddComponent<Runner>(); }

    // The callbacks hold outcome by reference and may run in a later Step, so the Outcome has to
    // outlive the routine started here.
    void AcquireSprite(const AssetReference* reference, Outcome& outcome)
    {
        runner->StartRoutine(SpriteAssetCache::Acquire(
            reference, [&outcome](std::shared_ptr<Engine::Sprite> s) { s ? ++outcome.loaded : ++outcome.none; },
            [&outcome](const std::exception& e) { outcome.errors.push_back(e.what()); }));
    }
    void AcquireSet(const AnimationSetReference* reference, Outcome& outcome)
    {
        runner->StartRoutine(AnimationSetAssetCache::Acquire(
            reference, [&outcome](std::shared_ptr<AnimationOverrideSet> s) { s ? ++outcome.loaded : ++outcome.none; },
            [&outcome](const std::exception& e) { outcome.errors.push_back(e.what()); }));
    }

    Runner* runner = nullptr;
    const AssetReference car{"art/cars/placeholder_car"};
};

} // namespace

TEST_F(AssetCaches, TwoAcquisitionsShareOneLoadAndReleaseAtTheSecondRelease)
{
    // The delay keeps the first load pending while the second acquisition starts, so the second
    // has a running load to join.
    Engine::Assets::Current().FakeDelayFrames = 2;
    Outcome first, second;
    AcquireSprite(&car, first);
    AcquireSprite(&car, second);
    // Both references are counted as soon as the routines start, before any frame passes: one
    // pending load, two references.
    EXPECT_EQ(Engine::Assets::Current().PendingCount(), 1u);
    EXPECT_EQ(SpriteAssetCache::Table().RefCount(*car.RuntimeKey), 2);
    Step(5);
    EXPECT_EQ(first.loaded, 1);
    EXPECT_EQ(second.loaded, 1);
    // The count goes 2, 1, then the entry is gone and reads -1. It doesn't stay behind at 0.
    SpriteAssetCache::Release(&car);
    EXPECT_EQ(SpriteAssetCache::Table().RefCount(*car.RuntimeKey), 1);
    SpriteAssetCache::Release(&car);
    EXPECT_EQ(SpriteAssetCache::Table().RefCount(*car.RuntimeKey), -1);
    SpriteAssetCache::Release(&car); // nothing left: no change
    const AssetReference never{"never/acquired"};
    SpriteAssetCache::Release(&never);
    EXPECT_EQ(SpriteAssetCache::Table().RefCount("never/acquired"), -1);
}

TEST_F(AssetCaches, FailingLoadReachesEveryWaiterAndFreesTheEntry)
{
    Engine::Assets::Current().FakeDelayFrames = 1;
    // Marked before the acquisitions start, so the one load they share is the one that fails.
    Engine::Assets::Current().FailingKeys.insert(*car.RuntimeKey);
    Outcome first, second;
    AcquireSprite(&car, first);
    AcquireSprite(&car, second);
    Step(4);
    for (const Outcome* o : {&first, &second}) {
        ASSERT_EQ(o->errors.size(), 1u);
        EXPECT_EQ(o->errors[0], "Failed to load sprite (key: art/cars/placeholder_car), status: Failed");
        EXPECT_EQ(o->none, 1);
    }
    // Neither waiter called Release. The failure itself gave both references back, so a caller
    // that got an error has nothing to release.
    EXPECT_EQ(SpriteAssetCache::Table().RefCount(*car.RuntimeKey), -1);

    // No reference: the error, then none, so the caller's wait ends.
    Outcome missing;
    // No Step follows: a null reference is answered while the routine is being started, without
    // waiting for a frame.
    AcquireSprite(nullptr, missing);
    EXPECT_EQ(missing.errors, (std::vector<std::string>{"reference"}));
    EXPECT_EQ(missing.none, 1);
}

TEST_F(AssetCaches, ReleaseAllWithALoadInFlightEndsItsWaiterWithNone)
{
    Engine::Assets::Current().FakeDelayFrames = 2;
    Outcome waiting;
    AcquireSprite(&car, waiting);
    // Drops the entry while its load still has frames to go. The waiter must not be left hanging,
    // so it gets an error and a none, as after a failed load.
    SpriteAssetCache::ReleaseAll();
    Step(4);
    EXPECT_EQ(waiting.none, 1);
    EXPECT_EQ(waiting.errors.size(), 1u);
    SpriteAssetCache::Release(&car); // after ReleaseAll: nothing
    EXPECT_EQ(SpriteAssetCache::Table().RefCount(*car.RuntimeKey), -1);

    Outcome again; // a released key loads anew
    // The count has just read -1, so nothing is left of the dropped load to join, and this
    // acquisition ends with a sprite.
    AcquireSprite(&car, again);
    Step(4);
    EXPECT_EQ(again.loaded, 1);
}

TEST_F(AssetCaches, AnimationSetsCheckTheKeyAndTheirLocationBeforeLoading)
{
    auto& assets = AnimationSetAssets::Current();
    assets.Register("avatar/driver", std::make_shared<AnimationOverrideSet>());
    assets.FakeDelayFrames = 1;

    AnimationSetReference blank;
    blank.AssetGUID = "1234";
    // The key is present but holds nothing except spaces. It says nothing useful in a message, so
    // the error has to name the reference by its AssetGUID.
    blank.RuntimeKey = "  ";
    Outcome blankOutcome;
    AcquireSet(&blank, blankOutcome);
    ASSERT_EQ(blankOutcome.errors.size(), 1u);
    EXPECT_NE(blankOutcome.errors[0].find("1234"), std::string::npos);
    EXPECT_EQ(blankOutcome.none, 1);
    // The key was refused before it was counted, so it left no entry in the table.
    EXPECT_EQ(AnimationSetAssetCache::Table().RefCount("  "), -1);

    // This key was not registered above. The answer is none, and it comes without a Step, so no
    // load was waited for.
    const AnimationSetReference unknown("avatar/unknown");
    Outcome unknownOutcome;
    AcquireSet(&unknown, unknownOutcome);
    EXPECT_EQ(unknownOutcome.none, 1);

    const AnimationSetReference driver("avatar/driver");
    Outcome a, b;
    AcquireSet(&driver, a);
    AcquireSet(&driver, b);
    Step(3);
    EXPECT_EQ(a.loaded + b.loaded, 2);
    EXPECT_EQ(AnimationSetAssetCache::Table().RefCount("avatar/driver"), 2);
    AnimationSetAssetCache::Release(&driver);
    AnimationSetAssetCache::Release(&driver);
    EXPECT_EQ(AnimationSetAssetCache::Table().RefCount("avatar/driver"), -1);

    // The two releases above removed the entry, so the next acquisition has to load again and
    // meets the failing key. With a reference still held, it could be served from the cache.
    assets.FailingKeys.insert("avatar/driver");
    Outcome failed;
    AcquireSet(&driver, failed);
    Step(3);
    ASSERT_EQ(failed.errors.size(), 1u);
    EXPECT_EQ(failed.errors[0], "Failed to load controller (key: avatar/driver), status: Failed");
    EXPECT_EQ(failed.none, 1);
}

TEST_F(AssetCaches, CallbacksMayCallBackIntoTheCache)
{
    Engine::Assets::Current().FailingKeys.insert("art/missing");
    const AssetReference missing{"art/missing"};
    int calls = 0;
    // Both callbacks re-enter the cache: that would deadlock if they ran under its lock.
    runner->StartRoutine(SpriteAssetCache::Acquire(
        &car, [&](std::shared_ptr<Engine::Sprite>) { SpriteAssetCache::Release(&car), ++calls; }, {}));
    // The error callback releases a key whose load has just failed, and the sprite callback then
    // empties the whole cache, so both run while the cache is finishing the same acquisition.
    runner->StartRoutine(SpriteAssetCache::Acquire(
        &missing, [&](std::shared_ptr<Engine::Sprite>) { SpriteAssetCache::ReleaseAll(), ++calls; },
        [&](const std::exception&) { SpriteAssetCache::Release(&missing); }));
    Step(3);
    // One call from the sprite callback of each acquisition. The error callback isn't counted.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(SpriteAssetCache::Table().RefCount(*car.RuntimeKey), -1);
}

// A widget's held acquisition: the sprite and its reference handed over once it came, nothing
// on a failure (its reference is already given back), and a load stopped midway given back.
TEST_F(AssetCaches, AHeldAcquisitionHandsOverOnlyWhatCameAndGivesBackAStoppedLoad)
{
    Engine::Assets::Current().FakeDelayFrames = 2;
    Engine::Assets::Current().FailingKeys.insert("art/missing");
    int handed = 0;
    std::string handedKey;
    // Runs for a sprite that came, so a null one here is an error and not a none as in the other
    // tests.
    auto keep = [&](std::shared_ptr<Engine::Sprite> sprite, const AssetReference& reference) {
        ++handed;
        EXPECT_NE(sprite, nullptr);
        handedKey = *reference.RuntimeKey;
    };
    runner->StartRoutine(SpriteAssetCache::AcquireHeld(*car.RuntimeKey, "Runner", keep));
    runner->StartRoutine(SpriteAssetCache::AcquireHeld("art/missing", "Runner", keep));
    Step(5);
    EXPECT_EQ(handed, 1);
    EXPECT_EQ(handedKey, *car.RuntimeKey);
    // The held reference is still counted, because keep takes it over and doesn't release it. The
    // failed key has no entry.
    EXPECT_EQ(SpriteAssetCache::Table().RefCount(*car.RuntimeKey), 1);
    EXPECT_EQ(SpriteAssetCache::Table().RefCount("art/missing"), -1);

    const AssetReference other{"art/other"};
    runner->StartRoutine(SpriteAssetCache::AcquireHeld(*other.RuntimeKey, "Runner", keep));
    EXPECT_EQ(SpriteAssetCache::Table().RefCount(*other.RuntimeKey), 1);
    // Stopping the routine gives the reference back at once: the count falls from 1 to no entry
    // with no frame in between.
    runner->StopAllRoutines();
    EXPECT_EQ(SpriteAssetCache::Table().RefCount(*other.RuntimeKey), -1);
    // More frames than the load needed go by, to show that the stopped acquisition doesn't hand
    // its sprite over late.
    Step(5);
    EXPECT_EQ(handed, 1);
}
