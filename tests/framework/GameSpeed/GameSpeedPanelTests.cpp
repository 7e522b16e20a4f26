/*
 * Checks that the speed panel's buttons drive the registered speed service and that its label
 * shows the result, and that the panel copes without a service. The presenter takes the service
 * from the shared locator when it is initialized, so a test that wants one must register it before
 * building the panel.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/GameSpeed/GameSpeedPanelPresenter.h"
#include "framework/GameSpeed/GameSpeedPanelView.h"
#include "framework/GameSpeed/GameSpeedService.h"
#include "tests/support/EngineFixture.h"

using namespace Korrin::GameSpeed;

namespace {
class GameSpeedPanel : public Testing::EngineFixture {
protected:
    GameSpeedPanelPresenter* MakePanel()
    {
        auto* object = Engine::GameObject::Create("Panel");
        auto* view = object->AddComponent<GameSpeedPanelView>();
        label = Engine::GameObject::Create("Speed", object)->AddComponent<Engine::TextLabel>();
        increase = Engine::GameObject::Create("Up", object)->AddComponent<Engine::Button>();
        decrease = Engine::GameObject::Create("Down", object)->AddComponent<Engine::Button>();
        view->_speed = label;
        view->_increase = increase;
        view->_decrease = decrease;
        auto* presenter = object->AddComponent<GameSpeedPanelPresenter>();
        // Initialization comes last, because the presenter works with the view's label and buttons
        // and these must be assigned by then.
        presenter->InvokeInitialization(Korrin::Architecture::AppServiceLocator::Instance());
        return presenter;
    }
    Engine::TextLabel* label = nullptr;
    Engine::Button* increase = nullptr;
    Engine::Button* decrease = nullptr;
};
} // namespace

TEST_F(GameSpeedPanel, ButtonsStepTheSpeedWithinTheLimits)
{
    // The list holds 1, 1.5 and 2 but the maximum is 1.5, so the last entry can't be reached.
    auto service = std::make_shared<GameSpeedService>(std::vector<float>{1, 1.5f, 2}, 0, 1.0f, 1.5f, nullptr, nullptr, nullptr);
    Korrin::Architecture::AppServiceLocator::Instance().Register<IGameSpeedService>(service, Korrin::Architecture::ServiceLocatorScope::Application);
    MakePanel();
    EXPECT_EQ(label->Text, "x1");
    increase->Press();
    EXPECT_EQ(label->Text, "x1.5");
    increase->Press(); // 2 is above the maximum
    EXPECT_EQ(label->Text, "x1.5");
    decrease->Press();
    EXPECT_EQ(label->Text, "x1");
}

TEST_F(GameSpeedPanel, WithoutAServiceItShowsNothing)
{
    MakePanel();
    // With no service registered, the press must neither fail nor change the label.
    increase->Press();
    EXPECT_EQ(label->Text, "");
}
