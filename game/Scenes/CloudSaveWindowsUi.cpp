/*
 * Builds the two cloud save windows and connects their controls to presenter methods. The conflict
 * window gets its own persistent canvas and two previews from one helper, which hands back each
 * choice button so that it can be wired once the presenter exists. The settings window is an
 * ordinary pool window with state lines, three save labels, an automatic synchronisation toggle
 * and a button to synchronise at once. In both, the view's fields and the nested presenters are
 * set before the window is initialised or finished.
 */
#include "game/Scenes/CloudSaveWindowsUi.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/CloseAction.h"
#include "framework/UI/TogglePresenter.h"
#include "game/Scenes/LayoutKit.h"
#include "game/UI/AdaptiveCanvasScaler.h"
#include "game/UI/CloudSave/CloudSaveConflictPresenter.h"
#include "game/UI/CloudSave/CloudSaveConflictView.h"
#include "game/UI/CloudSave/CloudSavePreviewView.h"
#include "game/UI/CloudSave/CloudSaveSettingsPresenter.h"
#include "game/UI/CloudSave/CloudSaveSettingsView.h"

namespace DragRacing::Scenes {

namespace {

using Engine::GameObject;
using Layout::Box;
using Layout::ButtonKind;
using Layout::Label;

// Sized for two previews side by side: centred at -310 and 310, they cover -590 to -30 and 30 to
// 590, leaving a gap of 60 inside the 1300 wide panel.
constexpr float PreviewWidth = 560, PreviewHeight = 470;

// One side of the conflict: its heading, the save's figures and its choice button.
UI::CloudSavePreviewPresenter* Preview(GameObject* panel, const char* name, float x, const std::string& heading, const std::string& choice,
                                       Engine::Button*& button)
{
    auto* side = Layout::Panel(name, panel, x, 10, PreviewWidth, PreviewHeight, Style::Raised);
    auto* view = side->AddComponent<UI::CloudSavePreviewView>();
    Layout::Title(side, 0, PreviewHeight / 2 - 45, PreviewWidth - 40, 60, heading, Style::HeadingSize);
    // The order matters: the index picks the row and, after the loop, the view field the value
    // label goes to. A caption moved here needs its assignment below moved too.
    const char* captions[] = {"Saved", "Wins", "Coins", "Gems"};
    Engine::TextLabel* values[4] = {};
    for (int i = 0; i < 4; ++i) {
        // Rows step down by 62 from 120, giving 120, 58, -4 and -66; at 50 high they leave 12
        // between them.
        const float y = 120 - static_cast<float>(i) * 62;
        // The suffix keeps the caption's object name apart from the value's, as in WinsCaption and
        // Wins. The temporary string lives until the call ends, long enough for the c_str pointer.
        Label((std::string(captions[i]) + "Caption").c_str(), side, -150, y, 200, 50, captions[i], Style::BodySize, Style::DimText,
              Engine::TextAlignment::Left);
        values[i] = Layout::Number(captions[i], side, 90, y, 340, 50, "", Style::BodySize, i == 0 ? Style::Text : Style::Currency,
                                   Engine::TextAlignment::Right);
    }
    view->_saved = values[0];
    view->_wins = values[1];
    view->_coins = values[2];
    view->_gems = values[3];
    auto* note = Layout::Panel("InvalidVersion", side, 0, -150, PreviewWidth - 60, 70, Style::Sunken);
    auto* noteText = Label("Text", note, 0, 0, PreviewWidth - 80, 64, "Saved by a newer version of the game: update to use it.",
                           Style::SmallSize, Style::Error);
    noteText->Style.Wrap = true;
    view->_invalidVersionInfo = note;
    // The button is returned through the reference parameter as well as stored in the view,
    // because the caller connects its click later.
    button = Layout::Button("ChoiceButton", side, 0, -PreviewHeight / 2 + 55, PreviewWidth - 80, 80, choice, ButtonKind::Claim);
    view->_button = button;
    return side->AddComponent<UI::CloudSavePreviewPresenter>();
}

} // namespace

void CreateCloudSaveConflictWindow()
{
    // Makes repeated calls harmless. The finished window rests inactive, so the search passes true
    // to find inactive objects as well.
    if (Engine::Runtime::Current().FindObjectOfType<UI::CloudSaveConflictPresenter>(true)) return;
    auto* root = GameObject::Create("CloudSaveConflictCanvas");
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SortingOrder = 900; // over every screen and the tutorial overlay, under the screen fader
    root->AddComponent<Engine::CanvasScaler>()->ReferenceResolution = {1920, 1080};
    root->AddComponent<AdaptiveCanvasScaler>();
    // Keeps the canvas across scene loads, which is why one window serves the whole process.
    Engine::Runtime::Current().DontDestroyOnLoad(root);

    // The shade keeps every touch off the screens below while the choice waits.
    auto* window = Layout::Filled("CloudSaveConflictWindow", root);
    window->AddComponent<Engine::Image>()->Color = Style::Overlay;
    auto* panel = Layout::Panel("Panel", window, 0, 0, 1300, 820);
    Layout::Title(panel, 0, 350, 1200, 70, "Two saves of your game", Style::TitleSize);
    auto* hint = Label("Hint", panel, 0, 290, 1200, 40, "This device and the cloud hold different progress. Which one do you play on?",
                       Style::BodySize, Style::DimText);
    hint->Style.Wrap = true;
    auto* view = window->AddComponent<UI::CloudSaveConflictView>();
    // Filled in by the Preview calls below; the clicks are connected only after the presenter has
    // been added.
    Engine::Button* useLocal = nullptr;
    Engine::Button* useCloud = nullptr;
    auto* local = Preview(panel, "LocalSave", -310, "This device", "Keep this device's", useLocal);
    auto* cloud = Preview(panel, "CloudSave", 310, "Cloud", "Take the cloud's", useCloud);
    Label("Warning", panel, 0, -370, 1200, 40, "The other save is replaced.", Style::SmallSize, Style::DimText);
    view->_localSavePreview = local;
    view->_cloudSavePreview = cloud;
    auto* presenter = window->AddComponent<UI::CloudSaveConflictPresenter>();
    presenter->_hiddenCloseLayer = true;
    presenter->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(local),
                                    Engine::Ref<Korrin::Architecture::MVP::Presenter>(cloud)};
    Layout::OnClick(useLocal, presenter, &UI::CloudSaveConflictPresenter::UseLocalSave);
    Layout::OnClick(useCloud, presenter, &UI::CloudSaveConflictPresenter::UseCloudSave);
    // Hiding comes before initialisation: done afterwards, it would close a window that
    // initialisation had just opened for a waiting conflict.
    window->SetActive(false);
    presenter->InvokeInitialization(Korrin::Architecture::AppServiceLocator::Instance());
}

GameObject* BuildCloudSaveSettingsWindow(GameObject& pool)
{
    // WindowPanel receives this pointer to fill in; the code below uses it for the toggle, the
    // button and the nested presenters.
    UI::CloudSaveSettingsPresenter* window = nullptr;
    auto* panel = Layout::WindowPanel("CloudSaveSettingsWindow", pool, 1000, 760, "Cloud save", window);
    auto* view = panel->AddComponent<UI::CloudSaveSettingsView>();

    // One line per state, in state order.
    const char* states[] = {"Automatic synchronisation is off.", "Synchronising...", "Signed in to the cloud.",
                            "Nobody is signed in to the cloud."};
    const char* names[] = {"AutoSyncOff", "Synchronising", "SignedIn", "NoUser"};
    for (int i = 0; i < 4; ++i) {
        // All four state boxes share the same place and start inactive, so only one can be shown
        // at a time without the texts overlapping.
        auto* state = Box(names[i], panel, 0, 250, 900, 50);
        Label("Text", state, 0, 0, 900, 50, states[i], Style::HeadingSize, i == 2 ? Style::Claimable : i == 1 ? Style::Currency : Style::DimText);
        state->SetActive(false);
        // Appending in loop order makes the index in _states match the state's number, so a new
        // state has to take its place in both arrays and in the loop's count.
        view->_states.emplace_back(state);
    }
    view->_user = Label("User", panel, 0, 180, 900, 44, "", Style::BodySize, Style::Text, Engine::TextAlignment::Left);
    view->_cloudSave = Label("CloudSaved", panel, 0, 130, 900, 44, "", Style::BodySize, Style::Text, Engine::TextAlignment::Left);
    view->_localSave = Label("DeviceSaved", panel, 0, 80, 900, 44, "", Style::BodySize, Style::Text, Engine::TextAlignment::Left);

    // The box is one RowHeight tall, enough for the single toggle; a further row would need a
    // taller box.
    auto* rows = Box("Toggles", panel, 0, -30, 900, Style::RowHeight);
    rows->AddComponent<Engine::VerticalLayoutGroup>()->ChildForceExpandHeight = false;
    auto* toggle = Layout::ToggleRow(rows, "AutoSync", "Synchronise automatically", "ON", "OFF");
    view->_syncToggle = toggle;
    // The callback holds a Ref instead of the raw pointer, so a toggle that fires after the
    // presenter has gone finds null and does nothing.
    Engine::Ref<UI::CloudSaveSettingsPresenter> self(window);
    toggle->OnToggled.Subscribe([self](bool on) {
        if (auto* presenter = self.Get()) presenter->SetCloudSaveActiveState(on);
    });
    Layout::OnClick(Layout::Button("SyncButton", panel, 0, -160, 420, 80, "Synchronise now", ButtonKind::Main), window,
                    &UI::CloudSaveSettingsPresenter::Synchronize);
    Korrin::UI::CloseAction* close = nullptr;
    Layout::CloseButton(panel, 0, -300, close);
    // The toggle row is a presenter in its own right and is listed as nested before the window is
    // finished.
    window->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(toggle)};
    Layout::FinishWindow(panel, window);
    return panel;
}

} // namespace DragRacing::Scenes
