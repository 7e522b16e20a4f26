/*
 * Exercises asynchronous loading of sprites and sounds through the asset handles. A load is
 * requested, stays unfinished until the engine steps, and then reports success with a result or
 * failure with null. The tests change settings on the current Assets object, such as the delay,
 * the failing keys and the content root, before making the requests that depend on them. Sharing,
 * release and the number of warnings are checked as well.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "tests/support/EngineFixture.h"

using namespace Engine;

class AssetLoading : public Testing::EngineFixture {};

TEST_F(AssetLoading, SvgArtIsRasterisedAtTheAskedSize)
{
    auto handle = Assets::Current().LoadSpriteAsync("art/cars/placeholder_car", 48);
    EXPECT_TRUE(handle.Valid());
    EXPECT_FALSE(handle.Done());
    Step();
    ASSERT_EQ(handle.Status(), AssetStatus::Succeeded);
    auto sprite = handle.Result();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Source->Height(), 48);
    // The width follows from the asked height: 48 * 5 / 2 = 120.
    EXPECT_EQ(sprite->Source->Width(), 120);  // the drawing's 5:2 aspect
    const Color body = sprite->Source->GetPixel(60, 20);  // red paint below the cabin
    EXPECT_GT(body.r, 0.8f);
    EXPECT_LT(body.g, 0.3f);
    EXPECT_EQ(sprite->Source->GetPixel(1, 47).a, 0);  // transparent corner
    EXPECT_EQ(Assets::Current().LoadSprite("art/cars/placeholder_car", 48), sprite);  // cached while held
}

TEST_F(AssetLoading, DelayFailureAndReleaseAreSafe)
{
    auto& assets = Assets::Current();
    // With a delay of 2 the loads are still pending after two steps and finish on the third.
    assets.FakeDelayFrames = 2;
    assets.FailingKeys = {"art/cars/placeholder_car"};
    auto failing = assets.LoadSpriteAsync("art/cars/placeholder_car");
    auto missing = assets.LoadSpriteAsync("art/none");
    // A key that climbs out of the content directory must fail in the same way as one that does
    // not exist.
    auto outside = assets.LoadSpriteAsync("../CMakeLists");
    Step(2);
    EXPECT_FALSE(failing.Done());
    Step();
    for (auto* handle : {&failing, &missing, &outside}) {
        EXPECT_TRUE(handle->Done());
        EXPECT_EQ(handle->Status(), AssetStatus::Failed) << handle->Key();
        EXPECT_EQ(handle->Result(), nullptr);
    }
    auto released = assets.LoadSpriteAsync("art/cars/placeholder_car");
    // Let go while the load is still pending, so the handle goes back to None and not to Failed.
    released.Release();
    EXPECT_FALSE(released.Valid());
    EXPECT_FALSE(released.Done());
    EXPECT_EQ(released.Status(), AssetStatus::None);
    EXPECT_EQ(released.Result(), nullptr);
    // Runs past the two-frame delay, to show that a released load does not stay in the pending
    // count.
    Step(4);
    EXPECT_EQ(assets.PendingCount(), 0u);
}

namespace {

class SoundLoading : public Testing::EngineFixture {};

TEST_F(SoundLoading, ASoundIsDecodedByKeyAndShared)
{
    auto& assets = Engine::Assets::Current();
    auto first = assets.LoadAudioClipAsync("audio/effects/button_click");
    auto second = assets.LoadAudioClipAsync("audio/effects/button_click");
    EXPECT_FALSE(first.Done());
    Step();
    ASSERT_EQ(first.Status(), Engine::AssetStatus::Succeeded);
    auto clip = first.Result();
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 16000);
    EXPECT_GT(clip->LengthFrames(), 0);
    // Both requests were made before the first had finished, and still end up with the same clip
    // object.
    EXPECT_EQ(second.Result(), clip);
}

TEST_F(SoundLoading, AMissingOrUnreadableSoundFailsWithOneWarning)
{
    auto& assets = Engine::Assets::Current();
    const auto broken = DataDir() / "audio";
    std::filesystem::create_directories(broken);
    { std::ofstream(broken / "broken.wav") << "not a sound"; }
    // From here keys resolve inside the test's own data directory, where the first key has no file
    // and the second has one that cannot be decoded.
    assets.ContentRoot = DataDir().string();
    size_t warnings = 0;
    for (const char* key : {"audio/missing", "audio/broken"}) {
        auto a = assets.LoadAudioClipAsync(key);
        Step();
        // The expected total rises once per key: 1 after the first, 2 after the second. The
        // repeated loads below must leave it there.
        EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), ++warnings) << key; // said at the first failure
        auto b = assets.LoadAudioClipAsync(key);
        Step();
        EXPECT_EQ(assets.LoadAudioClip(key), nullptr) << key;
        EXPECT_EQ(a.Status(), Engine::AssetStatus::Failed) << key;
        EXPECT_EQ(b.Result(), nullptr) << key;
        EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), warnings) << key; // and only then
    }
}

} // namespace
