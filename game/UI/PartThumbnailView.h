#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/IPartThumbnailView.h"

namespace DragRacing::UI {

// A part or colour tile: the swatch or part picture, its outline, a lock icon and a selection frame.
class PartThumbnailView : public Korrin::Architecture::MVP::View, public IPartThumbnailView {
public:
    void SetGraphics(std::shared_ptr<Engine::Sprite> sprite, int index) override;
    void SetColor(Engine::Color color, bool show) override;
    void SetLockShowState(bool show) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::Image> _graphicsColor;
    Engine::Ref<Engine::Image> _graphicsOutline;
    Engine::Ref<Engine::GameObject> _lock;
    Engine::Ref<Engine::Image> _selectedImage;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace DragRacing::UI
