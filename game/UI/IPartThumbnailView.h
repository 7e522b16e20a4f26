#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

class IPartThumbnailView : public virtual Korrin::Architecture::MVP::IView {
public:
    // index 0: the swatch or main picture; any other: the outline picture.
    virtual void SetGraphics(std::shared_ptr<Engine::Sprite> sprite, int index) = 0;
    virtual void SetColor(Engine::Color color, bool show) = 0;
    virtual void SetLockShowState(bool show) = 0;
};

} // namespace DragRacing::UI
