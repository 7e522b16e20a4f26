#pragma once

#include "framework/Architecture/MVP/View.h"
#include "game/UI/ICarParamsView.h"

namespace DragRacing::UI {

// The car parameters panel: a frame for its parameter list, with no behaviour of its own.
class CarParamsView : public Korrin::Architecture::MVP::View, public ICarParamsView {
protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
};

} // namespace DragRacing::UI
