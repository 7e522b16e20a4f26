#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ScopedSubscription.h"
#include "engine/ui/LocalizedVariable.h"

namespace Engine {

// A string table entry with named variables: "{name}" (or "{name:0.#}" for numbers) in the
// text shows the variable's value. A localised string is itself a variable, so strings nest.
// A missing key shows the key; an unknown name is left as written.
class LocalizedString final : public LocalizedVariable {
public:
    LocalizedString() = default;
    explicit LocalizedString(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    void SetKey(std::string key);

    // The variable under the name, or none.
    LocalizedVariable* Find(std::string_view name) const;
    template <class T>
    T* Find(std::string_view name) const { return dynamic_cast<T*>(Find(name)); }
    // Adds or replaces the variable under the name.
    void Add(std::string name, std::shared_ptr<LocalizedVariable> variable);
    void Remove(std::string_view name);

    std::string GetLocalizedString() const;
    std::string ToText(std::string_view format) const override;

private:
    struct Entry {
        std::string name;
        std::shared_ptr<LocalizedVariable> variable;
        ScopedSubscription subscription;
    };

    std::string _key;
    std::vector<Entry> _variables;
};

} // namespace Engine
