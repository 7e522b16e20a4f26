/*
 * Builds two windows in a window pool: one showing a picture advertisement with a headline and
 * countdown, and one asking whether device data may be used to choose advertisements. Each builder
 * makes a panel, puts a view on it, fills the view's fields with the widgets it creates, and
 * finishes the window last. The privacy button's action is stored as a callback and looks up the
 * consent handler only when it runs.
 */
#include "game/Scenes/AdWindowsLayout.h"

#include "engine/platform/PlatformServices.h"
#include "engine/ui/Image.h"
#include "framework/UI/CloseAction.h"
#include "game/Core/UMPConsentHandler.h"
#include "game/Scenes/LayoutKit.h"
#include "game/UI/ConsentPresenter.h"
#include "game/UI/ConsentView.h"
#include "game/UI/HouseAdPresenter.h"
#include "game/UI/HouseAdView.h"

namespace DragRacing::Scenes {

using Engine::GameObject;

void BuildHouseAdWindow(GameObject& windowPool)
{
    UI::HouseAdPresenter* window = nullptr;
    auto* panel = Layout::WindowPanel("HouseAdWindow", windowPool, 1920, 1080, "Advertisement", window);
    window->_hiddenCloseLayer = true;
    // Opaque: nothing of the game shows through while it is covered.
    Layout::Background(panel)->SetSiblingIndex(0);
    auto* view = panel->AddComponent<UI::HouseAdView>();
    auto* art = Layout::Box("Art", panel, 0, 20, 960, 540)->AddComponent<Engine::Image>();
    art->PreserveAspect = true;
    art->RaycastTarget = false;
    view->_art = art;
    view->_artHeight = 540;
    view->_headline = Layout::Label("Headline", panel, 0, -330, 1400, 80, "", Style::TitleSize);
    view->_countdown = Layout::Number("Countdown", panel, 0, -420, 800, 70, "", Style::HeadingSize, Style::Currency);
    Korrin::UI::CloseAction* close = nullptr;
    // Positions are measured from the panel's middle: on a 1920 by 1080 panel this centre is (820,
    // 470), so the 200-wide button ends 40 units short of the right edge.
    Layout::CloseButton(panel, 960 - 140, 540 - 70, close, "Close", 200, Style::ButtonHeight);
    Layout::FinishWindow(panel, window);
}

void BuildConsentWindow(GameObject& windowPool)
{
    UI::ConsentPresenter* window = nullptr;
    auto* panel = Layout::WindowPanel("ConsentWindow", windowPool, 1100, 640, "Your privacy", window);
    auto* view = panel->AddComponent<UI::ConsentView>();
    // The panel must already hold a child named Title with a text label, since the result of Find
    // is used at once.
    view->_title = panel->Find("Title")->GetComponent<Engine::TextLabel>();
    auto* text = Layout::Label("Text", panel, 0, 60, 980, 260,
                               "Zorvane shows advertisements in return for free refills and rewards. May the "
                               "advertisements be chosen with data from this device? Either way you get the same "
                               "rewards, and you can change your answer at any time in Settings, Privacy options.");
    text->Style.Wrap = true;
    view->_acceptButton = Layout::Button("AcceptButton", panel, 250, -160, 420, Style::ButtonHeight, "Accept", Layout::ButtonKind::Main);
    view->_refuseButton = Layout::Button("RefuseButton", panel, -250, -160, 420, Style::ButtonHeight, "Refuse");
    view->_policyButton = Layout::Button("PrivacyPolicyButton", panel, 0, -250, 420, 56, "Privacy policy");
    view->_firstSelected = view->_acceptButton->GetGameObject();
    window->_openPrivacyPolicy = [] {
        using Korrin::Advertisement::AdMob::UMPConsentHandler;
        // The handler may not exist when the button is pressed; then nothing opens. An address
        // that IsPrivacyPolicyURL rejects is not opened either.
        if (!UMPConsentHandler::IsCreated()) return;
        const std::string url = UMPConsentHandler::Instance()->_privacyPolicyURL;
        if (UMPConsentHandler::IsPrivacyPolicyURL(url)) Engine::PlatformServices::Current().Browser()->OpenURL(url);
    };
    Layout::FinishWindow(panel, window);
}

} // namespace DragRacing::Scenes
