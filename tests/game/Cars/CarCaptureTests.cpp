#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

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

    static std::shared_ptr<CarDesign> Design(std::initializer_list<std::pair<CarDesignLayers, CarPartDesign>> parts,
                                             int tint = 0)
    {
        auto design = std::make_shared<CarDesign>();
        for (auto& [layer, part] : parts) (*design->Parts)[layer] = part;
        design->WindowTransparency = tint;
        return design;
    }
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
        auto result = service->CaptureWithSharedAsync(settings, [car, design](CarVisualizer& vis) {
            vis.designData = car->CarDesignData;
            vis.currentDesign = design;
            vis.SuspensionHeight = design->SuspensionHeight;
        });
        for (int i = 0; i < 60 && !result.IsDone(); ++i) Step();
        EXPECT_TRUE(result.IsDone());
        if (!result.IsDone() || result.IsFaulted()) return nullptr;
        return result.Result();
    }
    void Save(const Engine::Texture& picture, const std::string& name)
    {
        std::filesystem::create_directories("screenshots");
        Engine::ImageFile::SavePng(picture, "screenshots/" + name + ".png");
    }

    std::shared_ptr<ZorvaneDatabase> database;
    SimpleCaptureService* service = nullptr;
};

} // namespace

TEST_F(CarCapture, EveryCarIsCapturedOnATransparentSquare)
{
    for (const auto& car : database->Cars) {
        SCOPED_TRACE(car->Name);
        auto picture = Capture(car->ID(), Stock(car->ID() % 10, car->ID() % 4));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Width(), 512);
        EXPECT_EQ(picture->Height(), 512);
        for (auto [x, y] : {std::pair{0, 0}, {511, 0}, {0, 511}, {511, 511}}) EXPECT_EQ(picture->GetPixel(x, y).a, 0);
        EXPECT_GT(picture->GetPixel(256, 205).a, 0.9f) << "the body covers the middle";
        Save(*picture, "car_" + car->Name);
    }
}
