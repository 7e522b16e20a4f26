/*
 * Tests a car card from its data to the finished picture and tier badge. SetData on the card's
 * presenter reaches the nested picture and tier presenters; the picture then asks the capture
 * service for a texture, which arrives some steps later and replaces the loading mark. Further
 * tests cover design changes, hiding during a capture, who owns a capture, cloning a card and
 * drawing through a live target. Colours are checked by one pixel on the body, where colour 0
 * gives red and 1 gives blue.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Cars/CarCaptureRig.h"
#include "game/Cars/CarData.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/UI/CarDataPresenter.h"
#include "game/UI/CarDataView.h"
#include "framework/UI/WindowPresenter.h"
#include "game/UI/CarDesignPresenter.h"
#include "game/UI/CarDesignView.h"
#include "game/UI/CarTierView.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;
using namespace DragRacing::UI;

namespace {

// A car card with its picture, tier badge and labels, over the scene's capture rig.
class CarPictureWidget : public Testing::EngineFixture {
protected:
    // Builds the card from the inside out, since the card's view and presenter hold references to
    // the nested parts. Initialisation comes last, when the list of nested presenters is complete.
    CarPictureWidget() : database(ZorvaneDatabase::LoadFromContent())
    {
        service = Cars::CarCaptureRig::Create(database->Art);
        card = Engine::GameObject::Create("Card");
        cardView = card->AddComponent<CarDataView>();
        cardView->_title = Engine::Ref<Engine::TextLabel>(Engine::GameObject::Create("Title", card)->AddComponent<Engine::TextLabel>());
        auto* pictureObject = Engine::GameObject::Create("Picture", card);
        pictureView = pictureObject->AddComponent<CarDesignView>();
        pictureView->_image = Engine::Ref<Engine::Image>(Engine::GameObject::Create("Image", pictureObject)->AddComponent<Engine::Image>());
        loading = Engine::GameObject::Create("Loading", pictureObject);
        pictureView->_loading = Engine::Ref<Engine::GameObject>(loading);
        picture = pictureObject->AddComponent<CarDesignPresenter>();
        cardView->_carDesign = Engine::Ref<CarDesignPresenter>(picture);
        auto* tierObject = Engine::GameObject::Create("Tier", card);
        auto* tierView = tierObject->AddComponent<CarTierView>();
        // The order is the tier's index: D is 0, B is 2 and S is 4, as the tests below rely on.
        for (const char* name : {"D", "C", "B", "A", "S", "X"})
            tierView->Tiers.push_back(Engine::Ref<Engine::GameObject>(Engine::GameObject::Create(name, tierObject)));
        tiers = tierView;
        cardView->_carTier = Engine::Ref<CarTierPresenter>(tierObject->AddComponent<CarTierPresenter>());
        presenter = card->AddComponent<CarDataPresenter>();
        presenter->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(picture),
                                        Engine::Ref<Korrin::Architecture::MVP::Presenter>(cardView->_carTier.Get())};
        presenter->InvokeInitialization(Korrin::Architecture::AppServiceLocator::Instance());
    }

    // Makes a car with a single design whose layers are replaced as a whole. The colour goes to
    // the body and the windows; the other layers keep {0, 0}.
    std::shared_ptr<Cars::CarData> Car(int id, int colour)
    {
        auto car = std::make_shared<Cars::CarData>();
        car->CarEntity = database->GetCar(id);
        car->CarDesigns = std::make_shared<std::vector<std::shared_ptr<Cars::CarDesign>>>();
        auto design = std::make_shared<Cars::CarDesign>();
        using L = Cars::CarDesignLayers;
        *design->Parts = {{L::shadow, {0, 0}}, {L::body, {0, colour}}, {L::windows, {0, colour}}, {L::chassis, {0, 0}},
                          {L::front_rims, {0, 0}}, {L::front_tires, {0, 0}}};
        car->CarDesigns->push_back(design);
        return car;
    }
    // Steps until neither the picture nor the service is busy, with a limit of 40 so that a stuck
    // capture ends in a failed check. Two more steps let the result reach the view.
    void Settle()
    {
        for (int i = 0; i < 40 && (picture->IsCapturing() || service->IsProcessing()); ++i) Step();
        Step(2);
    }

    std::shared_ptr<ZorvaneDatabase> database;
    Cars::SimpleCaptureService* service = nullptr;
    Engine::GameObject* card = nullptr;
    Engine::GameObject* loading = nullptr;
    CarDataView* cardView = nullptr;
    CarDesignView* pictureView = nullptr;
    CarDesignPresenter* picture = nullptr;
    CarTierView* tiers = nullptr;
    CarDataPresenter* presenter = nullptr;
};

} // namespace

TEST_F(CarPictureWidget, ACardShowsItsCarsPictureAndTierOnceTheCaptureSettles)
{
    presenter->SetData(Car(5, 0));
    // Checked before any step: the loading mark has to appear within SetData itself.
    EXPECT_TRUE(loading->ActiveSelf());
    Settle();
    ASSERT_NE(pictureView->Shown(), nullptr);
    EXPECT_FALSE(loading->ActiveSelf());
    EXPECT_TRUE(pictureView->_image.Get()->Enabled());
    const Engine::Color body = pictureView->Shown()->GetPixel(256, 205);
    EXPECT_GT(body.r, 0.6f) << "the red body at the middle of the picture";
    EXPECT_TRUE(tiers->Tiers[4].Get()->ActiveSelf()) << "tier S is the fifth";
    EXPECT_FALSE(tiers->Tiers[0].Get()->ActiveSelf());
}

TEST_F(CarPictureWidget, ADesignChangeRedrawsAndTheReplacedPictureIsLetGo)
{
    auto car = Car(1, 0);
    presenter->SetData(car);
    Settle();
    // A weak pointer, because a shared one here would itself keep the old picture alive. The next
    // line makes sure it was alive, so that a later expiry means it was let go.
    std::weak_ptr<Engine::Texture> first = pictureView->Shown();
    ASSERT_FALSE(first.expired());
    // Nothing is passed to the presenter again; the widget has to notice the change in the car
    // data by itself.
    car->SetDesignPart(Cars::CarDesignLayers::body, 0, 1);
    Settle();
    ASSERT_NE(pictureView->Shown(), nullptr);
    EXPECT_TRUE(first.expired()) << "nobody holds the old picture";
    EXPECT_GT(pictureView->Shown()->GetPixel(256, 205).b, 0.6f) << "now blue";
}

TEST_F(CarPictureWidget, AWidgetHiddenOrDisabledDuringACaptureCancelsItAndCapturesWhenShown)
{
    // The delay keeps the capture running when the card is hidden one step later.
    Engine::Assets::Current().FakeDelayFrames = 3;
    presenter->SetData(Car(2, 3));
    Step(1);
    card->SetActive(false);
    // ActiveSelf reads the object's own flag, so the hidden card above it does not make this true;
    // the cancel must have switched the mark off.
    EXPECT_FALSE(loading->ActiveSelf()) << "a cancelled capture hides its loading picture";
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(pictureView->Shown(), nullptr) << "no picture made for a hidden widget";
    EXPECT_FALSE(service->IsProcessing());
    // No new SetData: the car given before the card was hidden must be captured now.
    card->SetActive(true);
    Settle();
    EXPECT_NE(pictureView->Shown(), nullptr);

    // Given while hidden: captured when first shown.
    card->SetActive(false);
    presenter->SetData(Car(3, 2));
    Step(5);
    EXPECT_FALSE(service->IsProcessing());
    card->SetActive(true);
    Settle();
    EXPECT_NE(pictureView->Shown(), nullptr);
}

TEST_F(CarPictureWidget, CancellingOneScreensCapturesLeavesTheOthers)
{
    auto car = database->GetCar(4);
    auto setup = [car](Cars::CarVisualizer& vis) {
        vis.designData = car->CarDesignData;
        vis.currentDesign = std::make_shared<Cars::CarDesign>();
        (*vis.currentDesign->Parts)[Cars::CarDesignLayers::body] = {0, 1};
    };
    // The addresses of these two serve as owners. Their values do not matter, just that they
    // differ.
    int screenA = 0, screenB = 0;
    auto mine = service->CaptureWithSharedAsync({}, setup, {}, &screenA);
    auto theirs = service->CaptureWithSharedAsync({}, setup, {}, &screenB);
    service->CancelAllAndClearQueue(&screenA);
    for (int i = 0; i < 40 && !theirs.IsDone(); ++i) Step();
    // The loop waited for the second capture alone, yet the cancelled one must be done too, ending
    // as faulted so that whoever awaits it is not left hanging.
    ASSERT_TRUE(mine.IsDone() && theirs.IsDone());
    EXPECT_TRUE(mine.IsFaulted());
    EXPECT_FALSE(theirs.IsFaulted());
}

namespace {

class CaptureWindow final : public Korrin::UI::WindowPresenter<Korrin::Architecture::MVP::IView> {};

} // namespace

// A screen that rebuilds its cards cancels its own captures only: a widget's captures belong
// to the window it sits in, and to its hierarchy's root outside any window.
TEST_F(CarPictureWidget, AWidgetsCapturesBelongToItsWindowElseToItsRoot)
{
    auto* root = Engine::GameObject::Create("Canvas");
    auto* window = Engine::GameObject::Create("Window", root);
    window->AddComponent<CaptureWindow>();
    // The list between card and window shows that the search climbs past objects that are no
    // window. This card hides the fixture's member of the same name.
    auto* card = Engine::GameObject::Create("Card", Engine::GameObject::Create("List", window));
    auto* loose = Engine::GameObject::Create("Loose", root);
    EXPECT_EQ(DragRacing::UI::CarDesignPresenter::CaptureOwner(*card), window);
    EXPECT_EQ(DragRacing::UI::CarDesignPresenter::CaptureOwner(*loose), root);
    EXPECT_EQ(DragRacing::UI::CarDesignPresenter::CaptureOwner(*window), window);
}

TEST_F(CarPictureWidget, ACardClonedForAListKeepsItsOwnTierBadge)
{
    // The copied view must refer to the copied marks. If its list still held the originals,
    // setting the copy's tier would switch the badge on the source card.
    auto* copy = Engine::GameObject::Instantiate(card);
    auto* copyTiers = copy->Find("Tier")->GetComponent<CarTierView>();
    auto* copyBadge = copy->Find("Tier")->GetComponent<CarTierPresenter>();
    ASSERT_TRUE(copyTiers && copyBadge);
    ASSERT_EQ(copyTiers->Tiers.size(), 6u);
    EXPECT_EQ(copyTiers->Tiers[0].Get()->Parent(), copy->Find("Tier")) << "the copy's own tier marks";
    copyBadge->InvokeInitialization(Korrin::Architecture::AppServiceLocator::Instance());
    copyBadge->SetCarTier(Cars::CarTier::B);
    EXPECT_TRUE(copyTiers->Tiers[2].Get()->ActiveSelf());
    EXPECT_FALSE(copyTiers->Tiers[0].Get()->ActiveSelf());
}

TEST_F(CarPictureWidget, AWidgetWithALiveCaptureShowsItsTargetAndRedrawsOnEveryDesign)
{
    auto* live = Cars::CarCaptureRig::CreateLive(database->Art, "Live");
    picture->liveCapture = Engine::Ref<Cars::RenderTargetCaptureService>(live);
    auto car = Car(1, 0);
    presenter->SetData(car);
    EXPECT_FALSE(loading->ActiveSelf());
    // The view gets the live target's pixels at once, before the first render, so later renders
    // appear without handing over a new texture.
    EXPECT_EQ(pictureView->Shown(), live->RenderTarget()->Pixels());
    EXPECT_EQ(service->QueuedCount() + (service->IsProcessing() ? 1u : 0u), 0u) << "nothing through the shared queue";
    for (int i = 0; i < 60 && live->RenderCount() == 0; ++i) Step();
    EXPECT_GT(pictureView->Shown()->GetPixel(256, 205).r, 0.6f);
    car->SetDesignPart(Cars::CarDesignLayers::body, 0, 1);
    // The count is 1 after the first render, so leaving this value means the design change has
    // caused another one.
    for (int i = 0; i < 60 && live->RenderCount() == 1; ++i) Step();
    EXPECT_EQ(pictureView->Shown(), live->RenderTarget()->Pixels());
    EXPECT_GT(pictureView->Shown()->GetPixel(256, 205).b, 0.6f) << "now blue";
}
