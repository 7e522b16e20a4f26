#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Races/IRaceCollectionView.h"

namespace DragRacing::UI {

// A collection header's widgets; each may be missing. An image without a sprite is hidden.
class RaceCollectionView : public Korrin::Architecture::MVP::View, public IRaceCollectionView {
public:
    void SetTitle(const std::string& text) override;
    void SetTypeIcon(std::shared_ptr<Engine::Sprite> sprite) override;
    void SetBackground(std::shared_ptr<Engine::Sprite> sprite) override;
    // Every image of _colors takes the colour.
    void SetColor(Engine::Color color) override;

    // Set by the scene builder.
    Engine::Ref<Engine::Image> _type;
    Engine::Ref<Engine::Image> _background;
    std::vector<Engine::Ref<Engine::Image>> _colors;
    Engine::Ref<Engine::TextLabel> _title;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace DragRacing::UI
