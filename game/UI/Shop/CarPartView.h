#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Shop/ICarPartView.h"

namespace DragRacing::UI::Shop {

// A part tile's look: one image, tinted for a colour swatch or showing the part's picture.
class CarPartView : public Korrin::Architecture::MVP::View, public ICarPartView {
public:
    void SetColor(Engine::Color color) override;
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) override;

    // Set by the scene builder; may be empty.
    Engine::Ref<Engine::Image> _image;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace DragRacing::UI::Shop
