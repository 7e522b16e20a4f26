/*
 * Hands out one shared instance of each platform service per runtime, made on first request unless
 * one was set before. Settings such as CloudDir and AskForConsent are read when the service using
 * them is made, so they must be set before that first request. Asking for analytics also installs
 * a hidden component that passes the application's pause and quit back here, where the analytics
 * are flushed.
 */
#include "engine/platform/PlatformServices.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileRemoteConfigPlatform.h"
#include "engine/platform/FolderCloudKeyValueStore.h"
#include "engine/platform/LocalGameServices.h"
#include "engine/platform/JsonLinesAnalyticsSdk.h"
#include "engine/platform/LocalAdNetwork.h"
#include "engine/platform/LocalConsentSdk.h"
#include "engine/platform/LocalDeepLinks.h"
#include "engine/platform/LocalSocialSdk.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/platform/XdgOpenBrowser.h"

namespace Engine {

namespace {

// Hears the application's pause and quit for the platform services.
class PlatformLifecycleHook final : public Component {
protected:
    void OnApplicationPause(bool paused) override { PlatformServices::Current().OnApplicationPause(paused); }
    // Quitting is passed on as a pause because only paused = true triggers the flush.
    void OnApplicationQuit() override { PlatformServices::Current().OnApplicationPause(true); }
};

} // namespace

PlatformServices& PlatformServices::Of(Runtime& runtime)
{
    // The runtime holds the instance, so each runtime has its own services; Owner is set on every
    // access because DataPath and the hook depend on it.
    auto& services = runtime.Global<PlatformServices>();
    services.Owner = &runtime;
    return services;
}

PlatformServices& PlatformServices::Current() { return Of(Runtime::Current()); }

std::filesystem::path PlatformServices::DataPath() const
{
    // Without an owner the path is empty, and files such as "analytics/events.jsonl" resolve
    // against the working directory.
    return std::filesystem::path(Owner ? Owner->PersistentDataPath : std::string());
}

std::shared_ptr<IAnalyticsSdk> PlatformServices::AnalyticsSdk()
{
    if (!_analytics) _analytics = std::make_shared<JsonLinesAnalyticsSdk>(DataPath() / "analytics" / "events.jsonl");
    // Runs for an SDK set from outside too, since that one also needs its flush on pause and quit.
    EnsureLifecycleHook();
    return _analytics;
}

std::shared_ptr<IRemoteConfigPlatform> PlatformServices::RemoteConfig()
{
    if (!_remoteConfig) {
        // Only the source file can be redirected; the cache stays in the data folder.
        const auto source = RemoteConfigFile.empty() ? DataPath() / "remote_config.json" : std::filesystem::path(RemoteConfigFile);
        _remoteConfig = std::make_shared<FileRemoteConfigPlatform>(source, DataPath() / "remote_config_cache.json");
    }
    return _remoteConfig;
}

std::shared_ptr<IServicesRuntime> PlatformServices::ServicesRuntime()
{
    if (!_servicesRuntime) _servicesRuntime = std::make_shared<LocalServicesRuntime>();
    return _servicesRuntime;
}

std::shared_ptr<IBrowser> PlatformServices::Browser()
{
    if (!_browser) _browser = std::make_shared<XdgOpenBrowser>();
    return _browser;
}

std::shared_ptr<IHaptics> PlatformServices::Haptics()
{
    if (!_haptics) _haptics = std::make_shared<RecordingHaptics>();
    return _haptics;
}

std::shared_ptr<IDeepLinks> PlatformServices::DeepLinks()
{
    if (!_deepLinks) _deepLinks = std::make_shared<LocalDeepLinks>();
    return _deepLinks;
}

std::shared_ptr<IAdNetwork> PlatformServices::AdNetwork()
{
    // Going through ConsentSdk() gives the network the same consent object as everyone else. A
    // consent SDK set after this point does not reach a network already made.
    if (!_adNetwork) _adNetwork = std::make_shared<LocalAdNetwork>(ConsentSdk());
    return _adNetwork;
}

std::shared_ptr<ISocialSdk> PlatformServices::SocialSdk()
{
    if (!_social) _social = std::make_shared<LocalSocialSdk>();
    return _social;
}

std::shared_ptr<IConsentSdk> PlatformServices::ConsentSdk()
{
    if (!_consent) _consent = std::make_shared<LocalConsentSdk>(AskForConsent);
    return _consent;
}

std::shared_ptr<IAudioMixer> PlatformServices::AudioMixer()
{
    if (!_mixer) _mixer = std::make_shared<Engine::AudioMixer>();
    return _mixer;
}

std::shared_ptr<ICloudKeyValueStore> PlatformServices::CloudKeyValueStore()
{
    if (!_cloudStore) _cloudStore = std::make_shared<FolderCloudKeyValueStore>(std::filesystem::path(CloudDir));
    return _cloudStore;
}

std::shared_ptr<IGameServices> PlatformServices::GameServices()
{
    if (!_gameServices) {
        auto services = std::make_shared<LocalGameServices>();
        // Decided once, here: filling in CloudDir later does not sign in a service that already
        // exists.
        services->SignedIn = !CloudDir.empty();
        _gameServices = services;
    }
    return _gameServices;
}

void PlatformServices::OnApplicationPause(bool paused)
{
    // Tests the field instead of calling AnalyticsSdk(), so a pause never creates the SDK just to
    // flush it.
    if (paused && _analytics) _analytics->Flush();
}

void PlatformServices::EnsureLifecycleHook()
{
    // Without an owner the flag stays false, so a later call can still install the hook.
    if (_hooked || !Owner) return;
    _hooked = true;
    auto* object = GameObject::Create("PlatformServices");
    object->AddComponent<PlatformLifecycleHook>();
    // The hook must outlive scene changes, because _hooked prevents a second one from being made.
    Owner->DontDestroyOnLoad(object);
}

} // namespace Engine
