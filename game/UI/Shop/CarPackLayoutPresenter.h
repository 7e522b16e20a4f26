#pragma once

#include <memory>
#include <vector>

#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Cars/CarDesignPartData.h"
#include "game/UI/Shop/ICarPackLayoutView.h"

namespace DragRacing::UI::Shop {

// The parts block of a pack card, made from the pack's layout template (its ContentLayout).
class CarPackLayoutPresenter : public Korrin::Architecture::MVP::PresenterOf<ICarPackLayoutView> {
public:
    void SetParts(const std::vector<std::shared_ptr<Cars::CarDesignPartData>>& parts);

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
};

} // namespace DragRacing::UI::Shop
