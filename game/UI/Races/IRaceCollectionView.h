#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

// A race collection's header: its title, section icon, banner and colour.
class IRaceCollectionView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetTitle(const std::string& text) = 0;
    virtual void SetTypeIcon(std::shared_ptr<Engine::Sprite> sprite) = 0;
    virtual void SetBackground(std::shared_ptr<Engine::Sprite> sprite) = 0;
    virtual void SetColor(Engine::Color color) = 0;
};

} // namespace DragRacing::UI
