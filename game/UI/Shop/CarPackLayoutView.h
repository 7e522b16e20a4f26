#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Shop/CarPartPresenter.h"
#include "game/UI/Shop/ICarPackLayoutView.h"

namespace DragRacing::UI::Shop {

// A pack's parts laid out on fixed tiles: tile i shows part i while both exist; tiles past the
// parts keep what the template gave them.
class CarPackLayoutView : public Korrin::Architecture::MVP::View, public ICarPackLayoutView {
public:
    void SetParts(const std::vector<std::shared_ptr<Cars::CarDesignPartData>>& parts) override;

    // Set by the scene builder.
    std::vector<Engine::Ref<CarPartPresenter>> _parts;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace DragRacing::UI::Shop
