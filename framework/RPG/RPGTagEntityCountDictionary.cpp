/*
 * Pairs a vector that keeps insertion order with a map from tag ID to vector position. Entries are
 * only appended or cleared together, so a stored position stays valid until Clear.
 */
#include "framework/RPG/RPGTagEntityCountDictionary.h"

namespace Korrin::RPG {

// The pointer leads into the vector, so adding an entry may invalidate it.
std::int32_t* RPGTagEntityCountDictionary::Find(const RPGTagEntity& tag)
{
    auto it = _index.find(tag.ID());
    return it == _index.end() ? nullptr : &_entries[it->second].second;
}

const std::int32_t* RPGTagEntityCountDictionary::Find(const RPGTagEntity& tag) const
{
    auto it = _index.find(tag.ID());
    return it == _index.end() ? nullptr : &_entries[it->second].second;
}

bool RPGTagEntityCountDictionary::Set(const std::shared_ptr<RPGTagEntity>& tag, std::int32_t count)
{
    if (!tag) return false;
    if (auto* existing = Find(*tag)) {
        *existing = count;
        return false;
    }
    // The size is read before the append: the first entry gets position 0, the second 1.
    _index.emplace(tag->ID(), _entries.size());
    _entries.emplace_back(tag, count);
    return true;
}

void RPGTagEntityCountDictionary::Clear()
{
    _entries.clear();
    _index.clear();
}

} // namespace Korrin::RPG
