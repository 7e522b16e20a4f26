#pragma once

#include <memory>

#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Cars/CarDesign.h"
#include "game/UI/ICarDesignThumbnailView.h"

namespace DragRacing::UI {

// A design slot's tile: the slot's number as a player counts them (1, 2, 3).
class CarDesignThumbnailPresenter : public Korrin::Architecture::MVP::PresenterOf<ICarDesignThumbnailView> {
public:
    void SetData(const std::shared_ptr<Cars::CarDesign>& design);

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
};

} // namespace DragRacing::UI
