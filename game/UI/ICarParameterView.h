/*
 * Display contract for one car parameter: icon, value, delta and two progress bars. Each bar takes
 * its fill and its colour in one call, so the two cannot get out of step.
 */
#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

class ICarParameterView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetIcon(std::shared_ptr<Engine::Sprite> icon) = 0;
    virtual void SetValue(float value) = 0;
    virtual void SetDelta(float delta) = 0;
    virtual void SetFrontProgress(float value, Engine::Color color) = 0;
    virtual void SetBackProgress(float value, Engine::Color color) = 0;
};

} // namespace DragRacing::UI
