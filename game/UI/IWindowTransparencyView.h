/*
 * Lets a presenter set the icon of the window transparency control, its one visible part here.
 */
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

class IWindowTransparencyView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetIcon(std::shared_ptr<Engine::Sprite> icon) = 0;
};

} // namespace DragRacing::UI
