/*
 * Finds the three RPG components around the actor in Reset, then fills them from the character
 * definition in Initialize. Without a definition nothing is filled and nothing is logged.
 */
#include "framework/RPG/Characters/RPGCharacterComponent.h"

#include "engine/core/GameObject.h"
#include "framework/RPG/RPGTagEntityCountDictionary.h"

namespace Korrin::RPG::Characters {

void RPGCharacterComponent::Reset()
{
    BaseActorComponent::Reset();
    // Searching from the actor's object finds components on sibling children too; without an actor
    // only this object's own subtree is searched.
    Engine::GameObject* root = Actor() ? Actor()->GetGameObject() : GetGameObject();
    _effectsModule = root->GetComponentInChildren<RPGEffectsComponent>(true);
    _tagsModule = root->GetComponentInChildren<RPGTagsComponent>(true);
    _abilitiesModule = root->GetComponentInChildren<Abilities::RPGAbilitiesComponent>(true);
}

void RPGCharacterComponent::Initialize()
{
    BaseActorComponent::Initialize();
    if (!_character) return;
    auto* tags = _tagsModule.Get();
    auto* effects = _effectsModule.Get();
    auto* abilities = _abilitiesModule.Get();
    // All or nothing: one missing component stops the set-up before any tag, effect or ability is
    // handed over.
    if (!tags || !effects || !abilities) {
        LogError("[RPGCharacterComponent] " + _character->Name + ": the tags, effects and abilities components are required.");
        return;
    }
    RPGTagEntityCountDictionary counts;
    for (const auto& tag : _character->Tags) {
        if (!tag) continue;
        // A repeated tag is reported and keeps its count of 1: the list A, B, A gives A = 1 and B
        // = 1 with one error.
        if (counts.ContainsKey(*tag)) {
            LogError("[RPGCharacterComponent] " + _character->Name + " lists the tag " + tag->Name + " twice.");
            continue;
        }
        counts.Set(tag, 1);
    }
    tags->InitializeTags(counts);
    effects->SetInitialValues(_character->Effects);
    for (const auto& ability : _character->Abilities) abilities->AddActivatableAbility(ability);
}

} // namespace Korrin::RPG::Characters
