#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/ICarDesignView.h"

namespace DragRacing::UI {

// The car picture: a captured texture on an image, and a loading object while it comes. The
// view owns the captured picture and lets it go whenever it shows another.
class CarDesignView : public Korrin::Architecture::MVP::View, public ICarDesignView {
public:
    void SetCarVisual(std::shared_ptr<Engine::Texture> texture) override;
    void SetLoadingState(bool loading) override;
    const std::shared_ptr<Engine::Texture>& Shown() const { return _shown; }

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::GameObject> _loading;

protected:
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    std::shared_ptr<Engine::Texture> _shown;
};

} // namespace DragRacing::UI
