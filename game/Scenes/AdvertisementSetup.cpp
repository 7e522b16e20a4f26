/*
 * Prepares advertising in the start-up scene. It creates the consent handler and the ads manager
 * as objects that survive scene changes, then adds four start-up tasks as children of the given
 * group. The ads manager's initialisation is given a callback that goes through the consent
 * handler, so the handler has to exist before that callback runs.
 */
#include "game/Scenes/AdvertisementSetup.h"

#include <functional>
#include <optional>

#include "engine/core/Runtime.h"
#include "framework/Advertisement/AdsManager.h"
#include "framework/Advertisement/InitializeAdsManager.h"
#include "game/Core/AdMobAdsController.h"
#include "game/Core/InitializeFacebook.h"
#include "game/Core/InvokeATT.h"
#include "game/Core/InvokeUMPConsent.h"
#include "game/Core/UMPConsentHandler.h"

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
    // The object survives scene loads, so a second pass through start-up can find it here and must
    // not make another.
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
    // The controller sits on the same object as the manager, so both persist together across scene
    // loads.
    manager->_androidAdsController = controller;
    // A rewarded ad is ready by the time a refill window opens; no screen asks for
    // interstitials, and the controller has no banners.
    manager->_loadRewardedAdOnInitize = true;
    Engine::Runtime::Current().DontDestroyOnLoad(object);
}

} // namespace

void AddAdvertisementStartUp(GameObject& startUp)
{
    CreateConsentHandler();
    CreateAdsManager();
    AddTask<Korrin::Advertisement::AdMob::InvokeATT>(startUp, "InvokeATT");
    AddTask<Korrin::Advertisement::AdMob::InitializeFacebook>(startUp, "InitializeFacebook");
    AddTask<Korrin::Advertisement::AdMob::InvokeUMPConsent>(startUp, "InvokeUMPConsent");
    // No advertisement is asked for before the consent step has answered.
    AddTask<Korrin::Advertisement::InitializeAdsManager>(startUp, "InitializeAdsManager")->_waitBeforeInitialize =
        [](std::function<void()> cleared) {
            // The cleared callback is called whether or not an error is passed, so a consent
            // update that reports a failure does not hold up initialisation.
            UMPConsentHandler::Instance()->UpdateConsentIfRequired([cleared](std::optional<Engine::FormError>) { cleared(); });
        };
}

} // namespace DragRacing::Scenes
