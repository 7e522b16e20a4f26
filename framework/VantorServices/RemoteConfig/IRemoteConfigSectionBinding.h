#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/platform/IRemoteConfigPlatform.h"

namespace Korrin::VantorServices::RemoteConfig {

// Feeds one section from a configuration; true when the section's value changed.
class IRemoteConfigSectionBinding {
public:
    virtual ~IRemoteConfigSectionBinding() = default;
    virtual const std::string& Key() const = 0;
    virtual bool Apply(const Engine::RuntimeConfig* configuration, Engine::DateTime updated) = 0;
};

} // namespace Korrin::VantorServices::RemoteConfig
