/*
 * Tests the small widgets that show a car's parameters, design slots, window tints and pictures.
 * Most tests build a view by hand, fill its references, add the presenter beside it, and then pass
 * data through SetData and read the view back. The last test runs two pictures through one capture
 * service and cancels those of one window. It needs engine steps, because captures finish over
 * several frames, while the other widgets update within SetData.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/WindowPresenter.h"
#include "game/Cars/CarCaptureRig.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/UI/CarDesignPresenter.h"
#include "game/UI/CarDesignThumbnailPresenter.h"
#include "game/UI/CarDesignThumbnailView.h"
#include "game/UI/CarDesignView.h"
#include "game/UI/CarParameterPresenter.h"
#include "game/UI/CarParameterView.h"
#include "game/UI/WindowTransparencyPresenter.h"
#include "game/UI/WindowTransparencyView.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;
using namespace DragRacing::UI;

namespace {

using Korrin::Architecture::AppServiceLocator;

// Puts the component on a new child object of its own, so a test can hide one part, such as the
// delta text, without touching its parent.
template <class T>
Engine::Ref<T> Child(Engine::GameObject* parent, const char* name)
{
    return Engine::Ref<T>(Engine::GameObject::Create(name, parent)->AddComponent<T>());
}

// The fill image sits on the same object as FillRect, because BarColor finds the colour through
// that rectangle.
Engine::Ref<Engine::Slider> Bar(Engine::GameObject* parent, const char* name)
{
    auto bar = Child<Engine::Slider>(parent, name);
    auto* fill = Engine::GameObject::Create("Fill", bar->GetGameObject());
    fill->AddComponent<Engine::Image>();
    bar->FillRect = fill->AddComponent<Engine::RectTransform>();
    return bar;
}

Engine::Color BarColor(Engine::Slider* bar) { return bar->FillRect->GetGameObject()->GetComponent<Engine::Image>()->Color; }

class CarInfoWidgets : public Testing::EngineFixture {};

// The two bars and the delta text of a parameter, for a gain, a loss and no change.
TEST_F(CarInfoWidgets, AParameterBarShowsTheValueAndThePreviewedChange)
{
    auto* object = Engine::GameObject::Create("Parameter");
    auto* view = object->AddComponent<CarParameterView>();
    view->_icon = Child<Engine::Image>(object, "Icon");
    view->_value = Child<Engine::TextLabel>(object, "Value");
    view->_delta = Child<Engine::TextLabel>(object, "Delta");
    view->_frontBar = Bar(object, "Front");
    view->_backBar = Bar(object, "Back");
    const Engine::Color up(0, 1, 0, 1), down(1, 0, 0, 1), normal(1, 1, 1, 1), incremented(0, 0.5f, 0, 1), decremented(0.5f, 0, 0, 1);
    view->_incrementColor = up;
    view->_decrementColor = down;
    auto* bar = object->AddComponent<CarParameterPresenter>();
    bar->_normal = normal;
    bar->_incremented = incremented;
    bar->_decremented = decremented;
    // The list is indexed by parameter type, and Drag takes entry 1; the null at 0 would show up
    // if the wrong entry were used.
    bar->_icons = {nullptr, Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(4, 4), "Drag")};
    // The colours and icons are filled in first, so initialisation already finds the presenter
    // complete.
    bar->InvokeInitialization(AppServiceLocator::Instance());

    struct Case {
        float value, delta;
        float back, front;
        Engine::Color backColor;
        const char* text;
        Engine::Color textColor;
        bool textShown;
    };
    // Of a maximum of 400, 300 fills 0.75. A gain of 20 puts the back bar at 320 / 400 = 0.8
    // behind the unchanged front. A loss of 20 pulls the front down to 280 / 400 = 0.7 and leaves
    // the back at 0.75, so the lost part shows. With no change both bars are equal and the delta
    // text is hidden.
    const Case cases[] = {
        {300, 20, 0.8f, 0.75f, incremented, "+20", up, true},
        {300, -20, 0.75f, 0.7f, decremented, "-20", down, true},
        {300, 0, 0.75f, 0.75f, incremented, "", down, false},
    };
    for (const auto& c : cases) {
        Cars::CarParameter parameter(Cars::CarParameterType::Drag, c.value, 400);
        parameter.Delta = c.delta;
        // The same widget takes the cases in turn, so each call must replace what the last one
        // left; the third has to hide the text that the second showed.
        bar->SetData(parameter);
        EXPECT_FLOAT_EQ(view->_backBar->Value(), c.back) << c.delta;
        EXPECT_FLOAT_EQ(view->_frontBar->Value(), c.front) << c.delta;
        EXPECT_EQ(BarColor(view->_backBar.Get()), c.backColor) << c.delta;
        EXPECT_EQ(BarColor(view->_frontBar.Get()), normal) << c.delta;
        EXPECT_EQ(view->_value->Text, "300");
        EXPECT_EQ(view->_delta->GetGameObject()->ActiveSelf(), c.textShown) << c.delta;
        if (c.textShown) {
            EXPECT_EQ(view->_delta->Text, c.text);
            EXPECT_EQ(view->_delta->Color, c.textColor);
        }
        EXPECT_EQ(view->_icon->Sprite, bar->_icons[1]) << "the icon of the parameter's type";
    }
}

// A slot tile reads the slot as a player counts; a tint entry shows its tint's icon, none for
// a tint it has no icon of.
TEST_F(CarInfoWidgets, SlotTilesAndTintEntriesShowTheirItem)
{
    auto* slotObject = Engine::GameObject::Create("Slot");
    auto* slotView = slotObject->AddComponent<CarDesignThumbnailView>();
    slotView->_slotNumber = Child<Engine::TextLabel>(slotObject, "Number");
    auto* slot = slotObject->AddComponent<CarDesignThumbnailPresenter>();
    auto design = std::make_shared<Cars::CarDesign>();
    // Slots are stored from zero, so 2 is shown as 3.
    design->DesignSlot = 2;
    slot->SetData(design);
    EXPECT_EQ(slotView->_slotNumber->Text, "3");

    auto* tintObject = Engine::GameObject::Create("Tint");
    auto* tintView = tintObject->AddComponent<WindowTransparencyView>();
    tintView->_icon = Child<Engine::Image>(tintObject, "Icon");
    auto* tint = tintObject->AddComponent<WindowTransparencyPresenter>();
    for (int i = 0; i < 3; ++i) tint->_icons.push_back(Engine::Sprite::FromTexture(std::make_shared<Engine::Texture>(2, 2), "Tint"));
    tint->SetData(WindowTransparency{1});
    EXPECT_EQ(tintView->_icon->Sprite, tint->_icons[1]);
    EXPECT_TRUE(tintView->_icon->Enabled());
    // Only entries 0 to 2 exist. An index past the end must clear the sprite left by the tint
    // before and disable the image, not read outside the list.
    tint->SetData(WindowTransparency{7});
    EXPECT_EQ(tintView->_icon->Sprite, nullptr);
    EXPECT_FALSE(tintView->_icon->Enabled());
}

// A window standing in for any screen: pictures under it belong to it.
class Screen final : public Korrin::UI::WindowPresenter<Korrin::Architecture::MVP::IView> {};

// Cancelling one screen's captures leaves the pictures of another screen alone.
TEST_F(CarInfoWidgets, CancellingAScreensCapturesLeavesOtherScreens)
{
    auto database = ZorvaneDatabase::LoadFromContent();
    auto* service = Cars::CarCaptureRig::Create(database->Art);
    // Both screens sit on one canvas, as every window of a scene does.
    auto* canvas = Engine::GameObject::Create("Canvas");
    // Builds a window holding one initialised picture and returns both: the window is what a
    // cancel names, the presenter is what receives the data.
    auto picture = [&](const char* screen) {
        auto* window = Engine::GameObject::Create(screen, canvas);
        window->AddComponent<Screen>();
        auto* object = Engine::GameObject::Create("Picture", window);
        auto* view = object->AddComponent<CarDesignView>();
        view->_image = Child<Engine::Image>(object, "Image");
        auto* presenter = object->AddComponent<CarDesignPresenter>();
        presenter->InvokeInitialization(AppServiceLocator::Instance());
        return std::make_pair(window, presenter);
    };
    auto [first, firstPicture] = picture("First");
    auto [second, secondPicture] = picture("Second");
    auto car = database->GetCar(1);
    // Slow loading keeps both captures unfinished at the cancel one step later; with instant loads
    // there might be nothing left to cancel.
    Engine::Assets::Current().FakeDelayFrames = 3;
    firstPicture->SetData(car->CarDesignData, std::make_shared<Cars::CarDesign>());
    secondPicture->SetData(car->CarDesignData, std::make_shared<Cars::CarDesign>());
    Step();
    // Captures are matched by their window. If they belonged to the shared canvas, this call could
    // not tell the two screens apart.
    service->CancelAllAndClearQueue(first);
    // Waits for the service as well as the second picture, so a late result for the first would
    // show below. The limit of 60 steps makes a stuck capture fail the test instead of hanging it.
    for (int i = 0; i < 60 && (service->IsProcessing() || secondPicture->IsCapturing()); ++i) Step();
    EXPECT_EQ(firstPicture->GetGameObject()->GetComponent<CarDesignView>()->Shown(), nullptr);
    EXPECT_NE(secondPicture->GetGameObject()->GetComponent<CarDesignView>()->Shown(), nullptr);
}

} // namespace
