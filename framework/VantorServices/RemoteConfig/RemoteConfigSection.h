/*
 * Keeps a section's record together with whether it exists and when it last changed, all replaced
 * in one place, SetValue. Readers get a shared pointer to a const record, so one they hold stays
 * valid after the section moves on. The service's binding calls SetValue for each configuration
 * applied.
 */
#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "framework/VantorServices/RemoteConfig/IRemoteConfigSection.h"

namespace Korrin::VantorServices::RemoteConfig {

// Holds one section's current value and announces real changes.
template <class T>
class RemoteConfigSection final : public IRemoteConfigSectionOf<T> {
public:
    using ValuePtr = typename IRemoteConfigSectionOf<T>::ValuePtr;

    // Without a comparer, records compare with their own equality.
    RemoteConfigSection(std::string key, std::shared_ptr<const IEqualityComparer<T>> comparer = nullptr)
        : _key(std::move(key)), _comparer(std::move(comparer))
    {
    }

    ValuePtr Value() const override { return _value; }
    Engine::Event<ValuePtr, ValuePtr>& Changed() override { return _changed; }
    const std::string& Key() const override { return _key; }
    bool HasValue() const override { return _hasValue; }
    Engine::DateTime LastUpdated() const override { return _lastUpdated; }

    // True when a change was applied; an equal value leaves LastUpdated as it was.
    bool SetValue(ValuePtr value, bool hasValue, Engine::DateTime lastUpdated)
    {
        // Absent before and after is no change; present on one side only is one, so a lost value
        // is announced as (old, null).
        if (!_hasValue && !hasValue) return false;
        if (_hasValue && hasValue && Same(_value.get(), value.get())) return false;
        auto old = _value;
        _value = hasValue ? std::move(value) : nullptr;
        _hasValue = hasValue;
        _lastUpdated = lastUpdated;
        // Raised after the fields are set, so a listener that reads the section sees its new
        // state.
        _changed.Raise(old, _value);
        return true;
    }

private:
    bool Same(const T* x, const T* y) const
    {
        if (_comparer) return _comparer->Equals(x, y);
        if (x == y) return true;
        if (!x || !y) return false;
        // Without a comparer or an equality of its own, a T counts as changed unless both pointers
        // are the same.
        if constexpr (std::equality_comparable<T>)
            return *x == *y;
        else
            return false;
    }

    std::string _key;
    std::shared_ptr<const IEqualityComparer<T>> _comparer;
    ValuePtr _value;
    bool _hasValue = false;
    Engine::DateTime _lastUpdated = Engine::DateTime::MinValue();
    Engine::Event<ValuePtr, ValuePtr> _changed;
};

} // namespace Korrin::VantorServices::RemoteConfig
