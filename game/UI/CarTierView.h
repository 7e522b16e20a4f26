#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/ICarTierView.h"

namespace DragRacing::UI {

// The tier badge: one object per tier, D first and X last; only the car's tier shows.
class CarTierView : public Korrin::Architecture::MVP::View, public ICarTierView {
public:
    void SetCarTier(Cars::CarTier tier) override;

    // Set by the scene builder.
    std::vector<Engine::Ref<Engine::GameObject>> Tiers;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace DragRacing::UI
