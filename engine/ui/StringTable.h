#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Engine {

// The texts of the current language by key, per runtime. Content loading fills it; a change
// of language replaces the entries and raises OnChanged, so bound labels render again.
class StringTable final {
public:
    Event<> OnChanged;

    static StringTable& Current();

    void Set(std::string key, std::string text);
    // Replaces every entry at once.
    void Replace(std::map<std::string, std::string, std::less<>> entries);
    // The text under the key, or none.
    const std::string* Find(std::string_view key) const;
    std::string Language = "en";

private:
    std::map<std::string, std::string, std::less<>> _entries;
};

} // namespace Engine
