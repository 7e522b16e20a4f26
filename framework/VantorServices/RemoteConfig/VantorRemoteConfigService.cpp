/*
 * Fetches the platform's configuration and spreads it over the registered sections. Three paths
 * end in ApplySnapshot: the fetch-completed notification, the fallback after a failed fetch, and
 * the bootstrap from what the platform already holds. Resuming the game starts a refresh, and a
 * caller that asks while one is running shares it.
 */
#include "framework/VantorServices/RemoteConfig/VantorRemoteConfigService.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformServices.h"
#include "framework/Core/Game.h"

namespace Korrin::VantorServices::RemoteConfig {

VantorRemoteConfigService::VantorRemoteConfigService(const std::string& environmentId, const std::string& customUserId,
                                                     std::shared_ptr<Engine::IRemoteConfigPlatform> platform)
    : _platform(platform ? std::move(platform) : Engine::PlatformServices::Current().RemoteConfig())
{
    // A blank id, spaces included, is not passed on, which leaves the platform's own setting
    // alone.
    if (!IsBlank(environmentId)) _platform->SetEnvironmentID(environmentId);
    if (!IsBlank(customUserId)) _platform->SetCustomUserID(customUserId);
    _fetchCompleted = _platform->FetchCompleted.SubscribeScoped(
        [this](const Engine::ConfigResponse& response) { HandleFetchCompleted(response); });
    if (Core::Game::IsCreated())
        if (auto* game = Core::Game::Instance())
            _pause = game->OnPause.SubscribeScoped([this](bool paused) { HandlePause(paused); });
}

VantorRemoteConfigService::~VantorRemoteConfigService() { Dispose(); }

void VantorRemoteConfigService::Dispose()
{
    _fetchCompleted = {};
    _pause = {};
}

Engine::DateTime VantorRemoteConfigService::UtcNow()
{
    // With no current runtime the engine's time isn't asked for; a zero UTC time stands in.
    return Engine::Runtime::TryCurrent() ? Engine::Time::UtcNow() : Engine::DateTime(0, Engine::DateTimeKind::Utc);
}

Engine::Async<void> VantorRemoteConfigService::RefreshAsync()
{
    // A call during a running refresh gets the same async and starts no second fetch; a finished
    // one doesn't block the next.
    if (_refresh.Valid() && !_refresh.IsDone()) return _refresh;
    Engine::AsyncSource<void> source;
    _refresh = source.GetAsync();
    auto fetch = _platform->FetchConfigsAsync(DefaultConfigType, RemoteConfigUserAttributes, RemoteConfigAppAttributes);
    // The fetch may outlive this service. The weak pointer expires with it, so the callback checks
    // that before it touches any member.
    std::weak_ptr<bool> alive = _alive;
    fetch.OnComplete([this, alive, fetch, source]() mutable {
        if (!alive.lock()) {
            source.SetException(std::make_exception_ptr(Engine::BrokenPromise()));
            return;
        }
        // Success: the values come with the fetch-completed notification.
        if (fetch.IsFaulted()) {
            try {
                std::rethrow_exception(fetch.Error());
            } catch (const Engine::RemoteConfigUnavailable& absent) {
                // Nothing offered: the built-in or last fetched values stand, as intended.
                Engine::Log::Info(std::string("[RemoteConfig] ") + absent.what() + "; the current values are kept.");
            } catch (...) {
                Engine::Log::Exception(std::current_exception(), "[RemoteConfig]");
            }
            try {
                // Applied again mainly to record the new status and time: sections whose values
                // compare equal stay silent.
                ApplySnapshot(_platform->GetConfig(DefaultConfigType).get(), _platform->RequestStatus(), UtcNow());
            } catch (...) {
                source.SetException(std::current_exception());
                return;
            }
        }
        // Also reached after a logged fetch failure; from this callback a waiter gets an exception
        // only if the fallback threw or the service was gone.
        source.SetResult();
    });
    return _refresh;
}

void VantorRemoteConfigService::BootstrapCurrentSnapshot()
{
    ApplySnapshot(_platform->GetConfig(DefaultConfigType).get(), _platform->RequestStatus(), UtcNow());
}

void VantorRemoteConfigService::HandleFetchCompleted(const Engine::ConfigResponse& response)
{
    ApplySnapshot(_platform->GetConfig(DefaultConfigType).get(), response.requestStatus, UtcNow());
}

void VantorRemoteConfigService::HandlePause(bool paused)
{
    if (!paused) RefreshAsync();
}

void VantorRemoteConfigService::ApplySnapshot(const Engine::RuntimeConfig* configuration, ConfigRequestStatus requestStatus,
                                              Engine::DateTime updatedUtc)
{
    // Without a configuration the origin and ids go back to their defaults, and each JSON binding
    // clears its section.
    _lastOrigin = configuration ? configuration->origin : ConfigOrigin::Default;
    _lastStatus = requestStatus;
    _assignmentId = configuration ? configuration->assignmentId : std::string();
    _environmentId = configuration ? configuration->environmentId : std::string();
    _configAssignmentHash = configuration ? configuration->configAssignmentHash : std::string();
    _lastFetchUtc = updatedUtc;
    // The fields above are set first, so a handler reads the new origin and ids. Sections change
    // one by one, however: a handler for the first key may still see old values in later ones.
    for (const auto& binding : _bindings)
        if (binding->Apply(configuration, updatedUtc)) _onAnySectionChanged.Raise(binding->Key());
}

} // namespace Korrin::VantorServices::RemoteConfig
