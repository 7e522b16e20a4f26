#include "game/Scenes/ClaimWindowsUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/Scenes/LayoutKit.h"
#include "game/UI/Claim/ClaimPackPresenter.h"
#include "game/UI/Claim/ClaimPackView.h"
#include "game/UI/Claim/ClaimRewardsPresenter.h"
#include "game/UI/Claim/ClaimRewardsView.h"

namespace DragRacing::Scenes {

namespace {

using Engine::GameObject;

constexpr float Width = 800, Height = 560;

// A centred panel with its claim button at the bottom; only that button closes it.
GameObject* ClaimPanel(const char* name, GameObject& pool, const std::string& title, Engine::Button*& button)
{
    auto* panel = Layout::WindowPanel(name, pool, Width, Height, title);
    button = Layout::Button("ConfirmButton", panel, 0, -Height / 2 + Style::Padding + 40, 300, 80, "Claim", Layout::ButtonKind::Claim);
    return panel;
}

template <class Presenter>
void Finish(GameObject* panel, Presenter* presenter)
{
    presenter->_ignoreCloseAction = true;
    presenter->_hiddenCloseLayer = true;
    Layout::FinishWindow(panel, presenter);
}

} // namespace

void BuildClaimWindows(GameObject& pool)
{
    Engine::Button* button = nullptr;
    auto* packPanel = ClaimPanel("ClaimPackWindow", pool, "", button);
    auto* packView = packPanel->AddComponent<UI::Claim::ClaimPackView>();
    packView->_title = packPanel->Find("Title")->GetComponent<Engine::TextLabel>();
    packView->_openOrNext = Layout::Label("Prompt", packPanel, 0, -120, 700, 60, UI::Claim::ClaimPackView::TapToOpen, Style::BodySize,
                                          Style::DimText);
    packView->_confirmButton = button;
    Finish(packPanel, packPanel->AddComponent<UI::Claim::ClaimPackPresenter>());

    auto* rewardsPanel = ClaimPanel("ClaimRewardsWindow", pool, "Rewards", button);
    auto* rewardsView = rewardsPanel->AddComponent<UI::Claim::ClaimRewardsView>();
    rewardsView->_content = Layout::Box("Content", rewardsPanel, 0, 20, 700, 320);
    rewardsView->_confirmButton = button;
    Finish(rewardsPanel, rewardsPanel->AddComponent<UI::Claim::ClaimRewardsPresenter>());
}

} // namespace DragRacing::Scenes
