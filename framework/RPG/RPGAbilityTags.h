/*
 * Holds the tag lists of one ability as plain data, each with a read-only accessor, next to the
 * tooltip texts that state their rules. Nothing here compares tags or enforces a rule; that is
 * left to the code that reads the lists. An RPGAbilityEntity keeps one RPGAbilityTags by value and
 * hands it out by reference, so the lists live exactly as long as the entity.
 */
#pragma once

#include "framework/RPG/RPGEffectEntity.h"

namespace Korrin::RPG::Abilities {

// The editor tooltips of the ability tag lists.
struct Tooltips {
    // The part after the underscore pairs a text with its list: AbilityTagContainer_AbilityTags
    // belongs to _abilityTags. Renaming a list means renaming its constant too.
    static constexpr const char* AbilityTagContainer_AbilityTags = "Tags describing the ability.";
    static constexpr const char* AbilityTagContainer_CancelAbilitiesWithTag = "Active abilities with one of these tags are cancelled when this one activates.";
    static constexpr const char* AbilityTagContainer_BlockAbilitiesWithTag = "While this ability is active, abilities with one of these tags can't activate.";
    static constexpr const char* AbilityTagContainer_ActivationOwnedTags = "Tags the owner carries while this ability is active.";
    // As worded, required lists need every tag and blocked lists tolerate none: with A and B
    // required and C blocked, an owner with A, B and C fails.
    static constexpr const char* AbilityTagContainer_ActivationRequiredTags = "The owner must have all of these tags.";
    static constexpr const char* AbilityTagContainer_ActivationBlockedTags = "The owner must have none of these tags.";
    static constexpr const char* AbilityTagContainer_SourceRequiredTags = "The source must have all of these tags.";
    static constexpr const char* AbilityTagContainer_SourceBlockedTags = "The source must have none of these tags.";
    static constexpr const char* AbilityTagContainer_TargetRequiredTags = "The target must have all of these tags.";
    static constexpr const char* AbilityTagContainer_TargetBlockedTags = "The target must have none of these tags.";
};

// The ten tag lists that decide when an ability may activate and what it blocks and cancels.
struct RPGAbilityTags {
    // The accessors return references into this struct, so a caller that keeps one must not
    // outlive it.
    const RPGTagList& AbilityTags() const { return _abilityTags; }
    const RPGTagList& CancelAbilitiesWithTag() const { return _cancelAbilitiesWithTag; }
    const RPGTagList& BlockAbilitiesWithTag() const { return _blockAbilitiesWithTag; }
    const RPGTagList& ActivationOwnedTags() const { return _activationOwnedTags; }
    const RPGTagList& ActivationRequiredTags() const { return _activationRequiredTags; }
    const RPGTagList& ActivationBlockedTags() const { return _activationBlockedTags; }
    const RPGTagList& SourceRequiredTags() const { return _sourceRequiredTags; }
    const RPGTagList& SourceBlockedTags() const { return _sourceBlockedTags; }
    const RPGTagList& TargetRequiredTags() const { return _targetRequiredTags; }
    const RPGTagList& TargetBlockedTags() const { return _targetBlockedTags; }

    RPGTagList _abilityTags;
    RPGTagList _cancelAbilitiesWithTag;
    RPGTagList _blockAbilitiesWithTag;
    RPGTagList _activationOwnedTags;
    RPGTagList _activationRequiredTags;
    RPGTagList _activationBlockedTags;
    RPGTagList _sourceRequiredTags;
    RPGTagList _sourceBlockedTags;
    RPGTagList _targetRequiredTags;
    RPGTagList _targetBlockedTags;
};

} // namespace Korrin::RPG::Abilities
