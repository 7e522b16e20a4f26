#pragma once

#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/UI/ICarParamsView.h"

namespace DragRacing::UI {

// The car parameters panel's presenter: its nested parameter list does the work.
class CarParamsPresenter : public Korrin::Architecture::MVP::PresenterOf<ICarParamsView> {
protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
};

} // namespace DragRacing::UI
