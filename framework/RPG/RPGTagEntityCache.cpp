/*
 * Indexes a list of tags so that ancestry questions need two integer comparisons instead of a walk
 * up the parents. The constructor maps tag IDs to list positions, resolves parents to positions,
 * then has Number give each tag reached from a root an Enter/Exit interval. IsDescendantOf tests
 * whether one interval lies inside another, and the ancestor-aware Has queries repeat that test
 * over the active tags. Queries change nothing; later edits to ParentTag have no effect on an
 * index already built.
 */
#include "framework/RPG/RPGTagEntityCache.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Format.h"
#include "framework/Core/ContentError.h"

namespace Korrin::RPG {

RPGTagEntityCache::RPGTagEntityCache(const TagList& allTags)
{
    const auto n = allTags.size();
    if (n == 0) return;
    _idOf.reserve(n);
    _ofId.resize(n);
    _meta.resize(n);

    for (std::size_t i = 0; i < n; ++i) {
        const auto& tag = allTags[i];
        if (!tag) throw Core::ContentError(Engine::Format("Tag at index {0} is null.", i));
        // try_emplace leaves an existing entry alone and reports false, which is how a repeated ID
        // is caught.
        if (!_idOf.try_emplace(tag->ID(), static_cast<std::int32_t>(i)).second)
            throw Core::ContentError("Duplicate tag asset detected: " + tag->Name);
        _ofId[i] = tag;
        _meta[i] = TagMeta{};
    }

    // One pass in list order: a parent listed after its child still has depth 0 here.
    for (std::size_t i = 0; i < n; ++i) {
        const RPGTagEntity* parent = _ofId[i]->ParentTag;
        if (!parent) continue;
        // The parent is matched by ID, not by address, so ParentId refers to the listed tag with
        // that ID.
        auto it = _idOf.find(parent->ID());
        if (it == _idOf.end())
            throw Core::ContentError("Parent tag '" + parent->Name + "' of '" + _ofId[i]->Name + "' is not present in the provided list.");
        _meta[i].ParentId = it->second;
        _meta[i].Depth = static_cast<std::int16_t>(_meta[it->second].Depth + 1);
    }

    Number();
}

// Depth-first numbering with an explicit stack, so a deep tree cannot exhaust the call stack.
void RPGTagEntityCache::Number()
{
    const auto n = _meta.size();
    std::vector<std::vector<std::int32_t>> children(n);
    for (std::size_t k = 0; k < n; ++k)
        if (_meta[k].ParentId >= 0) children[static_cast<std::size_t>(_meta[k].ParentId)].push_back(static_cast<std::int32_t>(k));

    std::int32_t counter = 0;
    std::vector<std::pair<std::int32_t, bool>> stack; // (index, leaving)
    for (std::size_t root = 0; root < n; ++root) {
        if (_meta[root].ParentId != -1) continue;
        stack.emplace_back(static_cast<std::int32_t>(root), false);
        while (!stack.empty()) {
            auto [x, leaving] = stack.back();
            stack.pop_back();
            auto& meta = _meta[static_cast<std::size_t>(x)];
            if (leaving) {
                meta.Exit = counter;
            } else {
                meta.Enter = counter;
                // The leaving entry goes below the children on the stack, so Exit is set only
                // after the whole subtree is numbered.
                stack.emplace_back(x, true);
                const auto& kids = children[static_cast<std::size_t>(x)];
                // Pushed in reverse so that children are popped, and numbered, in list order.
                for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.emplace_back(*it, false);
            }
            ++counter;
        }
    }
}

bool RPGTagEntityCache::TryGetId(const RPGTagEntity* tag, std::int32_t& index) const
{
    if (!tag) return false;
    auto it = _idOf.find(tag->ID());
    if (it == _idOf.end()) return false;
    // Written only on success; on failure the caller's value stays as it was.
    index = it->second;
    return true;
}

std::int32_t RPGTagEntityCache::GetId(const RPGTagEntity* tag) const
{
    std::int32_t index = -1;
    if (!TryGetId(tag, index))
        throw std::out_of_range("Tag '" + (tag ? tag->Name : std::string("null")) + "' is not known by this cache.");
    return index;
}

const std::shared_ptr<RPGTagEntity>& RPGTagEntityCache::GetTag(std::int32_t index) const
{
    if (!ValidIndex(index)) throw std::out_of_range(Engine::Format("Invalid tag id {0}.", index));
    return _ofId[static_cast<std::size_t>(index)];
}

const TagMeta& RPGTagEntityCache::GetMeta(std::int32_t index) const
{
    if (!ValidIndex(index)) throw std::out_of_range(Engine::Format("Invalid tag id {0}.", index));
    return _meta[static_cast<std::size_t>(index)];
}

bool RPGTagEntityCache::IsDescendantOf(std::int32_t candidate, std::int32_t ancestor) const
{
    if (!ValidIndex(candidate) || !ValidIndex(ancestor)) return false;
    const TagMeta& c = _meta[static_cast<std::size_t>(candidate)];
    const TagMeta& a = _meta[static_cast<std::size_t>(ancestor)];
    // With A 0..5, B 1..2 and C 3..4, B is below A (1 >= 0, 5 >= 2) but C is not below B (2 < 4).
    // Equal intervals pass, which makes a tag its own descendant.
    return c.Enter >= a.Enter && a.Exit >= c.Exit;
}

bool RPGTagEntityCache::IsDescendantOf(const RPGTagEntity* candidate, const RPGTagEntity* ancestor) const
{
    std::int32_t c = -1, a = -1;
    return TryGetId(candidate, c) && TryGetId(ancestor, a) && IsDescendantOf(c, a);
}

RPGTagEntityCache::IdSet RPGTagEntityCache::ToIdSet(const TagList* tags) const
{
    IdSet set;
    if (!tags) return set;
    for (const auto& tag : *tags) {
        std::int32_t index = -1;
        // Null tags and tags this index doesn't hold are dropped silently, and repeats collapse
        // into one entry.
        if (TryGetId(tag.get(), index)) set.insert(index);
    }
    return set;
}

bool RPGTagEntityCache::HasTagExact(const IdSet* active, std::int32_t query) const
{
    return active && active->count(query) > 0;
}

bool RPGTagEntityCache::HasTagExact(const IdList* active, std::int32_t query) const
{
    if (!active) return false;
    for (std::int32_t a : *active)
        if (a == query) return true;
    return false;
}

bool RPGTagEntityCache::HasTagExact(const TagList* active, const RPGTagEntity* query) const
{
    if (!active || !query) return false;
    // Compares IDs directly without consulting the index, so it also matches tags that the index
    // doesn't hold.
    for (const auto& a : *active)
        if (a && a->ID() == query->ID()) return true;
    return false;
}

bool RPGTagEntityCache::HasTagWithAncestors(const IdSet* active, std::int32_t query) const
{
    if (!active) return false;
    // The set is scanned, since a hash lookup can't find descendants. With TierD active, a query
    // for its parent Cars is true; with only Cars active, a query for TierD is false.
    for (std::int32_t a : *active)
        if (IsDescendantOf(a, query)) return true;
    return false;
}

bool RPGTagEntityCache::HasTagWithAncestors(const IdList* active, std::int32_t query) const
{
    if (!active) return false;
    for (std::int32_t a : *active)
        if (IsDescendantOf(a, query)) return true;
    return false;
}

bool RPGTagEntityCache::HasTagWithAncestors(const TagList* active, const RPGTagEntity* query) const
{
    std::int32_t q = -1;
    // The query is resolved once, before the loop; an unknown one matches nothing.
    if (!active || !TryGetId(query, q)) return false;
    for (const auto& a : *active) {
        std::int32_t index = -1;
        if (TryGetId(a.get(), index) && IsDescendantOf(index, q)) return true;
    }
    return false;
}

bool RPGTagEntityCache::HasTagOrParentOfActive(const IdSet* active, std::int32_t query) const
{
    if (!active) return false;
    // The arguments are swapped compared with HasTagWithAncestors: an active Cars now answers true
    // for TierD, but an active TierD doesn't for Cars.
    for (std::int32_t a : *active)
        if (IsDescendantOf(query, a)) return true;
    return false;
}

bool RPGTagEntityCache::HasTagOrParentOfActive(const IdList* active, std::int32_t query) const
{
    if (!active) return false;
    for (std::int32_t a : *active)
        if (IsDescendantOf(query, a)) return true;
    return false;
}

bool RPGTagEntityCache::HasTagOrParentOfActive(const TagList* active, const RPGTagEntity* query) const
{
    std::int32_t q = -1;
    if (!active || !TryGetId(query, q)) return false;
    for (const auto& a : *active) {
        std::int32_t index = -1;
        // Active tags unknown to the index are skipped rather than ending the search.
        if (TryGetId(a.get(), index) && IsDescendantOf(q, index)) return true;
    }
    return false;
}

} // namespace Korrin::RPG
