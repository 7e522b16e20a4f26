#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/UI/IBadgeView.h"

namespace Korrin::UI {

// A count (capped at 99) or a marker on a button; every part is optional.
class BadgeView : public Architecture::MVP::View, public IBadgeView {
public:
    static constexpr std::int32_t MaxShownCount = 99;

    void SetBadgeState(BadgeState state) override;
    void SetCount(std::int32_t count) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::TextLabel> _count;
    Engine::Ref<Engine::GameObject> _countParent;
    Engine::Ref<Engine::GameObject> _exclamationMarkParent;
    Engine::Ref<Engine::GameObject> _newParent;
    Engine::Ref<Engine::GameObject> _upgradeParent;
    Engine::Ref<Engine::GameObject> _craftParent;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace Korrin::UI
