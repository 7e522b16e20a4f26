#include <cmath>
#include <limits>

#include "game/Cars/CarDesignData.h"
#include "game/Cars/CarEntity.h"
#include "game/UI/CarDesignPartDataListView.h"
#include "game/UI/Garage/CustomizePresenter.h"
#include "game/UI/Garage/GaragePresenter.h"
#include "game/UI/PartThumbnailView.h"
#include "game/UI/WindowTransparencyListView.h"
#include "game/UI/WindowTransparencyView.h"
#include "tests/game/Scenes/GarageScreensSupport.h"

namespace {

using namespace DragRacing;
using Cars::CarDesignLayers;
using UI::CustomizePanelState;

class CustomizeScreen : public Testing::GarageScreensFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(started);
        Veteran({1}); // Pico 1.6
        car = App<Services::GarageService>()->SelectedCar();
        ASSERT_TRUE(car && car->GetCurrendDesign());
        ASSERT_TRUE(Click("CustomiseButton"));
        ASSERT_TRUE(Focused<UI::CustomizePresenter>());
        window = runtime.FindObjectOfType<UI::CustomizePresenter>(true);
        ASSERT_EQ(window->PanelState(), CustomizePanelState::Layers);
    }
    Cars::CarPartDesign Entry(const std::shared_ptr<Cars::CarData>& of, CarDesignLayers layer)
    {
        const auto& parts = *of->GetCurrendDesign()->Parts;
        auto it = parts.find(layer);
        return it == parts.end() ? Cars::CarPartDesign{-1, -1} : it->second;
    }
    // The tiles of the list in the panel that is shown.
    Engine::GameObject* Tile(const char* list, std::size_t index)
    {
        auto* view = Testing::UiDriver::Find(list)->GetComponent<UI::CarDesignPartDataListView>();
        return index < view->RowCount() ? view->RowAt(index)->GetGameObject() : nullptr;
    }
    std::shared_ptr<Cars::CarDesignPartData> BumperPart(std::size_t index)
    {
        return car->CarEntity->CarDesignData->GetLayer(CarDesignLayers::front_bumper)->Parts.at(index);
    }

    std::shared_ptr<Cars::CarData> car;
    UI::CustomizePresenter* window = nullptr;
};

// A part of an owned pack reaches the real car, its save record and its picture; the preview
// shows it too.
TEST_F(CustomizeScreen, AnOwnedPartIsAppliedToTheCar)
{
    auto shop = App<Cars::CarsShopService>();
    shop->UnlockPack(shop->GetPack(22)); // the Pico body kit, which holds bumper 1
    ASSERT_TRUE(Click("Front bumperButton"));
    EXPECT_EQ(window->PanelState(), CustomizePanelState::Parts);
    ASSERT_TRUE(PicturesDone(window->GetGameObject()));
    auto* picture = Testing::UiDriver::Find("PreviewCar/CarPicture")->GetComponent<UI::CarDesignView>();
    // The preview is a live picture: the same target, drawn again for every pick.
    driver.StepSeconds(0.3);
    const auto before = picture->Shown()->Version();
    ASSERT_TRUE(Click(Tile("PartList", 1)));
    EXPECT_EQ(Entry(car, CarDesignLayers::front_bumper).ID, 1);
    EXPECT_EQ(Entry(window->PreviewCar(), CarDesignLayers::front_bumper).ID, 1);
    const auto save = App<Services::GarageService>()->GetSaveData();
    EXPECT_EQ(save.Cars.at(0).Designs->at(static_cast<std::size_t>(car->SelectedDesignSlot()))->Parts->at(CarDesignLayers::front_bumper).ID, 1);
    EXPECT_FALSE(Testing::UiDriver::Find("PackInfo"));
    ASSERT_TRUE(PicturesDone(window->GetGameObject()));
    driver.StepSeconds(0.3);
    EXPECT_NE(picture->Shown()->Version(), before);
    ASSERT_TRUE(frames.SaveScreenshot("customize_window.png"));
    EXPECT_TRUE(PictureDrawn(picture->GetGameObject()));
}

// A part of a pack not owned stays on the preview with the pack panel; buying the pack from the
// panel applies it.
TEST_F(CustomizeScreen, ALockedPartWaitsForItsPack)
{
    auto shop = App<Cars::CarsShopService>();
    auto pack = shop->GetPack(22); // the Pico body kit
    ASSERT_TRUE(pack && shop->IsLocked(pack.get()));
    ASSERT_EQ(BumperPart(2)->Pack.lock(), pack);
    ASSERT_TRUE(Click("Front bumperButton"));
    ASSERT_TRUE(Testing::UiDriver::Find("PartList")->GetComponentsInChildren<UI::PartThumbnailView>().size() >= 3);
    EXPECT_TRUE(Tile("PartList", 2)->Find("Lock")->ActiveInHierarchy());
    const auto owned = Entry(car, CarDesignLayers::front_bumper);
    ASSERT_TRUE(Click(Tile("PartList", 2)));
    EXPECT_EQ(Entry(window->PreviewCar(), CarDesignLayers::front_bumper).ID, 2);
    EXPECT_EQ(Entry(car, CarDesignLayers::front_bumper), owned);
    ASSERT_TRUE(Testing::UiDriver::Find("PackInfo"));
    driver.StepSeconds(0.3);
    ASSERT_TRUE(frames.SaveScreenshot("customize_locked_part.png"));

    SetAmount(1, static_cast<float>(pack->PaymentData.Prices.front().Amount));
    ASSERT_TRUE(Click("BuyPackButton"));
    ASSERT_TRUE(driver.StepUntil([] { return Testing::UiDriver::Find("ConfirmButton") != nullptr; }, 120));
    driver.StepSeconds(0.5);
    // A new pack opens in three taps, then its content flies in.
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(Click("ConfirmButton"));
        driver.Step(2);
    }
    driver.StepSeconds(3);
    EXPECT_FALSE(shop->IsLocked(pack.get()));
    EXPECT_EQ(Amount(1), 0);
    EXPECT_EQ(Entry(car, CarDesignLayers::front_bumper).ID, 2);
    EXPECT_FALSE(Testing::UiDriver::Find("PackInfo"));
}

// A tile's lock follows its own pack: buying that pack lifts it, buying another leaves it; a
// part of no pack never shows one. Each tile frames its part: the picture fills the tile
// instead of a speck on the car's canvas.
TEST_F(CustomizeScreen, APartTilesLockFollowsItsOwnPackAndItsPictureIsFramedToThePart)
{
    auto shop = App<Cars::CarsShopService>();
    auto kit = shop->GetPack(22), classicRims = shop->GetPack(8);
    ASSERT_TRUE(kit && classicRims && shop->IsLocked(kit.get()) && shop->IsLocked(classicRims.get()));
    ASSERT_TRUE(Click("Front bumperButton"));
    driver.StepSeconds(0.3);
    auto lock = [&](std::size_t tile) { return Tile("PartList", tile)->Find("Lock")->ActiveInHierarchy(); };
    EXPECT_FALSE(lock(0));
    EXPECT_TRUE(lock(1));
    EXPECT_TRUE(lock(2));
    for (std::size_t i = 0; i < 3; ++i) {
        auto* image = Tile("PartList", i)->GetComponent<UI::PartThumbnailView>()->_graphicsColor.Get();
        ASSERT_TRUE(image && image->Sprite);
        const auto& region = image->Sprite->Region;
        EXPECT_LT(region.width, image->Sprite->Source->Width() * 0.6f) << "framed to the bumper, not the whole car";
    }
    ASSERT_TRUE(frames.SaveScreenshot("customize_part_tiles.png"));
    shop->UnlockPack(kit);
    shop->OnPurchased.Raise(kit);
    EXPECT_FALSE(lock(1));
    EXPECT_FALSE(lock(2));

    // Each rim is a pack of its own.
    ui.Back();
    driver.StepSeconds(0.3);
    ASSERT_TRUE(Click("RimsButton"));
    driver.StepSeconds(0.3);
    EXPECT_FALSE(lock(0));
    EXPECT_TRUE(lock(1));
    EXPECT_TRUE(lock(2));
    shop->UnlockPack(classicRims);
    shop->OnPurchased.Raise(classicRims);
    EXPECT_FALSE(lock(1));
    EXPECT_TRUE(lock(2)) << "another pack's tile keeps its lock";
}

// With the symmetry switch on, a rim pick also sets the rear rims; off, only the front. The
// stock rims belong to no pack and go back on without buying anything.
TEST_F(CustomizeScreen, SymmetrySetsBothAxles)
{
    auto shop = App<Cars::CarsShopService>();
    shop->UnlockPack(shop->GetPack(9)); // the sport rims, rim 2
    ASSERT_TRUE(Click("RimsButton"));
    ASSERT_TRUE(Testing::UiDriver::Find("Symmetry"));
    ASSERT_TRUE(Click(Tile("PartList", 2)));
    EXPECT_EQ(Entry(car, CarDesignLayers::front_rims).ID, 2);
    EXPECT_EQ(Entry(car, CarDesignLayers::rear_rims).ID, 2);
    EXPECT_EQ(Entry(window->PreviewCar(), CarDesignLayers::rear_rims).ID, 2);
    ASSERT_TRUE(Click("SymmetryToggle"));
    ASSERT_TRUE(Click(Tile("PartList", 0)));
    EXPECT_EQ(Entry(car, CarDesignLayers::front_rims).ID, 0);
    EXPECT_EQ(Entry(car, CarDesignLayers::rear_rims).ID, 2);
    // The body shows no symmetry switch.
    ui.Back();
    driver.StepSeconds(0.3);
    ASSERT_TRUE(Click("PaintButton"));
    EXPECT_FALSE(Testing::UiDriver::Find("Symmetry"));
}

// The back key walks back through the panels and closes the window from the layer buttons.
TEST_F(CustomizeScreen, TheBackKeyWalksBackThroughThePanels)
{
    struct Case {
        const char* button;       // from the layer buttons
        bool openColors;          // then the part's colour panel
        CustomizePanelState open; // where the button leads
        CustomizePanelState back; // where the back key leads
    };
    const Case cases[] = {
        {"Front bumperButton", false, CustomizePanelState::Parts, CustomizePanelState::Layers},
        {"Front bumperButton", true, CustomizePanelState::Colors, CustomizePanelState::Parts},
        {"PaintButton", false, CustomizePanelState::Colors, CustomizePanelState::Layers},
        {"DecalsButton", false, CustomizePanelState::Decals, CustomizePanelState::Layers}, // on the body layer
        {"WindowsButton", false, CustomizePanelState::Colors, CustomizePanelState::Layers},
        {"UnderglowButton", false, CustomizePanelState::Neons, CustomizePanelState::Layers},
        {"Ride heightButton", false, CustomizePanelState::Suspensions, CustomizePanelState::Layers},
    };
    ASSERT_TRUE(PicturesDone(window->GetGameObject()));
    ASSERT_TRUE(frames.SaveScreenshot("customize_layers.png"));
    EXPECT_TRUE(PictureDrawn(Testing::UiDriver::Find("PreviewCar/CarPicture")));
    for (const auto& c : cases) {
        ASSERT_TRUE(Click(std::string(c.button) == "Ride heightButton" ? "RideHeightButton" : c.button)) << c.button;
        if (c.openColors) window->OpenColorsPanel();
        EXPECT_EQ(window->PanelState(), c.open) << c.button;
        ui.Back();
        driver.StepSeconds(0.3);
        EXPECT_EQ(window->PanelState(), c.back) << c.button;
        EXPECT_TRUE(Focused<UI::CustomizePresenter>()) << c.button;
        if (window->PanelState() != CustomizePanelState::Layers) {
            ui.Back();
            driver.StepSeconds(0.3);
        }
    }
    ui.Back();
    driver.StepSeconds(0.3);
    EXPECT_FALSE(Focused<UI::CustomizePresenter>());
}

// A window tint is never locked: a tap on its tile tints the real car and the preview.
TEST_F(CustomizeScreen, ATappedWindowTintReachesTheCar)
{
    ASSERT_TRUE(Click("WindowsButton"));
    auto tints = Testing::UiDriver::Find("WindowTintPanel")->GetComponentsInChildren<UI::WindowTransparencyListView>();
    ASSERT_EQ(tints.size(), 1u);
    ASSERT_EQ(tints[0]->RowCount(), 3u);
    EXPECT_EQ(tints[0]->GetGameObject()->GetComponentsInChildren<UI::WindowTransparencyView>(false).size(), 3u) << "the tile template is not drawn";
    ASSERT_TRUE(Click(tints[0]->RowAt(2)->GetGameObject()));
    EXPECT_EQ(car->GetCurrendDesign()->WindowTransparency, 2);
    EXPECT_EQ(window->PreviewCar()->GetCurrendDesign()->WindowTransparency, 2);
}

// Values read from a save that the lists can't show select nothing or are refused, and the
// window still opens on them.
TEST_F(CustomizeScreen, OutOfRangeSavedValuesAreNotUsed)
{
    ui.Back();
    driver.StepSeconds(0.3);
    car->GetCurrendDesign()->SuspensionHeight = std::numeric_limits<float>::quiet_NaN();
    (*car->GetCurrendDesign()->Parts)[CarDesignLayers::body] = {0, 99};
    ASSERT_TRUE(Click("CustomiseButton"));
    EXPECT_EQ(car->GetCurrendDesign()->SuspensionHeight, 0.75f); // the default height's item
    ASSERT_TRUE(Click("PaintButton"));
    ASSERT_TRUE(window->ColorsModel());
    EXPECT_TRUE(window->ColorsModel()->SelectedItems.empty());
    EXPECT_EQ(Entry(car, CarDesignLayers::body).ColorID, 99); // nothing was picked
}

} // namespace
