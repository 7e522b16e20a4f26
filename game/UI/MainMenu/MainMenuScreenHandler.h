#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Tasks/BaseTask.h"
#include "framework/UI/WindowManager.h"
#include "game/Cars/GarageService.h"

namespace DragRacing::UI {

class UserProfileWindowPresenter;

// The menu's entry: routes a player still in the onboarding to the next first step, opens
// profile links (the launch link and those that arrive while the game runs) and starts the
// campaign tutorial whenever race selection gains the focus before the first campaign race.
class MainMenuScreenHandler final : public Engine::Component {
public:
    static constexpr const char* DeepLinkLogPrefix = "[MainMenuDeepLink]";
    static constexpr float DuplicateWindowSeconds = 2.0f;

    // Bound to the menu's start-up.
    void Open();
    void TryHandleColdStartDeepLink();
    void TryHandleDeepLink(const std::string& url);
    void OpenProfileWindow(std::uint64_t userId);
    UserProfileWindowPresenter* FindOpenedProfileWindow() const;
    void SubscribeDeepLinkEvents();
    void UnsubscribeDeepLinkEvents();

    // Process-wide link state (kept per runtime, so every test starts clean).
    struct DeepLinkState {
        bool s_startupDeepLinkChecked = false;
        std::string s_lastProcessedUrl;
        float s_lastProcessedAt = 0;
        // The launch link the onboarding held back, handled once the onboarding lets links through.
        std::string s_pendingStartupUrl;
    };
    static DeepLinkState& State();

    // Set by the scene builder.
    Engine::Ref<Korrin::Tasks::BaseTask> _upgradeNitroAndOpenRace;
    Engine::Ref<Korrin::Tasks::BaseTask> _startCampaignRace;

protected:
    void OnDestroy() override;

private:
    void WindowManager_OnFocusedWindowChanged(Korrin::UI::IWindowPresenter* window);
    void RouteOnboarding();
    // The onboarding holds links back until the first race is run and the first car has nitro.
    static bool OnboardingHoldsLinks();
    void TryHandlePendingStartupLink();
    static void Run(const Engine::Ref<Korrin::Tasks::BaseTask>& task);

    Engine::Ref<Korrin::UI::WindowManager> _windowManager;
    std::shared_ptr<Services::GarageService> _garageService;
    bool _deepLinkSubscribed = false;
    Engine::ScopedSubscription _deepLinkSubscription;
    Engine::ScopedSubscription _focusSubscription;
};

} // namespace DragRacing::UI
