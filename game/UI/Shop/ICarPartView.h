#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI::Shop {

// What a part tile's presenter needs of its look.
class ICarPartView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetColor(Engine::Color color) = 0;
    // None clears the picture.
    virtual void SetSprite(std::shared_ptr<Engine::Sprite> sprite) = 0;
};

} // namespace DragRacing::UI::Shop
