/*
 * Counts how often each tag was given to an actor and tells listeners through two events: one
 * carries the new count, the other reports presence. Adding and removing change the count by one,
 * while SetTag and InitializeTags write it directly. Queries go through the tag cache fetched in
 * Initialize, so HasTag is false until that has run and found a database.
 */
#include "framework/RPG/RPGTagsComponent.h"

#include <limits>

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/RPGGameDatabase.h"

namespace Korrin::RPG {

using Architecture::AppServiceLocator;
using Architecture::ServiceLocatorScope;

void RPGTagsComponent::Initialize()
{
    BaseActorComponent::Initialize();
    if (auto database = AppServiceLocator::Instance().Get<RPGGameDatabase>(ServiceLocatorScope::Application))
        _tagsCache = database->TagsCache();
}

// Take a tag that is absent: the first call stores 1, raises the value event and then the state
// event with true. A second call stores 2 and raises the value event alone.
void RPGTagsComponent::AddTag(const std::shared_ptr<RPGTagEntity>& tag)
{
    if (!tag) return;
    const std::int32_t* current = _tags.Find(*tag);
    // A restored count may already sit at the 32-bit limit: keep it there instead of wrapping.
    if (current && *current == std::numeric_limits<std::int32_t>::max()) {
        Engine::Log::Warning("[RPGTagsComponent] Count of tag " + tag->TagPath + " is at its limit: not raised.");
        return;
    }
    // A tag without an entry and one whose count fell to 0 both start again from 0.
    const std::int32_t count = (current ? *current : 0) + 1;
    _tags.Set(tag, count);
    RaiseValue(tag, count);
    if (count == 1) RaiseState(tag, true);
}

void RPGTagsComponent::AddTags(const TagList* tags)
{
    if (!tags) return;
    for (const auto& tag : *tags) AddTag(tag);
}

// The count is lowered in place and the entry stays at 0, keeping its position in the enumeration.
// Going from 2 to 1 raises only the value event; from 1 to 0 also raises the state event with
// false.
void RPGTagsComponent::RemoveTag(const std::shared_ptr<RPGTagEntity>& tag)
{
    if (!tag) return;
    std::int32_t* current = _tags.Find(*tag);
    if (!current || *current <= 0) return;
    const std::int32_t count = --*current;
    RaiseValue(tag, count);
    if (count == 0) RaiseState(tag, false);
}

void RPGTagsComponent::RemoveTags(const TagList* tags)
{
    if (!tags) return;
    for (const auto& tag : *tags) RemoveTag(tag);
}

void RPGTagsComponent::SetTag(const std::shared_ptr<RPGTagEntity>& tag, std::int32_t count)
{
    if (!tag) return;
    if (std::int32_t* current = _tags.Find(*tag)) {
        const std::int32_t old = *current;
        // An unchanged count raises no event at all.
        if (old == count) return;
        *current = count;
        RaiseValue(tag, count);
        if (count == 1 && old <= 0)
            RaiseState(tag, true);
        else if (count == 0)
            RaiseState(tag, false);
        return;
    }
    _tags.Set(tag, count);
    RaiseValue(tag, count);
    RaiseState(tag, true);
}

// Replaces the whole set. The dropped tags get no absent event, and no value events are raised.
void RPGTagsComponent::InitializeTags(const RPGTagEntityCountDictionary& counts)
{
    // A copy first: the caller may hand in this component's own dictionary.
    const RPGTagEntityCountDictionary copy = counts;
    _tags.Clear();
    for (const auto& [tag, count] : copy) {
        if (_tags.Set(tag, count)) RaiseState(tag, true);
    }
}

bool RPGTagsComponent::HasTag(const RPGTagEntity* query) const
{
    // The query and the held tags are compared by their index in the cache, so a tag the cache
    // doesn't know never matches.
    std::int32_t q = -1;
    if (!query || !_tagsCache || !_tagsCache->TryGetId(query, q)) return false;
    for (const auto& [tag, count] : _tags) {
        // Entries at 0 remain in the dictionary and must be skipped here.
        if (count < 1) continue;
        std::int32_t index = -1;
        if (_tagsCache->TryGetId(tag.get(), index) && _tagsCache->IsDescendantOf(index, q)) return true;
    }
    return false;
}

// An empty list gives true, a null list false. A null element makes the result false, because
// HasTag rejects it.
bool RPGTagsComponent::HasAllOfTags(const TagList* tags) const
{
    if (!tags) return false;
    for (const auto& tag : *tags)
        if (!HasTag(tag.get())) return false;
    return true;
}

bool RPGTagsComponent::HasAnyOfTags(const TagList* tags) const
{
    // With nothing to match, an empty list gives false here, unlike in HasAllOfTags.
    if (!tags || tags->empty()) return false;
    for (const auto& tag : *tags)
        if (HasTag(tag.get())) return true;
    return false;
}

} // namespace Korrin::RPG
