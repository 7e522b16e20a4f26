#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Engine {

// Fades, locks or lets pointers pass through a whole subtree at once: alpha multiplies into
// every element below, interactable and blocks raycasts combine with the groups above
// (unless IgnoreParentGroups).
class CanvasGroup final : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;

    // The combined values of the enabled groups on the object and above it.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

protected:
    Component* CloneTo(GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<CanvasGroup>();
        copy->Alpha = Alpha;
        copy->Interactable = Interactable;
        copy->BlocksRaycasts = BlocksRaycasts;
        copy->IgnoreParentGroups = IgnoreParentGroups;
        return copy;
    }
};

inline float CanvasGroup::AlphaAt(const GameObject& object)
{
    float alpha = 1;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        auto* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        alpha *= group->Alpha;
        if (group->IgnoreParentGroups) break;
    }
    return alpha;
}

inline bool CanvasGroup::InteractableAt(const GameObject& object)
{
    for (const GameObject* o = &object; o; o = o->Parent()) {
        auto* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        if (!group->Interactable) return false;
        if (group->IgnoreParentGroups) break;
    }
    return true;
}

inline bool CanvasGroup::BlocksRaycastsAt(const GameObject& object)
{
    for (const GameObject* o = &object; o; o = o->Parent()) {
        auto* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        if (!group->BlocksRaycasts) return false;
        if (group->IgnoreParentGroups) break;
    }
    return true;
}

} // namespace Engine
