#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Cars/CarParameter.h"
#include "game/UI/ICarParameterView.h"

namespace DragRacing::UI {

// One parameter bar: the value over its maximum, and the change a preview would bring as a
// second bar behind it (longer in the incremented colour, or the shortened value in front).
class CarParameterPresenter : public Korrin::Architecture::MVP::PresenterOf<ICarParameterView> {
public:
    void SetData(const Cars::CarParameter& parameter);

    // Set by the scene builder.
    Engine::Color _normal{1, 1, 1, 1};
    Engine::Color _incremented{0, 1, 0, 1};
    Engine::Color _decremented{1, 0, 0, 1};
    std::vector<std::shared_ptr<Engine::Sprite>> _icons; // by CarParameterType

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
};

} // namespace DragRacing::UI
