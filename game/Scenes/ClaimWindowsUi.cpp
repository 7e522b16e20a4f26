/*
 * Builds the two claim windows as object trees: each builder makes a panel in the given pool, adds
 * the view, fills the view's fields with the children it creates, then adds the presenter and
 * passes panel and presenter to Layout::FinishWindow. The pack window's presenter also needs a
 * presenter stored in the view, so the view has to be filled first. Positions are offsets from the
 * parent's centre, which puts a window's bottom edge at minus half its height. No state is kept
 * here between calls.
 */
#include "game/Scenes/ClaimWindowsUi.h"

#include "engine/ui/AnimationStateController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/assets/Assets.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Scenes/ShopWindowsUi.h"
#include "game/UI/CarDesignPresenter.h"
#include "game/UI/ClaimViews/ClaimPackContentAnimation.h"
#include "game/UI/Claim/ClaimPackPresenter.h"
#include "game/UI/ClaimViews/ClaimPackView.h"
#include "game/UI/Claim/ClaimRewardsPresenter.h"
#include "game/UI/ClaimViews/ClaimRewardsView.h"
#include "game/UI/Shop/CarPackPresenter.h"

namespace DragRacing::Scenes {

namespace {

using Engine::GameObject;

constexpr float Width = 800, Height = 560;
constexpr float PackWidth = 1920, PackHeight = 1080; // the whole screen: the pack is all there is to see

// The height doubles as the pixel size asked of LoadSprite, so PackTop at 520 by 200 is loaded at
// 200. A key that yields no sprite leaves the image in place without one.
Engine::Image* Art(const char* name, GameObject* parent, float x, float y, float w, float h, const char* key)
{
    auto* image = Layout::Box(name, parent, x, y, w, h)->AddComponent<Engine::Image>();
    image->RaycastTarget = false;
    image->PreserveAspect = true;
    if (auto sprite = Engine::Assets::Current().LoadSprite(key, static_cast<int>(h))) image->Sprite = sprite;
    return image;
}


// The closed pack the player taps open: its two halves around the pack's card, the prompt and
// the control that takes the taps; what the pack held flies in from the middle.
void BuildClaimPackWindow(GameObject& pool)
{
    auto* panel = Layout::WindowPanel("ClaimPackWindow", pool, PackWidth, PackHeight, "");
    auto* view = panel->AddComponent<UI::Claim::ClaimPackView>();
    // The heading passed above is empty, but WindowPanel still has to make the Title child,
    // because the result of Find is used at once.
    view->_title = panel->Find("Title")->GetComponent<Engine::TextLabel>();
    auto* pack = Layout::Box("Pack", panel, 0, 40, 560, 600);
    Art("Burst", pack, 0, 0, 600, 600, "art/ui/pack/pack_burst");
    Art("PackTop", pack, 0, 200, 520, 200, "art/ui/pack/pack_top");
    Art("PackBottom", pack, 0, -110, 520, 360, "art/ui/pack/pack_bottom");
    view->_topPartPackPresenter = PackCard("PackCard", pack, 0, -40, 300, 360);
    view->_packParrent = pack;
    view->_packAnimator = pack->AddComponent<Engine::AnimationStateController>();

    auto* content = Layout::Box("Content", panel, 0, 40, 900, 600);
    auto* spawn = Layout::Box("SpawnPoint", content, 0, 0, 10, 10);
    auto* animation = content->AddComponent<UI::Claim::ClaimPackContentAnimation>();
    animation->_spawnPoint = spawn;
    // Seven points: one in the middle at height 60, then two rows of three, with columns 280 apart
    // and the rows at 120 and -120.
    animation->_targetPoints = {{0, 60}, {-280, 120}, {0, 120}, {280, 120}, {-280, -120}, {0, -120}, {280, -120}};
    auto* carTemplate = Layout::Box("CarTemplate", content, 0, 0, 700, 360);
    Layout::CarPicture("Car", carTemplate, 0, 0, 700, 360);
    carTemplate->SetActive(false);
    animation->_carDesignTemplate = carTemplate;
    // The loop walks the addresses of the three template fields, so each gets a panel of its own.
    // They are switched off like the car template and serve only as patterns.
    for (auto* slot : {&animation->_carPartTemplate, &animation->_colorPartTemplate, &animation->_decalPartTemplate}) {
        auto* part = Layout::Panel("PartTemplate", content, 0, 0, 200, 200, Style::Raised);
        part->SetActive(false);
        *slot = part;
    }
    view->_claimPackContentAnimation = animation;

    view->_openOrNext = Layout::Label("Prompt", panel, 0, -PackHeight / 2 + 170, 700, 60, UI::Claim::ClaimPackView::TapToOpen, Style::HeadingSize,
                                      Style::Text);
    view->_confirmButton = Layout::Button("ConfirmButton", panel, 0, -PackHeight / 2 + Style::Padding + 50, 360, 90, "Open",
                                          Layout::ButtonKind::Claim);
    auto* presenter = panel->AddComponent<UI::Claim::ClaimPackPresenter>();
    // Reads back the pack card's presenter stored in the view above, so this has to follow that
    // assignment.
    presenter->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(view->_topPartPackPresenter.Get())};
    Layout::FinishWindow(panel, presenter);
}

} // namespace

UI::Claim::ClaimRewardsPresenter* BuildClaimRewardsWindow(GameObject& pool)
{
    auto* rewardsPanel = Layout::WindowPanel("ClaimRewardsWindow", pool, Width, Height, "Rewards");
    auto* rewardsView = rewardsPanel->AddComponent<UI::Claim::ClaimRewardsView>();
    rewardsView->_content = Layout::Box("Content", rewardsPanel, 0, 20, 700, 320);
    // The centre sits at -280 + Padding + 40; with half the button's height being 40, its lower
    // edge ends exactly Padding above the window's bottom.
    rewardsView->_confirmButton = Layout::Button("ConfirmButton", rewardsPanel, 0, -Height / 2 + Style::Padding + 40, 300, 80, "Claim",
                                                 Layout::ButtonKind::Claim);
    auto* presenter = rewardsPanel->AddComponent<UI::Claim::ClaimRewardsPresenter>();
    Layout::FinishWindow(rewardsPanel, presenter);
    return presenter;
}

void BuildClaimWindows(GameObject& pool)
{
    // Both windows go into the same pool; the presenter returned for the rewards window is not
    // needed here.
    BuildClaimPackWindow(pool);
    BuildClaimRewardsWindow(pool);
}

} // namespace DragRacing::Scenes
