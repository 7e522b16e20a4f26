/*
 * Renders cars through the capture rig and checks both the pictures, by single pixels, and the
 * queue that serves the requests. A request brings a set-up callback that fills a CarVisualizer,
 * and its result settles while the fixture steps the engine, so the tests wait in loops with a
 * step limit. The shared service handles its requests in turn with one visualizer and one camera,
 * while a live service keeps a target of its own and draws again when its data changes. Some tests
 * also save their pictures as PNG files in a screenshots folder under the working directory.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/ImageFile.h"
#include "framework/Core/SpriteAssetCache.h"
#include "game/Cars/CarCaptureRig.h"
#include "game/Database/ZorvaneDatabase.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;
using namespace DragRacing::Cars;

namespace {

// The shipped cars captured through the scene's capture rig, as the cards show them.
class CarCapture : public Testing::EngineFixture {
protected:
    CarCapture() : database(ZorvaneDatabase::LoadFromContent()) { service = CarCaptureRig::Create(database->Art); }

    // Layers that aren't listed keep what a new CarDesign gives them. If a layer is listed twice,
    // the later part wins.
    static std::shared_ptr<CarDesign> Design(std::initializer_list<std::pair<CarDesignLayers, CarPartDesign>> parts,
                                             int tint = 0)
    {
        auto design = std::make_shared<CarDesign>();
        for (auto& [layer, part] : parts) (*design->Parts)[layer] = part;
        design->WindowTransparency = tint;
        return design;
    }
    // The second number of a part is its colour: Stock(0) comes out red and Stock(1) blue. The
    // decal is picked by the first number instead, so Stock(5, 1) is a striped car. Shadow,
    // chassis, rims and tires stay at 0 whatever the colour.
    static std::shared_ptr<CarDesign> Stock(int colour, int decal = 0, int tint = 0)
    {
        using L = CarDesignLayers;
        return Design({{L::shadow, {0, 0}}, {L::body, {0, colour}}, {L::windows, {0, colour}}, {L::chassis, {0, 0}},
                       {L::front_bumper, {0, colour}}, {L::rear_bumper, {0, colour}}, {L::side_skirt, {0, colour}},
                       {L::front_rims, {0, 0}}, {L::front_tires, {0, 0}}, {L::decals, {decal, 0}}},
                      tint);
    }

    // Captures one car at 512 x 512 and waits for the result.
    std::shared_ptr<Engine::Texture> Capture(int carId, std::shared_ptr<CarDesign> design)
    {
        auto car = database->GetCar(carId);
        SimpleCaptureService::CaptureSettings settings;
        // Car and design are captured by value because the queue runs this callback later,
        // possibly after Capture has given up waiting and returned. The shared pointers keep both
        // alive until then.
        auto result = service->CaptureWithSharedAsync(settings, [car, design](CarVisualizer& vis) {
            vis.designData = car->CarDesignData;
            vis.currentDesign = design;
            vis.SuspensionHeight = design->SuspensionHeight;
        });
        // The limit turns a capture that never settles into a failed check instead of an endless
        // loop.
        for (int i = 0; i < 60 && !result.IsDone(); ++i) Step();
        EXPECT_TRUE(result.IsDone());
        // A failed capture counts as done too, so the fault has to be ruled out before the result
        // is read. Callers get null in both cases and assert on it.
        if (!result.IsDone() || result.IsFaulted()) return nullptr;
        return result.Result();
    }
    void Save(const Engine::Texture& picture, const std::string& name)
    {
        std::filesystem::create_directories("screenshots");
        Engine::ImageFile::SavePng(picture, "screenshots/" + name + ".png");
    }

    std::shared_ptr<ZorvaneDatabase> database;
    // Belongs to its game object and must not be used once that object is destroyed.
    SimpleCaptureService* service = nullptr;
};

} // namespace

TEST_F(CarCapture, EveryCarIsCapturedOnATransparentSquare)
{
    for (const auto& car : database->Cars) {
        SCOPED_TRACE(car->Name);
        // The ID spreads colours and decals over the cars: ID 13 gets colour 3 and decal 1.
        auto picture = Capture(car->ID(), Stock(car->ID() % 10, car->ID() % 4));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Width(), 512);
        EXPECT_EQ(picture->Height(), 512);
        for (auto [x, y] : {std::pair{0, 0}, {511, 0}, {0, 511}, {511, 511}}) EXPECT_EQ(picture->GetPixel(x, y).a, 0);
        EXPECT_GT(picture->GetPixel(256, 205).a, 0.9f) << "the body covers the middle";
        Save(*picture, "car_" + car->Name);
    }
}

TEST_F(CarCapture, PixelProbesSeeColourDecalAndWindowTint)
{
    const auto red = Capture(1, Stock(0));
    const auto blue = Capture(1, Stock(1));
    ASSERT_TRUE(red && blue);
    // The same body pixel is read from both pictures. Comparing its red with its blue leaves room
    // for shading, which an exact colour wouldn't.
    const Engine::Color atBodyRed = red->GetPixel(256, 205), atBodyBlue = blue->GetPixel(256, 205);
    EXPECT_GT(atBodyRed.r, atBodyRed.b + 0.3f);
    EXPECT_GT(atBodyBlue.b, atBodyBlue.r + 0.3f);

    // Stripes run the whole canvas, yet show only where the panels are painted.
    const auto striped = Capture(1, Stock(5, 1));
    ASSERT_TRUE(striped);
    int onBody = 0, offBody = 0;
    // Samples every fourth pixel of one row, 128 in all. The plain red car tells where the panels
    // are: nearly opaque means on a panel, alpha 0 means outside the car. On a panel, a red
    // channel below 0.2 counts as stripe.
    for (int x = 0; x < 512; x += 4) {
        const Engine::Color plain = red->GetPixel(x, 237), stripe = striped->GetPixel(x, 237);
        if (plain.a > 0.9f && stripe.r < 0.2f) ++onBody;
        if (plain.a == 0 && stripe.a > 0) ++offBody;
    }
    EXPECT_GT(onBody, 20);
    EXPECT_EQ(offBody, 0) << "the decal never spills past its panel";

    // Only the tint differs between these two, so the change in alpha comes from the window alone.
    const auto clear = Capture(1, Stock(0, 0, 0));
    const auto dark = Capture(1, Stock(0, 0, 2));
    ASSERT_TRUE(clear && dark);
    // A window pixel: half transparent at tint 0, far less at tint 2.
    const Engine::Color light = clear->GetPixel(256, 260), tinted = dark->GetPixel(256, 260);
    EXPECT_NEAR(light.a, 0.5f, 0.05f);
    EXPECT_NEAR(tinted.a, 0.9f, 0.05f);
    Save(*striped, "car_probe_stripes");
}

TEST_F(CarCapture, RequestsRunInOrderAndCancellingTheQueueSettlesEveryOne)
{
    auto car = database->GetCar(2);
    auto setup = [car](CarVisualizer& vis) {
        vis.designData = car->CarDesignData;
        vis.currentDesign = Stock(2);
    };
    // Makes the sprites arrive three frames late. Without the delay the first capture might be
    // finished before the cancel reaches it.
    Engine::Assets::Current().FakeDelayFrames = 3;
    auto first = service->CaptureWithSharedAsync({}, setup);
    auto second = service->CaptureWithSharedAsync({}, setup);
    // One step starts the first request and leaves the second waiting, so the cancel meets both a
    // running and a queued one.
    Step(1);
    service->CancelAllAndClearQueue();
    // Requested after the cancel, so it has to run as usual: clearing the queue must not stop the
    // service for good.
    auto third = service->CaptureWithSharedAsync({}, setup);
    for (int i = 0; i < 60 && !third.IsDone(); ++i) Step();
    ASSERT_TRUE(first.IsDone() && second.IsDone() && third.IsDone());
    EXPECT_TRUE(first.IsFaulted()) << "the running capture notices the new generation";
    EXPECT_TRUE(second.IsFaulted());
    ASSERT_FALSE(third.IsFaulted());
    EXPECT_NE(third.Result(), nullptr);
    // Once a capture is over, camera and visualizer are inactive and the camera holds no target,
    // also when a cancelled capture came before it.
    EXPECT_FALSE(service->captureCamera.Get()->GetGameObject()->ActiveSelf()) << "camera switched back off";
    EXPECT_FALSE(service->carVisualizer.Get()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(service->captureCamera.Get()->TargetTexture, nullptr);
}

TEST_F(CarCapture, AFailedOrHungCaptureSettlesAndTheQueueGoesOn)
{
    auto car = database->GetCar(3);
    auto good = [car](CarVisualizer& vis) {
        vis.designData = car->CarDesignData;
        vis.currentDesign = Stock(4);
    };
    // The exception has to end up in this request's own result. If it escaped into the step, the
    // request queued behind it would never get its turn.
    auto throwing = service->CaptureWithSharedAsync({}, [](CarVisualizer&) { throw std::runtime_error("broken set-up"); });
    auto after = service->CaptureWithSharedAsync({}, good);
    for (int i = 0; i < 60 && !after.IsDone(); ++i) Step();
    ASSERT_TRUE(throwing.IsDone() && after.IsDone());
    EXPECT_TRUE(throwing.IsFaulted());
    EXPECT_FALSE(after.IsFaulted());

    // Sprites that never arrive: the build times out instead of holding the queue.
    service->buildTimeoutSeconds = 0.5;
    Engine::Assets::Current().FakeDelayFrames = 100000;
    auto hung = service->CaptureWithSharedAsync({}, [car](CarVisualizer& vis) {
        vis.designData = car->CarDesignData;
        vis.currentDesign = Stock(6, 2);
    });
    for (int i = 0; i < 120 && !hung.IsDone(); ++i) Step();
    ASSERT_TRUE(hung.IsDone());
    EXPECT_TRUE(hung.IsFaulted());
    // Gives the queue time to wind down after the result has settled, before it is asked whether
    // it still works.
    Step(2);
    EXPECT_FALSE(service->IsProcessing());
}

TEST_F(CarCapture, TheInstanceIsTheLatestServiceAndIsClearedWhenItGoes)
{
    EXPECT_EQ(SimpleCaptureService::Instance(), service);
    Engine::GameObject::Destroy(service->GetGameObject());
    // The destruction gets a step to take effect before the instance is asked for again.
    Step(1);
    EXPECT_EQ(SimpleCaptureService::Instance(), nullptr);
}

TEST_F(CarCapture, ALiveCaptureRendersOnlyTheNewestDesignOnceItsBuildIsDone)
{
    auto* live = CarCaptureRig::CreateLive(database->Art, "Live");
    auto target = live->RenderTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Width(), 512);
    EXPECT_EQ(target->Height(), 512);
    EXPECT_FALSE(live->captureCamera.Get()->Enabled()) << "it renders only on demand";
    const auto car = database->GetCar(1);
    // Two designs before the first build is done: one render, of the second.
    live->SetData(car->CarDesignData, Stock(0));
    live->SetData(car->CarDesignData, Stock(1));
    for (int i = 0; i < 60 && live->RenderCount() == 0; ++i) Step();
    // Waits past the first render, so that a late one for the replaced design would push the count
    // to 2.
    Step(5);
    EXPECT_EQ(live->RenderCount(), 1);
    EXPECT_FALSE(live->captureCamera.Get()->Enabled());
    const Engine::Color body = target->Pixels()->GetPixel(256, 205);
    EXPECT_GT(body.b, body.r + 0.3f) << "the second (blue) design";
    for (auto [x, y] : {std::pair{0, 0}, {511, 511}}) EXPECT_EQ(target->Pixels()->GetPixel(x, y).a, 0);

    // A later design renders again into the same target; the shared rig's car is not in it.
    live->SetData(car->CarDesignData, Stock(0));
    // The count stands at 1 from the first render, so the loop ends when the second one has been
    // made.
    for (int i = 0; i < 60 && live->RenderCount() == 1; ++i) Step();
    EXPECT_EQ(live->RenderCount(), 2);
    // The target stays the same object, so whoever shows it needn't fetch it again after a change
    // of design.
    EXPECT_EQ(live->RenderTarget(), target);
    const Engine::Color red = target->Pixels()->GetPixel(256, 205);
    EXPECT_GT(red.r, red.b + 0.3f);
    Save(*target->Pixels(), "live_capture");

    Engine::GameObject::Destroy(live->GetGameObject());
    Step(1);
    // The one use left is this test's own pointer.
    EXPECT_EQ(target.use_count(), 1) << "the target is let go with its service";
}

TEST_F(CarCapture, ASizeChangeMakesANewSharedTargetAndACancelledRequestNeverBuilds)
{
    auto car = database->GetCar(1);
    int setups = 0;
    auto setup = [car, &setups](CarVisualizer& vis) {
        ++setups;
        vis.designData = car->CarDesignData;
        vis.currentDesign = Stock(3);
    };
    // A missing visualizer or camera is refused by an exception at the call, not by a faulted
    // result, so no request enters the queue and setup isn't run.
    EXPECT_THROW(service->CaptureAsync(nullptr, service->captureCamera.Get(), {}, setup), std::invalid_argument);
    EXPECT_THROW(service->CaptureAsync(service->carVisualizer.Get(), nullptr, {}, setup), std::invalid_argument);
    EXPECT_FALSE(service->IsProcessing()) << "nothing queued";

    auto large = service->CaptureWithSharedAsync({}, setup);
    for (int i = 0; i < 60 && !large.IsDone(); ++i) Step();
    ASSERT_FALSE(large.IsFaulted());
    const auto firstTarget = service->SharedRenderTarget();
    SimpleCaptureService::CaptureSettings small;
    small.width = small.height = 256;
    auto same = service->CaptureWithSharedAsync({}, setup);
    std::stop_source cancel;
    auto cancelled = service->CaptureWithSharedAsync({}, setup, cancel.get_token());
    auto smaller = service->CaptureWithSharedAsync(small, setup);
    // No step has passed since the three requests were made, so this one is still queued when the
    // stop comes. It is passed over, and the smaller one behind it must still be served.
    cancel.request_stop();
    for (int i = 0; i < 60 && !smaller.IsDone(); ++i) Step();
    ASSERT_TRUE(same.IsDone() && cancelled.IsDone() && smaller.IsDone());
    EXPECT_TRUE(cancelled.IsFaulted());
    // The three are large, same and smaller, with one run of setup each.
    EXPECT_EQ(setups, 3) << "the cancelled request was settled without building";
    ASSERT_FALSE(smaller.IsFaulted());
    EXPECT_EQ(smaller.Result()->Width(), 256);
    EXPECT_NE(service->SharedRenderTarget(), firstTarget) << "a new target for the new size";
    EXPECT_EQ(service->SharedRenderTarget()->Width(), 256);
}
