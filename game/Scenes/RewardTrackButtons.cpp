/*
 * Wires buttons that already exist on the hub to the window openers of the hub's
 * MainMenuScreenPresenter, then adds a claim-or-countdown widget under the daily login button.
 * Everything is found by object name on the hub, so the hub's buttons and its presenter must be in
 * place before HookRewardTrackButtons is called. A button that isn't found is passed over and the
 * remaining steps still run.
 */
#include "game/Scenes/RewardTrackButtons.h"

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/CountdownPresenter.h"
#include "framework/UI/CountdownView.h"
#include "game/Scenes/LayoutKit.h"
#include "game/UI/RewardTracks/DailyLoginClaimOrCountdownPresenter.h"
#include "game/UI/RewardTracks/DailyLoginClaimOrCountdownView.h"
#include "game/UI/MainMenu/MainMenuScreenPresenter.h"

namespace DragRacing::Scenes {

namespace {

using Engine::GameObject;

// The hub button opens its window through the hub's handler.
void Hook(GameObject& hub, const char* name, void (UI::MainMenuScreenPresenter::*open)())
{
    // A missing object, a missing Button component and a missing presenter all end the same way:
    // the button is left as it was and nothing is reported. A renamed hub button therefore shows
    // up only as a button that does not open its window.
    auto* object = hub.Find(name);
    auto* button = object ? object->GetComponent<Engine::Button>() : nullptr;
    auto* presenter = hub.GetComponent<UI::MainMenuScreenPresenter>();
    if (!button || !presenter) return;
    Layout::Unlock(button);
    Layout::OnClick(button, presenter, open);
}

// Under the daily login button's name: "Claim!" or the time to the next game day.
void ClaimOrCountdown(GameObject& hub)
{
    auto* button = hub.Find("Daily loginButton");
    if (!button) return;
    // The label sits 14 above its anchor point to leave room for the widget, a strip 36 high
    // centred 28 below the button's centre.
    if (auto* label = button->Find("Label")) label->GetComponent<Engine::RectTransform>()->AnchoredPosition = {0, 14};
    auto* widget = Layout::Box("ClaimOrCountdown", button, 0, -28, 400, 36);
    auto* view = widget->AddComponent<UI::DailyLoginClaimOrCountdownView>();
    // The claim box and the countdown box cover the same 400 by 36 area, because they are
    // alternatives and not two lines of text.
    auto* claim = Layout::Box("Claim", widget, 0, 0, 400, 36);
    Layout::Label("Text", claim, 0, 0, 400, 36, "Reward ready!", Style::SmallSize, Style::Claimable);
    auto* countdownObject = Layout::Box("Countdown", widget, 0, 0, 400, 36);
    auto* text = Layout::Label("Text", countdownObject, 0, 0, 400, 36, "", Style::SmallSize, Style::DimText);
    auto* localized = text->GetGameObject()->AddComponent<Engine::LocalizedText>();
    localized->SetStringReference(std::make_shared<Engine::LocalizedString>("Next in {countdown}"));
    auto* countdownView = countdownObject->AddComponent<Korrin::UI::CountdownView>();
    // The countdown view writes through the localized text, whose string holds the {countdown}
    // placeholder; the label itself starts empty.
    countdownView->_countdown = localized;
    auto* countdown = countdownObject->AddComponent<Korrin::UI::CountdownPresenter>();
    view->_claimParent = claim;
    view->_countdownParent = countdownObject;
    view->_countdownPresenter = countdown;
    auto* presenter = widget->AddComponent<UI::DailyLoginClaimOrCountdownPresenter>();
    // The countdown presenter is referenced twice: the view holds it as a part, and this list
    // makes it a child of the widget's presenter.
    presenter->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(countdown)};
}

} // namespace

void HookRewardTrackButtons(GameObject& hub)
{
    Hook(hub, "Trophy roadButton", &UI::MainMenuScreenPresenter::OpenTrophyRoad);
    Hook(hub, "Daily loginButton", &UI::MainMenuScreenPresenter::OpenDailyLogin);
    Hook(hub, "SeasonButton", &UI::MainMenuScreenPresenter::OpenSeason);
    ClaimOrCountdown(hub);
}

} // namespace DragRacing::Scenes
