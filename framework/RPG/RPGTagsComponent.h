#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/Core/Actor.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/RPG/RPGTagEntityCache.h"
#include "framework/RPG/RPGTagEntityCountDictionary.h"
#include "framework/RPG/RPGTagState.h"
#include "framework/RPG/RPGTagValue.h"

namespace Korrin::RPG {

// An actor's tags as reference counts: a tag is present while its count is 1 or more, and a
// present tag also answers for every ancestor. On the account these are the progress flags.
class RPGTagsComponent : public Core::BaseActorComponent {
public:
    using TagList = std::vector<std::shared_ptr<RPGTagEntity>>;

    void Initialize() override;

    void AddTag(const std::shared_ptr<RPGTagEntity>& tag);
    void AddTags(const TagList* tags);
    // Never below zero: an absent tag or a count of 0 changes nothing.
    void RemoveTag(const std::shared_ptr<RPGTagEntity>& tag);
    void RemoveTags(const TagList* tags);
    // Sets a count directly, as the account restore does for every saved entry.
    void SetTag(const std::shared_ptr<RPGTagEntity>& tag, std::int32_t count);
    void InitializeTags(const RPGTagEntityCountDictionary& counts);

    bool HasTag(const RPGTagEntity* query) const;
    bool HasAllOfTags(const TagList* tags) const;
    bool HasAnyOfTags(const TagList* tags) const;
    // Zero counts included.
    const RPGTagEntityCountDictionary& GetAllTags() const { return _tags; }

    RPGTagValueEvent OnTagValueChanged;
    RPGTagStateEvent OnTagStateChanged;

    // Counts preset on the actor template.
    RPGTagEntityCountDictionary _tags;

private:
    void RaiseValue(const std::shared_ptr<RPGTagEntity>& tag, std::int32_t value) { OnTagValueChanged.Raise(RPGTagValue{tag, value}); }
    void RaiseState(const std::shared_ptr<RPGTagEntity>& tag, bool state) { OnTagStateChanged.Raise(RPGTagState{tag, state}); }

    std::shared_ptr<const RPGTagEntityCache> _tagsCache; // the database's, shared
};

} // namespace Korrin::RPG
