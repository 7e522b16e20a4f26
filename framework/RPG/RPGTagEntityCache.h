#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/RPG/RPGTagEntity.h"
#include "framework/RPG/TagMeta.h"

namespace Korrin::RPG {

// The tag tree index over one ordered list of tags. A cache index is the tag's position in
// that list; saves never store it (they store the tag's ID).
class RPGTagEntityCache final {
public:
    using IdSet = std::unordered_set<std::int32_t>;
    using IdList = std::vector<std::int32_t>;
    using TagList = std::vector<std::shared_ptr<RPGTagEntity>>;

    RPGTagEntityCache() = default;
    // Fails (Core::ContentError) on a missing element, a duplicate or a parent not in the list.
    explicit RPGTagEntityCache(const TagList& allTags);

    std::int32_t Count() const { return static_cast<std::int32_t>(_ofId.size()); }
    // Keyed by the tag's ID, which is how tags compare.
    const std::unordered_map<std::int32_t, std::int32_t>& IdOf() const { return _idOf; }
    std::span<const std::shared_ptr<RPGTagEntity>> OfId() const { return _ofId; }
    std::span<const TagMeta> Meta() const { return _meta; }

    bool TryGetId(const RPGTagEntity* tag, std::int32_t& index) const;
    std::int32_t GetId(const RPGTagEntity* tag) const;          // std::out_of_range when unknown
    const std::shared_ptr<RPGTagEntity>& GetTag(std::int32_t index) const; // std::out_of_range
    const TagMeta& GetMeta(std::int32_t index) const;          // std::out_of_range

    // A tag is its own descendant.
    bool IsDescendantOf(std::int32_t candidate, std::int32_t ancestor) const;
    bool IsAncestorOf(std::int32_t ancestor, std::int32_t candidate) const { return IsDescendantOf(candidate, ancestor); }
    bool IsDescendantOf(const RPGTagEntity* candidate, const RPGTagEntity* ancestor) const;
    bool IsAncestorOf(const RPGTagEntity* ancestor, const RPGTagEntity* candidate) const { return IsDescendantOf(candidate, ancestor); }

    IdSet ToIdSet(const TagList* tags) const;

    // The active collections may be missing (nullptr): every query then answers false.
    bool HasTagExact(const IdSet* active, std::int32_t query) const;
    bool HasTagExact(const IdList* active, std::int32_t query) const;
    bool HasTagExact(const TagList* active, const RPGTagEntity* query) const;
    // Some active tag is the query or lies below it.
    bool HasTagWithAncestors(const IdSet* active, std::int32_t query) const;
    bool HasTagWithAncestors(const IdList* active, std::int32_t query) const;
    bool HasTagWithAncestors(const TagList* active, const RPGTagEntity* query) const;
    // The query is an active tag or lies below one.
    bool HasTagOrParentOfActive(const IdSet* active, std::int32_t query) const;
    bool HasTagOrParentOfActive(const IdList* active, std::int32_t query) const;
    bool HasTagOrParentOfActive(const TagList* active, const RPGTagEntity* query) const;

private:
    bool ValidIndex(std::int32_t index) const { return index >= 0 && index < Count(); }
    void Number();

    std::unordered_map<std::int32_t, std::int32_t> _idOf;
    std::vector<std::shared_ptr<RPGTagEntity>> _ofId;
    std::vector<TagMeta> _meta;
};

} // namespace Korrin::RPG
