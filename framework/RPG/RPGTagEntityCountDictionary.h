#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/RPG/RPGTagEntity.h"

namespace Korrin::RPG {

// Tag -> count, enumerated in insertion order (the save lists entries in that order). Tags are
// keys by their ID, which is how tags compare.
class RPGTagEntityCountDictionary final {
public:
    using Entry = std::pair<std::shared_ptr<RPGTagEntity>, std::int32_t>;

    std::size_t Count() const { return _entries.size(); }
    bool ContainsKey(const RPGTagEntity& tag) const { return _index.count(tag.ID()) > 0; }
    // The stored count, or nothing when the tag has no entry.
    std::int32_t* Find(const RPGTagEntity& tag);
    const std::int32_t* Find(const RPGTagEntity& tag) const;
    // Inserts or overwrites; returns whether the entry is new.
    bool Set(const std::shared_ptr<RPGTagEntity>& tag, std::int32_t count);
    void Clear();

    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<std::int32_t, std::size_t> _index;
};

} // namespace Korrin::RPG
