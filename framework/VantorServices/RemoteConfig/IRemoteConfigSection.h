#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

namespace Korrin::VantorServices::RemoteConfig {

// One remote configuration section, whatever its record.
class IRemoteConfigSection {
public:
    virtual ~IRemoteConfigSection() = default;
    virtual const std::string& Key() const = 0;
    virtual bool HasValue() const = 0;
    virtual Engine::DateTime LastUpdated() const = 0;
};

// A section's record; none while the section has no value.
template <class T>
class IRemoteConfigSectionOf : public IRemoteConfigSection {
public:
    using ValuePtr = std::shared_ptr<const T>;
    virtual ValuePtr Value() const = 0;
    // Old value, new value.
    virtual Engine::Event<ValuePtr, ValuePtr>& Changed() = 0;
};

// Decides when two records count as the same value; none stands for an absent record.
template <class T>
class IEqualityComparer {
public:
    virtual ~IEqualityComparer() = default;
    virtual bool Equals(const T* x, const T* y) const = 0;
    virtual std::int32_t GetHashCode(const T* value) const = 0;
};

} // namespace Korrin::VantorServices::RemoteConfig
