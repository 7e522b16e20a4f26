/*
 * Defines the view that takes a season's logo and background as sprites already loaded, rather
 * than as art keys.
 */
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

class ISeasonThemeView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetLogo(std::shared_ptr<Engine::Sprite> sprite) = 0;
    virtual void SetBackground(std::shared_ptr<Engine::Sprite> sprite) = 0;
};

} // namespace DragRacing::UI
