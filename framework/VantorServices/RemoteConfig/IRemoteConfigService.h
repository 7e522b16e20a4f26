/*
 * The face of the remote configuration towards its users: they ask for a refresh, read the origin,
 * status and ids of the last applied configuration, and hear which sections changed.
 */
#pragma once

#include <string>

#include "engine/core/Async.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/platform/IRemoteConfigPlatform.h"

namespace Korrin::VantorServices::RemoteConfig {

using ConfigOrigin = Engine::ConfigOrigin;
using ConfigRequestStatus = Engine::ConfigRequestStatus;

class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;
    virtual ConfigOrigin LastOrigin() const = 0;
    virtual ConfigRequestStatus LastStatus() const = 0;
    virtual const std::string& AssignmentId() const = 0;
    virtual const std::string& EnvironmentId() const = 0;
    virtual const std::string& ConfigAssignmentHash() const = 0;
    virtual Engine::DateTime LastFetchUtc() const = 0;
    // The key of each section whose value changed, in registration order.
    virtual Engine::Event<std::string>& OnAnySectionChanged() = 0;
    // VantorRemoteConfigService completes this normally even after a failed fetch, so completion
    // alone doesn't promise new values.
    virtual Engine::Async<void> RefreshAsync() = 0;
};

} // namespace Korrin::VantorServices::RemoteConfig
