/*
 * Builds the main menu as a full-screen window in the pool and connects its buttons to the
 * screen's presenter. Clicks go to presenter methods, except on the two wallet buttons, which have
 * opener components of their own and a label component that keeps reading the services. The
 * buttons are made first, because the reward track hook and the upgrades badge look for them in
 * the window by name. Collecting the interactable group and switching the window off come last.
 */
#include "game/Scenes/MainMenuUi.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/BadgeView.h"
#include "framework/UI/InteractableGroup.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Scenes/RewardTrackButtons.h"
#include "game/Services/FuelService.h"
#include "game/Services/OnlineTicketService.h"
#include "game/UI/Garage/CarUpgradesBadgePresenter.h"
#include "game/UI/MainMenu/MainMenuScreenPresenter.h"
#include "game/UI/MainMenu/MainMenuScreenView.h"
#include "game/UI/MainMenu/OpenFuelWindow.h"
#include "game/UI/MainMenu/OpenOnlineTicketsWindow.h"

namespace DragRacing::Scenes {

namespace {

using Engine::Color;
using Engine::GameObject;
using Layout::Box;
using Layout::Label;

using Layout::ButtonKind;

// Keeps a wallet button's text on the current amount.
class WalletLabel final : public Engine::Component {
public:
    Engine::Ref<Engine::TextLabel> _label;
    bool _tickets = false;

protected:
    // Looks the service up on each update instead of keeping it, so a service registered after the
    // menu was built is still picked up. Until then the amount reads as 0.
    void OnUpdate() override
    {
        auto* label = _label.Get();
        if (!label) return;
        using Korrin::Architecture::ServiceLocatorScope;
        auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
        if (_tickets) {
            auto tickets = locator.Get<Services::OnlineTicketService>(ServiceLocatorScope::Application);
            label->Text = Engine::Format("Tickets {0}", tickets ? tickets->Current() : 0);
            return;
        }
        auto fuel = locator.Get<Services::FuelService>(ServiceLocatorScope::Application);
        // Unlimited fuel replaces the count altogether; otherwise the text shows the current
        // amount against the service's maximum.
        if (fuel && fuel->Unlimited()) label->Text = "Fuel unlimited";
        else label->Text = Engine::Format("Fuel {0}/{1}", fuel ? fuel->Current() : 0, Services::FuelService::MaxCount);
    }
};

// The opener type must be a component with an Open method that takes no arguments. Centres at -190
// and 190 with a width of 340 leave a gap of 40 between the two buttons.
template <class Opener>
void WalletButton(GameObject* window, const char* name, float x, bool tickets)
{
    auto* object = Box(name, window, x, 470, 340, 80);
    auto* button = Layout::MakeButton(object, "", ButtonKind::Secondary);
    auto* wallet = object->AddComponent<WalletLabel>();
    // The button is made with empty text, yet its "Label" child exists at once and can be found
    // here. The wallet component writes the text from then on.
    wallet->_label = object->Find("Label")->GetComponent<Engine::TextLabel>();
    wallet->_label->Color = Style::Currency;
    wallet->_tickets = tickets;
    auto* opener = object->AddComponent<Opener>();
    // The click holds a reference that is checked first, so a press after the opener is gone does
    // nothing.
    button->OnClick.Subscribe([o = Engine::Ref<Opener>(opener)] {
        if (auto* open = o.Get()) open->Open();
    });
}

} // namespace

UI::MainMenuScreenPresenter* BuildMainMenuWindow(GameObject& pool, Korrin::Core::LoadScene* loadGameScene, UI::TournamentPresenter* tournament,
                                                 std::shared_ptr<Races::RaceCollectionData> tournamentRaces)
{
    // The hub fills the screen under every other window.
    auto* window = GameObject::Create("MainMenuWindow", &pool);
    // Stretched over the pool instead of having a fixed size, so the hub follows the canvas when
    // its proportions change.
    window->AddComponent<Engine::RectTransform>()->Stretch();
    Layout::Background(window);
    window->AddComponent<UI::MainMenuScreenView>();
    auto* presenter = window->AddComponent<UI::MainMenuScreenPresenter>();
    presenter->_ignoreCloseAction = true; // the back key never closes the hub
    presenter->_hiddenCloseLayer = true;
    presenter->_loadGameScene = loadGameScene;
    presenter->_tournamentPresenter = tournament;
    presenter->_tournamentRaces = std::move(tournamentRaces);

    auto* title = Layout::Title(window, 0, 380, 900, 120, "ZORVANE", Style::NumberSize * 1.7f);
    title->Color = Style::Accent;
    Label("Subtitle", window, 0, 300, 900, 50, "Quarter-mile drag racing", Style::HeadingSize, Style::DimText);
    WalletButton<UI::OpenFuelWindow>(window, "FuelButton", -190, false);
    WalletButton<UI::OpenOnlineTicketsWindow>(window, "TicketsButton", 190, true);

    auto* race = Layout::Button("RaceButton", window, 0, 110, 640, 200, "RACE", ButtonKind::Main);
    // Only the font size is changed after the fact, since the button helper takes no size for its
    // label.
    race->GetGameObject()->Find("Label")->GetComponent<Engine::TextLabel>()->Style.FontSize = Style::NumberSize * 1.7f;
    Layout::OnClick(race, presenter, &UI::MainMenuScreenPresenter::OpenRace);
    Layout::OnClick(Layout::Button("QuickRaceButton", window, 0, -50, 640, 90, "Quick race"), presenter, &UI::MainMenuScreenPresenter::Play);

    // The other menu windows: pressable once the window is there.
    const char* names[] = {"Garage", "Upgrades", "Customise", "Shop", "Collection", "Trophy road", "Daily login", "Season"};
    using Hub = UI::MainMenuScreenPresenter;
    // Matched to the names by position: the first five names have an opener here, and the
    // remaining three don't. A new window needs its name and its method at the same index, and the
    // limit of 5 below raised with them.
    void (Hub::*opens[])() = {&Hub::OpenGarage, &Hub::OpenUpdgrades, &Hub::OpenCustomization, &Hub::OpenCarShop, &Hub::OpenCollection};
    for (int i = 0; i < 8; ++i) {
        // Four columns, 470 apart, on two rows. For i = 5 the column is 1, so x = -705 + 470 =
        // -235, and y = -360 as it is on the second row. Buttons 430 wide leave gaps of 40, and a
        // full row spans -920 to 920.
        const float x = -705 + static_cast<float>(i % 4) * 470;
        const float y = i < 4 ? -230 : -360;
        // The object's name is the caption plus "Button", so changing a caption also changes the
        // name that lookups use.
        auto* button = Layout::Button((std::string(names[i]) + "Button").c_str(), window, x, y, 430, 100, names[i]);
        if (i < 5)
            Layout::OnClick(button, presenter, opens[i]);
        else
            Layout::Lock(button);
    }
    // Gets nothing but the window, so the buttons it works on must already be there.
    HookRewardTrackButtons(*window);
    // A dot on the upgrades button while a step of the selected car can be bought.
    auto* badge = Box("UpgradesBadge", window->Find("UpgradesButton"), 190, 30, 36, 36);
    // Taking no clicks, the dot lets a press on that corner reach the button.
    Layout::Rounded(badge, Style::Claimable)->RaycastTarget = false;
    Label("Mark", badge, 0, 0, 36, 36, "!", Style::SmallSize)->Style.Bold = true;
    badge->AddComponent<Korrin::UI::BadgeView>();
    badge->AddComponent<UI::CarUpgradesBadgePresenter>();
    badge->SetActive(false);

    // Has to follow all the buttons above, because the group gathers the children present at this
    // moment.
    Layout::FinishWindow(window, presenter);
    return presenter;
}

} // namespace DragRacing::Scenes
