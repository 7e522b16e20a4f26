#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace DragRacing::UI {

// The default places of the race controls: for each control id a position normalised to the
// control area (0..1 per axis) and a scale.
class ControlLayoutProfile final {
public:
    struct Entry {
        std::string id;
        Engine::Vector2 normalizedPosition;
        float scale = 1;  // 0 or less means 1
    };

    const std::string& ProfileId() const { return profileId; }
    std::int32_t Version() const { return version; }
    const std::vector<Entry>& Entries() const { return entries; }
    // A later entry with an id already listed is dropped, so each control has one place.
    void SetEntries(std::vector<Entry> list);
    // The first entry with exactly this id.
    bool TryGet(const std::string& controlId, Entry& entry) const;

    std::string profileId = "drag_default";
    std::int32_t version = 1;  // copied into stored overrides, not compared when loading

private:
    std::vector<Entry> entries;
};

} // namespace DragRacing::UI
