/*
 * Takes a car's picture as a finished texture, with a separate switch for the loading state;
 * neither call implies the other.
 */
#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

class ICarDesignView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetCarVisual(std::shared_ptr<Engine::Texture> texture) = 0;
    virtual void SetLoadingState(bool loading) = 0;
};

} // namespace DragRacing::UI
