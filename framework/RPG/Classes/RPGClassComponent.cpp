/*
 * Runs the class's tag step from Initialize, only with state authority; without a class or tags
 * component it does nothing.
 */
#include "framework/RPG/Classes/RPGClassComponent.h"

namespace Korrin::RPG::Classes {

void RPGClassComponent::Initialize()
{
    BaseActorComponent::Initialize();
    if (HasStateAuthority()) InitializeRace();
}

void RPGClassComponent::InitializeRace()
{
    auto* tags = _tagsModule.Get();
    if (!_class || !tags) return;
    // Null entries are skipped, but a tag listed twice is added twice.
    for (const auto& tag : _class->Tags)
        if (tag) tags->AddTag(tag);
}

} // namespace Korrin::RPG::Classes
