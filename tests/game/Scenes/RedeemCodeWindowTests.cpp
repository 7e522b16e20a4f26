/*
 * Plays the redeem-code window from the settings button to the granted rewards, with the whole
 * game stepped frame by frame against a local fake backend. The fixture starts the backend first
 * because the scenes are registered with its URL, then runs the loader to the menu and keeps
 * pointers to the canvas, the window and its view. Input is written into the current UiInput and
 * acted on by the next driver step, so the helpers set it, step and clear it. The tests then
 * compare what the view shows, which request paths the backend recorded and what the account's
 * inventory holds.
 */
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/TestDriver.h"
#include "engine/input/InputActions.h"
#include "engine/input/UiInput.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "framework/UI/WindowManager.h"
#include "game/Cars/CarsShopService.h"
#include "game/Scenes/GameScenes.h"
#include "tests/game/Scenes/MenuStart.h"
#include "game/Scenes/SceneNames.h"
#include "game/Settings/SettingsWindowPresenter.h"
#include "game/UI/Claim/ClaimPackPresenter.h"
#include "game/UI/ClaimViews/ClaimPackView.h"
#include "game/UI/Claim/ClaimRewardsPresenter.h"
#include "game/UI/ClaimViews/ClaimRewardsView.h"
#include "game/UI/RedeemCodePresenter.h"
#include "game/UI/RedeemCodeView.h"
#include "tools/fake-backend/FakeBackend.h"

namespace {

using namespace DragRacing;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// The game over the fake backend, played by clicks, typing and the back key, from the end of the
// Loader's start-up.
class RedeemCodeWindowTest : public ::testing::Test {
protected:
    // A constructor can't use ASSERT macros, so a failed start is only recorded in started and
    // each test asserts it first. The process id in the folder name keeps test processes that run
    // side by side out of each other's saved data.
    RedeemCodeWindowTest()
        : data(std::filesystem::temp_directory_path() / ("zorvane-redeem-window-" + std::to_string(::getpid()))), driver(runtime),
          frames(runtime)
    {
        // Process ids are reused, so a folder left by an earlier run could otherwise bring its
        // saved account into this one.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        started = backend.Start();
        runtime.PersistentDataPath = data.string();
        Scenes::RegisterGameScenes(runtime, backend.ServerUrl());
        runtime.LoadScene(Scenes::LoaderScene);
        started = started && Testing::StepUntilMenu(runtime, driver);
        driver.StepSeconds(0.5); // the screen fader uncovers the screen
        // Matched by name because a scene may hold more than one canvas; if several share the
        // name, the last one found is kept.
        for (auto* c : runtime.FindObjectsOfType<Engine::Canvas>())
            if (c->GetGameObject()->Name() == "Canvas") canvas = c->GetGameObject();
        // Both lookups fall back to null instead of crashing here, which lets a test report the
        // missing window itself.
        window = canvas ? canvas->GetComponentInChildren<UI::RedeemCodePresenter>(true) : nullptr;
        view = window ? window->GetGameObject()->GetComponent<UI::RedeemCodeView>() : nullptr;
    }
    ~RedeemCodeWindowTest() override
    {
        // The game shuts down before its backend stops and its folder goes, as it may still be
        // using both until then.
        Engine::MainLoop::Shutdown(runtime);
        backend.Stop();
        std::filesystem::remove_all(data);
    }

    // ASSERT_TRUE returns from this helper only: a hidden or missing object fails the test, but
    // the caller runs on to its next line.
    void Click(Engine::GameObject* object)
    {
        ASSERT_TRUE(object && object->ActiveInHierarchy()) << (object ? object->Name() : "none");
        const auto at = object->GetComponent<Engine::RectTransform>()->WorldRect().Center();
        auto& input = Engine::UiInput::Current();
        input.Clear();
        // Press and release share one frame and one point. The events carry a position, not the
        // object, so whatever takes the pointer at that spot gets the click.
        input.Pointers = {{Engine::PointerEventType::Down, -1, at, {}}, {Engine::PointerEventType::Up, -1, at, {}}};
        driver.Step();
        input.Clear();
    }
    void Click(Engine::Component* root, const std::string& path) { Click(root->GetGameObject()->Find(path)); }
    // The text isn't addressed to a field, so callers click the input first to give it the focus.
    void Type(const std::string& text)
    {
        auto& input = Engine::UiInput::Current();
        input.Clear();
        input.Text = text;
        driver.Step();
        input.Clear();
    }
    void PressBack()
    {
        auto back = Engine::InputActions::Current().BackAction;
        // Pressed for one step and released for another, so the game sees both the press and the
        // release.
        back->Press();
        driver.Step();
        back->Release();
        driver.Step();
    }
    // Names run from the bottom window to the focused one, so the main menu comes first and a
    // claim window last.
    std::vector<std::string> Stack() const
    {
        std::vector<std::string> names;
        for (auto* w : Korrin::UI::WindowManager::Existing()->Stack()) names.push_back(dynamic_cast<Engine::Component*>(w)->GetGameObject()->Name());
        return names;
    }
    bool Opened(Engine::Component* w) const
    {
        // A cross-cast from the component to the window interface; it yields null for a component
        // that isn't a window.
        return Korrin::UI::WindowManager::Existing()->IsOpened(dynamic_cast<Korrin::UI::IWindowPresenter*>(w));
    }
    // Opens the settings, then the redeem-code window from its button.
    bool OpenFromSettings()
    {
        Click(Testing::FindNamed(canvas, "SettingsButton"));
        auto* settings = canvas->GetComponentInChildren<Settings::SettingsWindowPresenter>(true);
        if (!driver.StepUntil([&] { return Opened(settings); }, 60)) return false;
        driver.StepSeconds(0.5);
        Click(settings, "Buttons/RedeemCodeButton");
        // Being opened isn't enough here: the tests type next, so the wait is for the view to
        // report itself ready.
        return driver.StepUntil([&] { return view->IsReady(); }, 60);
    }
    // Types the code into the emptied field and confirms; true once the backend has answered.
    bool Submit(const std::string& code)
    {
        // Any request raises this count, so it is read just before the confirm. A code the window
        // turns down by itself sends nothing, and Submit would then wait out its limit and return
        // false.
        const auto before = backend.RequestCount();
        // A refused code stays in the field, so without this the next one would be typed after it.
        view->_input->SetText("");
        Click(view->_input->GetGameObject());
        Type(code);
        Click(window, "ConfirmButton");
        // A higher count shows that the request reached the backend, not that the game has handled
        // the answer; the 30 further steps leave time for that and run only if the request came.
        return driver.StepUntil([&] { return backend.RequestCount() > before; }, 600) && (driver.Step(30), true);
    }
    bool MessageShown() const { return view->_errorMessage->GetGameObject()->ActiveSelf(); }
    // A hidden label may still hold old text, so it is read as an empty message.
    std::string Message() const { return MessageShown() ? view->_errorMessage->Text : std::string(); }
    std::vector<std::string> CodePaths() const
    {
        std::vector<std::string> paths;
        // A find from position 0 is a prefix test: "code/zorvane/EXPIRED" is kept, while the
        // game's other requests are passed over.
        for (const auto& request : backend.Requests())
            if (request.path.rfind("code/", 0) == 0) paths.push_back(request.path);
        return paths;
    }
    Korrin::RPG::AccountActor* Actor() const
    {
        return AppServiceLocator::Instance().Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application).get();
    }
    // The same item may lie in several inventory entries, which are added up; entries without an
    // item entity are skipped, and an item not held gives 0.
    float Held(int item) const
    {
        float amount = 0;
        for (const auto& held : Actor()->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>()->Items())
            if (held->ItemEntity() && held->ItemEntity()->ID() == item) amount += held->Amount();
        return amount;
    }
    void ConfirmRewards()
    {
        auto* rewards = canvas->GetComponentInChildren<UI::Claim::ClaimRewardsPresenter>(true);
        Click(rewards->GetGameObject()->GetComponent<UI::Claim::ClaimRewardsView>()->_confirmButton->GetGameObject());
        driver.Step(30);
    }
    // A new pack opens in three taps, then its content flies in before the claim is confirmed.
    void ConfirmPack()
    {
        auto* pack = canvas->GetComponentInChildren<UI::Claim::ClaimPackPresenter>(true);
        // Packs waiting in a queue reuse this presenter, so the next one may appear before
        // Confirmed is seen. A changed claim id then tells that this pack is finished.
        const auto claim = pack->ClaimId();
        // The loop ends as soon as the pack is confirmed, so a spare tap can't land on whatever
        // comes after it.
        for (int tap = 0; tap < UI::Claim::ClaimPackView::TapsToOpen && !pack->Confirmed(); ++tap) {
            Click(pack->GetGameObject()->GetComponent<UI::Claim::ClaimPackView>()->_confirmButton->GetGameObject());
            driver.Step(2);
        }
        driver.StepUntil([&] { return pack->Confirmed() || pack->ClaimId() != claim; }, 400);
        driver.Step(30);
    }

    // Declared first, so the log capture is built before the game and destroyed after it.
    Engine::LogCapture logs;
    std::filesystem::path data;
    Tools::FakeBackend backend;
    // The driver and the frame renderer are constructed from this runtime, so it has to stay
    // declared above them.
    Engine::Runtime runtime;
    Engine::TestDriver driver;
    Engine::FrameRenderer frames;
    // True only when both the backend started and the menu was reached.
    bool started = false;
    // This and the two pointers below don't own their objects and are no longer valid once the
    // destructor has shut the game down.
    Engine::GameObject* canvas = nullptr;
    UI::RedeemCodePresenter* window = nullptr;
    UI::RedeemCodeView* view = nullptr;
};

} // namespace

TEST_F(RedeemCodeWindowTest, TheWindowSendsCodesAsTypedAndShowsTheServicesAnswer)
{
    ASSERT_TRUE(started);
    ASSERT_TRUE(window && view);
    ASSERT_TRUE(OpenFromSettings());
    EXPECT_EQ(Stack(), (std::vector<std::string>{"MainMenuWindow", "SettingsWindow", "RedeemCodeWindow"}));
    EXPECT_EQ(view->_input->Text(), "");
    EXPECT_FALSE(MessageShown());

    // Nothing typed: the window's own message, nothing sent; typing hides it at once.
    Click(window, "ConfirmButton");
    EXPECT_EQ(Message(), "Enter Redeem Code");
    Click(view->_input->GetGameObject());
    Type("E");
    EXPECT_FALSE(MessageShown());
    EXPECT_TRUE(CodePaths().empty());

    // Refused: the code stays under the service's message.
    ASSERT_TRUE(Submit("EXPIRED"));
    EXPECT_EQ(Message(), "This code could not be found.");
    EXPECT_EQ(view->_input->Text(), "EXPIRED");
    driver.Step();
    ASSERT_TRUE(frames.SaveScreenshot("redeem_code_window.png")); // what a person sees, kept in the build folder
    // Two spaces count as a code: nothing is trimmed, so the path ends in them and the refused
    // text stays as it was typed.
    ASSERT_TRUE(Submit("  "));
    EXPECT_EQ(CodePaths().back(), "code/zorvane/  ");
    EXPECT_EQ(view->_input->Text(), "  ");

    // Accepted: the form clears and the rewards come in their claim window on top.
    ASSERT_TRUE(Submit("WELCOME"));
    EXPECT_EQ(view->_input->Text(), "");
    EXPECT_FALSE(MessageShown());
    EXPECT_EQ(Stack(), (std::vector<std::string>{"MainMenuWindow", "SettingsWindow", "RedeemCodeWindow", "ClaimRewardsWindow"}));
    // Read after the code was accepted but before the confirm, so the 5000 coins are shown to come
    // from the confirm.
    const float coins = Held(1);
    ConfirmRewards();
    EXPECT_EQ(Held(1), coins + 5000);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"MainMenuWindow", "SettingsWindow", "RedeemCodeWindow"}));
    const auto sent = CodePaths().size();
    // Submit can't be used for this second try: the used code is refused without a request, so its
    // wait would fail. The unchanged path count proves that nothing was sent.
    Click(view->_input->GetGameObject());
    Type("WELCOME");
    Click(window, "ConfirmButton");
    driver.Step(5);
    EXPECT_EQ(Message(), "This code has already been used.");
    EXPECT_EQ(CodePaths().size(), sent);

    // The back key closes it; shown again, it is empty.
    PressBack();
    ASSERT_TRUE(driver.StepUntil([&] { return !Opened(window); }, 60));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"MainMenuWindow", "SettingsWindow"}));
    Click(canvas->GetComponentInChildren<Settings::SettingsWindowPresenter>(true), "Buttons/RedeemCodeButton");
    // The view kept from the start is used again: reopening shows the same window object, so the
    // emptied field is a reset and not a new form.
    ASSERT_TRUE(driver.StepUntil([&] { return view->IsReady(); }, 60));
    EXPECT_EQ(view->_input->Text(), "");
    EXPECT_FALSE(MessageShown());
}

// One code brings three claims in a fixed order: a window with three items, then pack 21, then
// pack 27, the packs one after the other in the same presenter.
TEST_F(RedeemCodeWindowTest, TheStarterCodeGivesItsItemsThenItsTwoPacks)
{
    ASSERT_TRUE(started);
    ASSERT_TRUE(OpenFromSettings());
    const float gems = Held(3);
    ASSERT_TRUE(Submit("STARTER"));
    auto* rewards = canvas->GetComponentInChildren<UI::Claim::ClaimRewardsPresenter>(true);
    auto* pack = canvas->GetComponentInChildren<UI::Claim::ClaimPackPresenter>(true);
    ASSERT_TRUE(Opened(rewards));
    EXPECT_EQ(rewards->Rewards()->Items.size(), 3u);
    // The close layer dims the windows under the claim, and a tap on it leaves this claim open.
    const auto claim = rewards->ClaimId();
    auto* layer = Korrin::UI::WindowManager::Existing()->_closeLayer.Get();
    ASSERT_TRUE(layer && layer->ActiveInHierarchy());
    const auto screen = layer->GetComponent<Engine::RectTransform>()->WorldRect();
    // Click would aim at the layer's centre, which the claim covers. This point lies 5% of the
    // width in from the left edge at half height, so x is 50 on a layer 1000 wide that starts at
    // 0.
    const Engine::Vector2 corner{screen.xMin() + screen.width * 0.05f, screen.Center().y}; // beside the claim
    auto& input = Engine::UiInput::Current();
    input.Pointers = {{Engine::PointerEventType::Down, -1, corner, {}}, {Engine::PointerEventType::Up, -1, corner, {}}};
    driver.Step(30);
    input.Clear();
    EXPECT_TRUE(Opened(rewards));
    // An open window alone proves little, since a claim that was closed and offered again would
    // look the same; only the id tells them apart.
    EXPECT_EQ(rewards->ClaimId(), claim) << "the claim was closed and offered again";
    // A double tap on Claim grants once.
    rewards->Confirm();
    rewards->Confirm();
    driver.Step(30);
    EXPECT_EQ(Held(3), gems + 100);
    auto shop = AppServiceLocator::Instance().Get<Cars::CarsShopService>(ServiceLocatorScope::Application);
    auto* tags = Actor()->GetComponentFromLocator<Korrin::RPG::RPGTagsComponent>();
    for (int id : {21, 27}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(Opened(pack));
        EXPECT_EQ(pack->Pack(), shop->GetPack(id));
        // ConfirmPack ends with 30 steps, in which the next pack opens for the following round of
        // this loop.
        ConfirmPack();
        // The account carries the pack's own id as a tag once the pack is granted.
        EXPECT_TRUE(tags->HasTag(shop->GetPack(id)->ID.get()));
    }
    EXPECT_EQ(Stack(), (std::vector<std::string>{"MainMenuWindow", "SettingsWindow", "RedeemCodeWindow"}));
}
