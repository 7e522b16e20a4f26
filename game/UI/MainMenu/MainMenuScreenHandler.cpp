/*
 * Runs on entering the menu and then on events. Open hooks up the link and focus events, handles
 * the launch link and sends the player to the next onboarding step. Links from the launch, from
 * the platform and from the held-back store all meet in TryHandleDeepLink, which filters them and
 * opens the profile window. The link state lives in the runtime rather than in the handler, so it
 * carries over to the next menu visit.
 */
#include "game/UI/MainMenu/MainMenuScreenHandler.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformServices.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/Scene.h"
#include "game/Races/Onboarding.h"
#include "game/UI/FirstCar/BuyCClassCarPresenter.h"
#include "game/UI/FirstCar/BuyFirstCarPresenter.h"
#include "game/UI/Garage/UpgradesPresenter.h"
#include "game/UI/Races/SelectRacePresenter.h"
#include "game/UI/UserProfileWindowPresenter.h"
#include "game/Users/IUsersService.h"
#include "game/Users/ProfileDeepLinkParser.h"

namespace DragRacing::UI {

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

std::string Prefixed(const std::string& text) { return std::string(MainMenuScreenHandler::DeepLinkLogPrefix) + " " + text; }

bool IsBlank(const std::string& url)
{
    // An empty string counts as blank, since all_of holds for an empty range. The unsigned char
    // parameter matters: isspace is undefined for negative values.
    return std::all_of(url.begin(), url.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

Korrin::UI::WindowManager* SceneWindowManager()
{
    // The pointer does not own the manager, so it is kept in a Ref and fetched again before use.
    return AppServiceLocator::Instance().Get<Korrin::UI::WindowManager>(ServiceLocatorScope::Scene).get();
}

} // namespace

MainMenuScreenHandler::DeepLinkState& MainMenuScreenHandler::State() { return Engine::Runtime::Current().Global<DeepLinkState>(); }

void MainMenuScreenHandler::Open()
{
    // Comes before the link calls, because a launch link may open a window at once.
    _windowManager = SceneWindowManager();
    SubscribeDeepLinkEvents();
    TryHandleColdStartDeepLink();
    // Once per handler, however often the start-up calls in.
    _focusSubscription.Reset();
    if (auto* manager = _windowManager.Get())
        _focusSubscription = manager->OnFocusedWindowChanged.SubscribeScoped(
            [this](Korrin::UI::IWindowPresenter* window) { WindowManager_OnFocusedWindowChanged(window); });
    _garageService = AppServiceLocator::Instance().Get<Services::GarageService>(ServiceLocatorScope::Application);
    RouteOnboarding();
}

// The first matching step wins, so a player gets one step per visit. Without an Onboarding object
// nothing is opened or published.
void MainMenuScreenHandler::RouteOnboarding()
{
    auto* onboarding = Onboarding::Instance();
    if (!onboarding) return;
    if (!onboarding->IsFirstRaceDone()) {
        if (_garageService && _garageService->SelectedCar()) {
            onboarding->StartFirstRace();
            return; // the race scene is on its way: nothing is published now
        }
        if (auto* manager = _windowManager.Get()) manager->Open<BuyFirstCarPresenter>(false);
    } else if (onboarding->BuyCClassCarIsRecomended()) {
        if (auto* manager = _windowManager.Get()) manager->Open<BuyCClassCarPresenter>(true);
    } else if (onboarding->FirstCarWithoutNitro()) {
        // The upgrades window is opened before the task starts.
        if (auto* manager = _windowManager.Get()) manager->Open<UpgradesPresenter>(true);
        Run(_upgradeNitroAndOpenRace);
    }
    if (auto users = AppServiceLocator::Instance().Get<Users::IUsersService>(ServiceLocatorScope::Application))
        users->TryUpdateCustomDataAsync({});
}

void MainMenuScreenHandler::Run(const Engine::Ref<Korrin::Tasks::BaseTask>& task)
{
    if (auto* step = task.Get()) {
        step->Restart(); // a run still under way starts over
        step->Initialize();
        step->Activate();
    }
}

// A missing Onboarding object also holds links back.
bool MainMenuScreenHandler::OnboardingHoldsLinks()
{
    auto* onboarding = Onboarding::Instance();
    return !onboarding || !onboarding->IsFirstRaceDone() || onboarding->FirstCarWithoutNitro();
}

void MainMenuScreenHandler::TryHandleColdStartDeepLink()
{
    auto& state = State();
    if (!state.s_startupDeepLinkChecked) {
        // Set before the link is looked at, so the launch link is read once per runtime; later
        // visits go straight to the held-back one.
        state.s_startupDeepLinkChecked = true;
        auto links = Engine::PlatformServices::Current().DeepLinks();
        std::string url = links ? links->LaunchUrl() : std::string();
        // A launch link met during the onboarding is kept for the first menu visit after it.
        if (!IsBlank(url) && OnboardingHoldsLinks()) {
            state.s_pendingStartupUrl = url;
            return;
        }
        TryHandleDeepLink(url);
        return;
    }
    TryHandlePendingStartupLink();
}

void MainMenuScreenHandler::TryHandlePendingStartupLink()
{
    auto& state = State();
    if (state.s_pendingStartupUrl.empty() || OnboardingHoldsLinks()) return;
    const std::string url = std::move(state.s_pendingStartupUrl);
    // A moved-from string has no guaranteed value, hence the clear. Emptying the store before the
    // link is handled keeps a focus change during the opening from handling it twice.
    state.s_pendingStartupUrl.clear();
    TryHandleDeepLink(url);
}

// A link that arrives here while links are held is dropped, not stored; the launch link alone is
// kept, by the cold-start path.
void MainMenuScreenHandler::TryHandleDeepLink(const std::string& url)
{
    if (OnboardingHoldsLinks() || IsBlank(url)) return;
    auto& state = State();
    const float now = static_cast<float>(Engine::Time::UnscaledTime());
    // A repeat does not renew the time. With a link handled at 10.0, the same one at 11.5 is
    // ignored (1.5 s), but at 12.5 it is handled (2.5 s). A different link passes at once.
    if (url == state.s_lastProcessedUrl && now - state.s_lastProcessedAt <= DuplicateWindowSeconds) return;
    // Recorded before parsing, so a repeated unsupported link logs one warning within the window.
    state.s_lastProcessedUrl = url;
    state.s_lastProcessedAt = now;
    std::uint64_t userId = 0;
    if (Users::ProfileDeepLinkParser::TryExtractUserId(url, userId))
        OpenProfileWindow(userId);
    else
        Engine::Log::Warning(Prefixed("Unsupported profile deep link ignored. url=") + url);
}

void MainMenuScreenHandler::OpenProfileWindow(std::uint64_t userId)
{
    // Links can arrive before Open has found a manager or after that one is gone, so it is looked
    // up again, provided a scene exists.
    if (!_windowManager && Korrin::Core::Scene::IsCreated()) _windowManager = SceneWindowManager();
    auto* manager = _windowManager.Get();
    if (!manager) {
        Engine::Log::Warning(Prefixed("Could not resolve WindowManager."));
        return;
    }
    UserProfileWindowPresenter* window = manager->Open<UserProfileWindowPresenter>(true);
    // Open may give no window, in which case one that is already open is reused and switched to
    // the new user.
    if (!window) window = FindOpenedProfileWindow();
    if (!window) {
        Engine::Log::Warning(Prefixed("Could not resolve opened UserProfileWindowPresenter."));
        return;
    }
    window->SetUserId(userId, true);
}

UserProfileWindowPresenter* MainMenuScreenHandler::FindOpenedProfileWindow() const
{
    auto* manager = _windowManager.Get();
    if (!manager) return nullptr;
    for (auto* window : Engine::Runtime::Current().FindObjectsOfType<UserProfileWindowPresenter>(true))
        if (manager->IsOpened(window)) return window;
    return nullptr;
}

void MainMenuScreenHandler::SubscribeDeepLinkEvents()
{
    if (_deepLinkSubscribed) return;
    auto links = Engine::PlatformServices::Current().DeepLinks();
    // The flag stays false here, so a later call tries again; once it is set, further calls add no
    // second subscription.
    if (!links) return;
    _deepLinkSubscription = links->OnDeepLinkActivated.SubscribeScoped([this](const std::string& url) { TryHandleDeepLink(url); });
    _deepLinkSubscribed = true;
}

void MainMenuScreenHandler::UnsubscribeDeepLinkEvents()
{
    if (!_deepLinkSubscribed) return;
    _deepLinkSubscription.Reset();
    _deepLinkSubscribed = false;
}

void MainMenuScreenHandler::WindowManager_OnFocusedWindowChanged(Korrin::UI::IWindowPresenter* window)
{
    // Retried on every focus change, whichever window gains it, because the onboarding may have
    // released links since the last one.
    TryHandlePendingStartupLink();
    // The cast also gives null for a null window, so losing the focus ends here.
    if (!dynamic_cast<SelectRacePresenter*>(window)) return;
    auto* onboarding = Onboarding::Instance();
    if (onboarding && !onboarding->FirstCampaignRaceIsDone()) Run(_startCampaignRace);
}

void MainMenuScreenHandler::OnDestroy()
{
    // Both handlers capture this and must not outlive the component.
    UnsubscribeDeepLinkEvents();
    _focusSubscription.Reset();
}

} // namespace DragRacing::UI
