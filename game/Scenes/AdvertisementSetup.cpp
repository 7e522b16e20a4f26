#include "game/Scenes/AdvertisementSetup.h"

#include <functional>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/platform/LocalAdNetwork.h"
#include "engine/platform/LocalConsentSdk.h"
#include "engine/platform/PlatformServices.h"
#include "framework/UI/WindowManager.h"
#include "framework/Advertisement/AdsManager.h"
#include "framework/Advertisement/InitializeAdsManager.h"
#include "game/Core/AdMobAdsController.h"
#include "game/Core/InitializeFacebook.h"
#include "game/Core/InvokeATT.h"
#include "game/Core/InvokeUMPConsent.h"
#include "game/Core/UMPConsentHandler.h"
#include "game/UI/ConsentPresenter.h"
#include "game/UI/HouseAdPresenter.h"

namespace DragRacing::Scenes {

namespace {

using Engine::GameObject;
using Korrin::Advertisement::AdsManager;
using Korrin::Advertisement::AdMob::UMPConsentHandler;

template <class T>
T* AddTask(GameObject& group, const char* name)
{
    return GameObject::Create(name, &group)->template AddComponent<T>();
}

void CreateConsentHandler()
{
    if (UMPConsentHandler::IsCreated()) return;
    auto* object = GameObject::Create("UMPConsentHandler");
    auto* handler = object->AddComponent<UMPConsentHandler>();
    handler->_privacyPolicyURL = "https://example.com/zorvane/privacy";
    Engine::Runtime::Current().DontDestroyOnLoad(object);
}

void CreateAdsManager()
{
    if (AdsManager::IsCreated()) return;
    auto* object = GameObject::Create("AdsManager");
    auto* controller = object->AddComponent<Korrin::Advertisement::AdMob::AdMobAdsController>();
    controller->_rewardedAdUnitId = "zorvane-rewarded";
    controller->_interstitialAdUnitId = "zorvane-interstitial";
    auto* manager = object->AddComponent<AdsManager>();
    manager->_androidAdsController = controller;
    // A rewarded ad is ready by the time a refill window opens; no screen asks for
    // interstitials, and the controller has no banners.
    manager->_loadRewardedAdOnInitize = true;
    Engine::Runtime::Current().DontDestroyOnLoad(object);
}

// The platform's stand-ins show the house advertisement and the consent form in the window of
// whichever scene is up.
void ConnectScreens()
{
    auto& platform = Engine::PlatformServices::Current();
    if (auto network = std::dynamic_pointer_cast<Engine::LocalAdNetwork>(platform.AdNetwork()))
        network->ScreenDisplay = [](Engine::AdFormat format, Engine::LocalAdNetwork::DisplayCallbacks callbacks) {
            auto* windows = Korrin::UI::WindowManager::Existing();
            auto* window = windows ? windows->Open<UI::HouseAdPresenter>(true) : nullptr;
            if (!window) return false;
            window->Play(format == Engine::AdFormat::Rewarded, {callbacks.Opened, callbacks.RewardEarned, callbacks.Closed});
            return true;
        };
    if (auto consent = std::dynamic_pointer_cast<Engine::LocalConsentSdk>(platform.ConsentSdk()))
        consent->Form = [](bool privacyOptions, std::function<void(Engine::ConsentChoice)> answer) {
            auto* windows = Korrin::UI::WindowManager::Existing();
            auto* window = windows ? windows->Open<UI::ConsentPresenter>(true) : nullptr;
            if (!window) return false;
            window->Ask(privacyOptions, std::move(answer));
            return true;
        };
}

} // namespace

void AddAdvertisementStartUp(GameObject& startUp)
{
    CreateConsentHandler();
    CreateAdsManager();
    ConnectScreens();
    AddTask<Korrin::Advertisement::AdMob::InvokeATT>(startUp, "InvokeATT");
    AddTask<Korrin::Advertisement::AdMob::InitializeFacebook>(startUp, "InitializeFacebook");
    AddTask<Korrin::Advertisement::AdMob::InvokeUMPConsent>(startUp, "InvokeUMPConsent");
    // No advertisement is asked for before the consent step has answered.
    AddTask<Korrin::Advertisement::InitializeAdsManager>(startUp, "InitializeAdsManager")->_waitBeforeInitialize =
        [](std::function<void()> cleared) {
            UMPConsentHandler::Instance()->UpdateConsentIfRequired([cleared](std::optional<Engine::FormError>) { cleared(); });
        };
}

} // namespace DragRacing::Scenes
