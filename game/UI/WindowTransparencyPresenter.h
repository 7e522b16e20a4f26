#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Cars/WindowTransparency.h"
#include "game/UI/IWindowTransparencyView.h"

namespace DragRacing::UI {

// A window-tint entry: the icon of its tint.
class WindowTransparencyPresenter : public Korrin::Architecture::MVP::PresenterOf<IWindowTransparencyView> {
public:
    void SetData(const WindowTransparency& tint);

    // Set by the scene builder.
    std::vector<std::shared_ptr<Engine::Sprite>> _icons; // by tint ID

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
};

} // namespace DragRacing::UI
