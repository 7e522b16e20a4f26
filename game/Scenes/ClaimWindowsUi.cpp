#include "game/Scenes/ClaimWindowsUi.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "framework/UI/InteractableGroup.h"
#include "game/UI/Claim/ClaimPackPresenter.h"
#include "game/UI/Claim/ClaimPackView.h"
#include "game/UI/Claim/ClaimRewardsPresenter.h"
#include "game/UI/Claim/ClaimRewardsView.h"

namespace DragRacing::Scenes {

namespace {

using Engine::GameObject;

Engine::RectTransform* Rect(GameObject* object, Engine::Vector2 position, Engine::Vector2 size)
{
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->AnchoredPosition = position;
    rect->SizeDelta = size;
    return rect;
}

Engine::TextLabel* Label(const char* name, GameObject* parent, Engine::Vector2 position, const std::string& text)
{
    auto* object = GameObject::Create(name, parent);
    Rect(object, position, {700, 60});
    return object->AddComponent<Engine::TextLabel>(text);
}

// A centred panel with a confirm button at its bottom.
GameObject* Panel(const char* name, GameObject& pool, Engine::Button*& button)
{
    auto* panel = GameObject::Create(name, &pool);
    Rect(panel, {0, 0}, {800, 560});
    panel->AddComponent<Engine::Image>()->Color = Engine::Color(0.12f, 0.14f, 0.18f, 1);
    auto* buttonObject = GameObject::Create("ConfirmButton", panel);
    Rect(buttonObject, {0, -220}, {300, 80});
    buttonObject->AddComponent<Engine::Image>()->Color = Engine::Color(0.95f, 0.62f, 0.1f, 1);
    button = buttonObject->AddComponent<Engine::Button>();
    Label("Label", buttonObject, {0, 0}, "Claim");
    return panel;
}

template <class Presenter>
void FinishWindow(GameObject* panel, Presenter* presenter)
{
    auto* group = panel->AddComponent<Korrin::UI::InteractableGroup>();
    group->GetComponentsInChildren();
    presenter->_interactableGroup = group;
    presenter->_ignoreCloseAction = true;
    presenter->_hiddenCloseLayer = true;
    panel->SetActive(false);
}

} // namespace

void BuildClaimWindows(GameObject& pool)
{
    Engine::Button* button = nullptr;
    auto* packPanel = Panel("ClaimPackWindow", pool, button);
    auto* packView = packPanel->AddComponent<UI::Claim::ClaimPackView>();
    packView->_title = Label("Title", packPanel, {0, 150}, "");
    packView->_openOrNext = Label("Prompt", packPanel, {0, -120}, UI::Claim::ClaimPackView::TapToOpen);
    packView->_confirmButton = button;
    FinishWindow(packPanel, packPanel->AddComponent<UI::Claim::ClaimPackPresenter>());

    auto* rewardsPanel = Panel("ClaimRewardsWindow", pool, button);
    auto* rewardsView = rewardsPanel->AddComponent<UI::Claim::ClaimRewardsView>();
    Label("Title", rewardsPanel, {0, 220}, "Rewards");
    auto* content = GameObject::Create("Content", rewardsPanel);
    Rect(content, {0, 20}, {700, 320});
    rewardsView->_content = content;
    rewardsView->_confirmButton = button;
    FinishWindow(rewardsPanel, rewardsPanel->AddComponent<UI::Claim::ClaimRewardsPresenter>());
}

} // namespace DragRacing::Scenes
