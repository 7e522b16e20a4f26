#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace DragRacing::UI {

// What the player moved away from a layout profile, kept as JSON in the preferences store.
struct ControlLayoutOverrides {
    struct Entry {
        std::string id;
        bool hasPosition = false;
        Engine::Vector2 normalizedPosition;  // written also without hasPosition
        bool hasScale = false;
        float scale = 1;                     // written also without hasScale
    };

    std::string profileId;
    std::int32_t profileVersion = 0;
    std::vector<Entry> entries;  // sorted by id in ordinal order when saved

    bool TryGet(const std::string& id, Entry& entry) const;
    void Clear() { entries.clear(); }

    // The stored form: "profileId", "profileVersion", "entries" in that order.
    std::string ToJson() const;
    // None when the text does not parse as such a record.
    static std::optional<ControlLayoutOverrides> FromJson(const std::string& text);
};

} // namespace DragRacing::UI
