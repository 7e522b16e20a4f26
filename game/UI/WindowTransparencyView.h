/*
 * Declares the view of one tint icon, held in a single image.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/IWindowTransparencyView.h"

namespace DragRacing::UI {

class WindowTransparencyView : public Korrin::Architecture::MVP::View, public IWindowTransparencyView {
public:
    void SetIcon(std::shared_ptr<Engine::Sprite> icon) override;

    // Set by the scene builder; may be empty.
    Engine::Ref<Engine::Image> _icon;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    // Completes CloneTo, which copies the image reference unchanged; a new reference field needs
    // handling in both methods.
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace DragRacing::UI
