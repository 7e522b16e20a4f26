#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/IAudioMixer.h"
#include "engine/platform/IAdNetwork.h"
#include "engine/platform/IAnalyticsSdk.h"
#include "engine/platform/IBrowser.h"
#include "engine/platform/IConsentSdk.h"
#include "engine/platform/ICloudKeyValueStore.h"
#include "engine/platform/IDeepLinks.h"
#include "engine/platform/IGameServices.h"
#include "engine/platform/IHaptics.h"
#include "engine/platform/IRemoteConfigPlatform.h"
#include "engine/platform/ISocialSdk.h"

namespace Engine {

class Runtime;

// The phone services of this runtime. Each is made on first use as the desktop stand-in (files
// under the persistent data folder); a test or the executable may set one first.
class PlatformServices final {
public:
    static PlatformServices& Of(Runtime& runtime);
    static PlatformServices& Current();

    // The remote configuration file; empty: "remote_config.json" in the data folder.
    std::string RemoteConfigFile;
    // The folder standing in for the cloud; empty: nobody is signed in to the cloud.
    std::string CloudDir;

    std::shared_ptr<IAnalyticsSdk> AnalyticsSdk();
    std::shared_ptr<IRemoteConfigPlatform> RemoteConfig();
    std::shared_ptr<IServicesRuntime> ServicesRuntime();
    std::shared_ptr<IBrowser> Browser();
    std::shared_ptr<IHaptics> Haptics();
    std::shared_ptr<IAudioMixer> AudioMixer();
    std::shared_ptr<ICloudKeyValueStore> CloudKeyValueStore();
    std::shared_ptr<IGameServices> GameServices();
    std::shared_ptr<IDeepLinks> DeepLinks();
    // The advertising network: the local stand-in (house advertisements), never a real network.
    std::shared_ptr<IAdNetwork> AdNetwork();
    // The consent step; the local stand-in asks only when AskForConsent is set (the executable).
    std::shared_ptr<IConsentSdk> ConsentSdk();
    bool AskForConsent = false;
    std::shared_ptr<ISocialSdk> SocialSdk();

    void SetAnalyticsSdk(std::shared_ptr<IAnalyticsSdk> sdk) { _analytics = std::move(sdk); }
    void SetRemoteConfig(std::shared_ptr<IRemoteConfigPlatform> platform) { _remoteConfig = std::move(platform); }
    void SetServicesRuntime(std::shared_ptr<IServicesRuntime> services) { _servicesRuntime = std::move(services); }
    void SetBrowser(std::shared_ptr<IBrowser> browser) { _browser = std::move(browser); }
    void SetHaptics(std::shared_ptr<IHaptics> haptics) { _haptics = std::move(haptics); }
    void SetAudioMixer(std::shared_ptr<IAudioMixer> mixer) { _mixer = std::move(mixer); }
    void SetCloudKeyValueStore(std::shared_ptr<ICloudKeyValueStore> store) { _cloudStore = std::move(store); }
    void SetGameServices(std::shared_ptr<IGameServices> services) { _gameServices = std::move(services); }
    void SetDeepLinks(std::shared_ptr<IDeepLinks> links) { _deepLinks = std::move(links); }
    void SetAdNetwork(std::shared_ptr<IAdNetwork> network) { _adNetwork = std::move(network); }
    void SetConsentSdk(std::shared_ptr<IConsentSdk> consent) { _consent = std::move(consent); }
    void SetSocialSdk(std::shared_ptr<ISocialSdk> social) { _social = std::move(social); }

    // The application pauses or quits: buffered analytics go out.
    void OnApplicationPause(bool paused);

    Runtime* Owner = nullptr;

private:
    std::filesystem::path DataPath() const;
    void EnsureLifecycleHook();

    std::shared_ptr<IAnalyticsSdk> _analytics;
    std::shared_ptr<IRemoteConfigPlatform> _remoteConfig;
    std::shared_ptr<IServicesRuntime> _servicesRuntime;
    std::shared_ptr<IBrowser> _browser;
    std::shared_ptr<IHaptics> _haptics;
    std::shared_ptr<IAudioMixer> _mixer;
    std::shared_ptr<ICloudKeyValueStore> _cloudStore;
    std::shared_ptr<IGameServices> _gameServices;
    std::shared_ptr<IDeepLinks> _deepLinks;
    std::shared_ptr<IAdNetwork> _adNetwork;
    std::shared_ptr<IConsentSdk> _consent;
    std::shared_ptr<ISocialSdk> _social;
    bool _hooked = false;
};

} // namespace Engine
