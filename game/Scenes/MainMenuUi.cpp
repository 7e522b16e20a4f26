#include "game/Scenes/MainMenuUi.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/InteractableGroup.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Services/FuelService.h"
#include "game/Services/OnlineTicketService.h"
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

const Color AccentColor(0.95f, 0.55f, 0.1f, 1);
const Color ButtonColor(0.22f, 0.42f, 0.75f, 1);
const Color LockedColor(0.3f, 0.32f, 0.36f, 1);
const Color CurrencyColor(0.98f, 0.82f, 0.3f, 1);

Engine::Button* MakeButton(GameObject* object, const std::string& text, Color color, float size)
{
    auto* image = object->AddComponent<Engine::Image>();
    image->Color = color;
    auto* button = object->AddComponent<Engine::Button>();
    button->TargetGraphic = image;
    auto* rect = object->GetComponent<Engine::RectTransform>();
    Label("Label", object, 0, 0, rect->SizeDelta.x - 20, rect->SizeDelta.y, text, size)->Style.Bold = true;
    return button;
}

// Keeps a wallet button's text on the current amount.
class WalletLabel final : public Engine::Component {
public:
    Engine::Ref<Engine::TextLabel> _label;
    bool _tickets = false;

protected:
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
        if (fuel && fuel->Unlimited()) label->Text = "Fuel unlimited";
        else label->Text = Engine::Format("Fuel {0}/{1}", fuel ? fuel->Current() : 0, Services::FuelService::MaxCount);
    }
};

template <class Opener>
void WalletButton(GameObject* window, const char* name, float x, bool tickets)
{
    auto* object = Box(name, window, x, 470, 340, 80);
    auto* button = MakeButton(object, "", Color(0.12f, 0.14f, 0.2f, 1), 34);
    auto* wallet = object->AddComponent<WalletLabel>();
    wallet->_label = object->Find("Label")->GetComponent<Engine::TextLabel>();
    wallet->_label->Color = CurrencyColor;
    wallet->_tickets = tickets;
    auto* opener = object->AddComponent<Opener>();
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
    window->AddComponent<Engine::RectTransform>()->Stretch();
    window->AddComponent<Engine::Image>()->Color = Color(0.07f, 0.08f, 0.12f, 1);
    window->AddComponent<UI::MainMenuScreenView>();
    auto* presenter = window->AddComponent<UI::MainMenuScreenPresenter>();
    presenter->_ignoreCloseAction = true; // the back key never closes the hub
    presenter->_hiddenCloseLayer = true;
    presenter->_loadGameScene = loadGameScene;
    presenter->_tournamentPresenter = tournament;
    presenter->_tournamentRaces = std::move(tournamentRaces);
    Engine::Ref<UI::MainMenuScreenPresenter> hub(presenter);

    auto* title = Label("Title", window, 0, 380, 900, 120, "ZORVANE", 96, AccentColor);
    title->Style.Bold = true;
    Label("Subtitle", window, 0, 300, 900, 50, "Quarter-mile drag racing", 36, Color(0.72f, 0.75f, 0.82f, 1));
    WalletButton<UI::OpenFuelWindow>(window, "FuelButton", -190, false);
    WalletButton<UI::OpenOnlineTicketsWindow>(window, "TicketsButton", 190, true);

    MakeButton(Box("RaceButton", window, 0, 110, 640, 200), "RACE", AccentColor, 96)->OnClick.Subscribe([hub] {
        if (auto* p = hub.Get()) p->OpenRace();
    });
    MakeButton(Box("QuickRaceButton", window, 0, -50, 640, 90), "Quick race", ButtonColor, 44)->OnClick.Subscribe([hub] {
        if (auto* p = hub.Get()) p->Play();
    });

    // The other menu windows: pressable once the window is there.
    const char* names[] = {"Garage", "Upgrades", "Customise", "Shop", "Collection", "Trophy road", "Daily login", "Season"};
    for (int i = 0; i < 8; ++i) {
        const float x = -705 + static_cast<float>(i % 4) * 470;
        const float y = i < 4 ? -230 : -360;
        auto* object = Box((std::string(names[i]) + "Button").c_str(), window, x, y, 430, 100);
        auto* button = MakeButton(object, names[i], LockedColor, 40);
        button->SetInteractable(false);
        object->Find("Label")->GetComponent<Engine::TextLabel>()->Color = Color(0.6f, 0.62f, 0.66f, 1);
    }

    auto* group = window->AddComponent<Korrin::UI::InteractableGroup>();
    group->GetComponentsInChildren();
    presenter->_interactableGroup = group;
    return presenter;
}

} // namespace DragRacing::Scenes
