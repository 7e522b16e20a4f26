/*
 * Keeps the default places as a list with unique ids, searched from the front; SetEntries replaces
 * the whole list.
 */
#include "game/UI/Controls/ControlLayoutProfile.h"

#include <algorithm>

namespace DragRacing::UI {

void ControlLayoutProfile::SetEntries(std::vector<Entry> list)
{
    entries.clear();
    for (auto& entry : list) {
        // Compared with the entries kept so far, so the first of two equal ids wins.
        const bool known = std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == entry.id; });
        if (!known) entries.push_back(std::move(entry));
    }
}

bool ControlLayoutProfile::TryGet(const std::string& controlId, Entry& entry) const
{
    for (const auto& e : entries)
        if (e.id == controlId) {
            entry = e;
            return true;
        }
    // Clears what the caller passed in, so no old values remain.
    entry = {};
    return false;
}

} // namespace DragRacing::UI
