/*
 * Builds three refill windows from one template and returns a function to open each. The template
 * lays out the ad and currency cards, hands their widgets to the view and registers the price as a
 * nested presenter. The fuel window then gains a stock and countdown row, and the ticket window a
 * line of duel wins, both placed above the cards. These additions come after the template has
 * returned, since they need the finished window's object and, for fuel, its list of nested
 * presenters.
 */
#include "game/Scenes/RefillWindowsUi.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "framework/Advertisement/ShowRewardedAds.h"
#include "framework/UI/CloseAction.h"
#include "framework/UI/CountdownPresenter.h"
#include "framework/UI/WindowManager.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Scenes/ShopWindowsUi.h"
#include "game/UI/Refill/FuelInfoPresenter.h"
#include "game/UI/Refill/FuelInfoView.h"
#include "game/UI/Refill/RefillFuelCountdownPresenter.h"
#include "game/UI/Refill/RefillFuelCountdownView.h"
#include "game/UI/Refill/RefillFuelPresenter.h"
#include "game/UI/Refill/RefillOnlineTicketsPresenter.h"
#include "game/UI/Refill/RefillOnlineTicketsView.h"
#include "game/UI/Refill/RefillSeasonBoostPresenter.h"
#include "game/UI/Refill/RefillView.h"

namespace DragRacing::Scenes {

namespace {

using Engine::GameObject;
using Layout::Box;
using Layout::Label;

// Shared by all three windows; card widths and the rows above the cards are derived from these, so
// a change here moves them together.
constexpr float W = 1100, H = 760;

// The icon ignores raycasts, so it doesn't take clicks meant for what lies behind it. If the
// sprite fails to load, the image is still returned, just without a sprite.
Engine::Image* Icon(GameObject* parent, float x, float y, float size, const std::string& key)
{
    auto* image = Box("Icon", parent, x, y, size, size)->AddComponent<Engine::Image>();
    image->RaycastTarget = false;
    image->PreserveAspect = true;
    if (auto sprite = Engine::Assets::Current().LoadSprite(key, static_cast<int>(size))) image->Sprite = sprite;
    return image;
}

// One refill window: the advertisement refill on the left, the currency refill on the right.
template <class Window, class View>
Window* RefillWindow(const char* name, GameObject& pool, const std::string& title, const std::string& icon, View*& view)
{
    // WindowPanel must fill this in, as it is dereferenced below. The view goes back to the caller
    // the same way, through the reference parameter.
    Window* window = nullptr;
    auto* panel = Layout::WindowPanel(name, pool, W, H, title, window);
    view = panel->template AddComponent<View>();

    // With W at 1100 the card is 490 wide and centred at -265, so it spans -510 to -20. The
    // currency card mirrors it from 20 to 510, leaving 40 between them and 40 at each side of the
    // window.
    auto* ad = Layout::Panel("AdRefill", panel, -W / 4 + 10, -30, W / 2 - 60, 440, Style::Raised);
    Label("AdCaption", ad, 0, 170, W / 2 - 100, 44, "Watch an ad", Style::HeadingSize);
    Icon(ad, -70, 60, 120, icon);
    // The template sets these members by name, so every View type needs them, including the ones
    // with Fuel in their name, even when the window refills tickets or boosters.
    view->_adRefillFuelAmountText = Layout::Number("AdAmount", ad, 80, 60, 160, 80, "", Style::NumberSize, Style::Claimable);
    view->_adRefillText = Label("AdUses", ad, 0, -50, W / 2 - 100, 40, "", Style::BodySize, Style::DimText);
    view->_adRefillButton = Layout::Button("AdRefillButton", ad, 0, -150, 340, Style::ButtonHeight, "Watch", Layout::ButtonKind::Claim);

    auto* currency = Layout::Panel("CurrencyRefill", panel, W / 4 - 10, -30, W / 2 - 60, 440, Style::Raised);
    Label("CurrencyCaption", currency, 0, 170, W / 2 - 100, 44, "Refill", Style::HeadingSize);
    Icon(currency, -70, 60, 120, icon);
    view->_currencyRefillFuelAmountText = Layout::Number("CurrencyAmount", currency, 80, 60, 160, 80, "", Style::NumberSize, Style::Claimable);
    auto* price = PriceWidget("Price", currency, 0, -50, 260, 56);
    view->_currencyRefillPricePresenter = price;
    view->_currencyRefillButton = Layout::Button("CurrencyRefillButton", currency, 0, -150, 340, Style::ButtonHeight, "Buy",
                                                 Layout::ButtonKind::Main);
    // This assignment replaces the whole list, so presenters for extra widgets have to be appended
    // after this function returns, as FuelWidgets does.
    window->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(price)};
    window->_adsNotReadyText = std::make_shared<Engine::LocalizedString>("No ad is ready right now. Try again later.");
    window->_showRewardedAds = panel->template AddComponent<Korrin::Advertisement::ShowRewardedAds>();
    Korrin::UI::CloseAction* close = nullptr;
    Layout::CloseButton(panel, 0, -H / 2 + 60, close);
    Layout::FinishWindow(panel, window);
    return window;
}

// The returned function captures nothing and looks up the window manager when called, so it can be
// made before a manager exists. It gives false when there is no manager or when Open returns null,
// and true otherwise.
template <class Window>
std::function<bool()> Opener()
{
    return [] {
        auto* manager = Korrin::UI::WindowManager::Existing();
        if (!manager) return false;
        auto* window = manager->Open<Window>(true);
        return window != nullptr;
    };
}

// The fuel stock ("12/10" above the maximum, else a bar) and the time to the next fuel.
void FuelWidgets(GameObject* window)
{
    // H / 2 - 118 is 262, so this row of height 40 covers 242 to 282, clear of the cards, whose
    // top edge is at 190.
    auto* info = Box("FuelInfo", window, -W / 4 + 10, H / 2 - 118, 300, 40);
    auto* view = info->AddComponent<UI::Refill::FuelInfoView>();
    auto* bar = Box("Progress", info, 0, 0, 300, 28);
    Layout::Rounded(bar, Style::Sunken)->RaycastTarget = false;
    auto* fill = Box("Fill", bar, 0, 0, 300, 28)->AddComponent<Engine::Image>();
    fill->Color = Style::Claimable;
    fill->Type = Engine::Image::ImageType::Filled;
    fill->Method = Engine::Image::FillMethod::Horizontal;
    fill->RaycastTarget = false;
    view->_progress = fill;
    view->_progressParent = bar;
    // The number lies over the bar in the same box. The view gets the parent object of each, so
    // that either can be switched on its own.
    view->_values = Layout::Number("Values", info, 0, 0, 300, 40, "", Style::HeadingSize, Style::Claimable);
    view->_valuesParent = view->_values->GetGameObject();
    auto* infoPresenter = info->AddComponent<UI::Refill::FuelInfoPresenter>();

    auto* next = Box("NextFuel", window, W / 4 - 10, H / 2 - 118, W / 2 - 60, 40);
    auto* countdownView = next->AddComponent<UI::Refill::RefillFuelCountdownView>();
    // The time starts at x 32 and is left-aligned, while the captions end at x 20 and are
    // right-aligned, so they read as one line with a gap of 12. Both captions share one spot, and
    // their order in the list is the state's index: 0 for fuel left, 1 for empty.
    countdownView->_countdownPresenter = Layout::Countdown("Countdown", next, 132, 0, 200, 40, "", Style::BodySize, Style::Text,
                                                           Engine::TextAlignment::Left);
    // One caption per state: fuel left, or an empty tank.
    countdownView->_states = {Engine::Ref<GameObject>(Label("Next", next, -100, 0, 240, 40, "Next fuel in", Style::BodySize, Style::DimText,
                                                            Engine::TextAlignment::Right)->GetGameObject()),
                              Engine::Ref<GameObject>(Label("Empty", next, -100, 0, 240, 40, "Empty! Fuel in", Style::BodySize, Style::Error,
                                                            Engine::TextAlignment::Right)->GetGameObject())};
    auto* countdown = next->AddComponent<UI::Refill::RefillFuelCountdownPresenter>();
    // The presenters form a chain: the refill presenter nests this one, which in turn nests the
    // countdown that shows the time.
    countdown->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(countdownView->_countdownPresenter.Get())};
    if (auto* refill = window->GetComponent<UI::Refill::RefillFuelPresenter>()) {
        // Appended rather than assigned, which keeps the price presenter already in the list. On a
        // window without the fuel presenter the widgets would be built but nested nowhere.
        refill->_nestedPresenters.emplace_back(infoPresenter);
        refill->_nestedPresenters.emplace_back(countdown);
    }
}

} // namespace

RefillWindowOpeners BuildRefillWindows(GameObject& pool)
{
    UI::Refill::RefillFuelView* fuelView = nullptr;
    auto* fuel = RefillWindow<UI::Refill::RefillFuelPresenter>("RefillFuelWindow", pool, "Fuel", "art/Items/Fuel", fuelView);
    FuelWidgets(fuel->GetGameObject());

    UI::Refill::RefillOnlineTicketsView* ticketsView = nullptr;
    auto* tickets = RefillWindow<UI::Refill::RefillOnlineTicketsPresenter>("RefillOnlineTicketsWindow", pool, "Online tickets",
                                                                           "art/Items/OnlineTicket", ticketsView);
    auto* wins = Label("DuelWins", tickets->GetGameObject(), 0, H / 2 - 118, W - 100, 40, "", Style::BodySize, Style::DimText);
    auto* winsText = wins->GetGameObject()->AddComponent<Engine::LocalizedText>();
    auto string = std::make_shared<Engine::LocalizedString>("Duel wins today: {current}/{max}, each one a ticket");
    // The variable names must match the placeholders in the text. Both start at 0, so the line
    // reads 0/0 until other values are set.
    string->Add("current", std::make_shared<Engine::ValueVariable<std::int32_t>>(0));
    string->Add("max", std::make_shared<Engine::ValueVariable<std::int32_t>>(0));
    winsText->SetStringReference(string);
    ticketsView->_onlineTicketWinInfo = winsText;

    UI::Refill::RefillSeasonBoostView* boostView = nullptr;
    RefillWindow<UI::Refill::RefillSeasonBoostPresenter>("RefillSeasonBoostWindow", pool, "Season boosters", "art/Items/SeasonBooster",
                                                         boostView);
    // The order is fuel, tickets, boosters. All three openers have the same type, so the compiler
    // wouldn't notice a swap.
    return {Opener<UI::Refill::RefillFuelPresenter>(), Opener<UI::Refill::RefillOnlineTicketsPresenter>(),
            Opener<UI::Refill::RefillSeasonBoostPresenter>()};
}

} // namespace DragRacing::Scenes
