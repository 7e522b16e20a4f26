#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Season/ISeasonThemeView.h"

namespace DragRacing::UI {

// The season's logo and background: each image is shown only with a sprite.
class SeasonThemeView : public Korrin::Architecture::MVP::View, public ISeasonThemeView {
public:
    void SetLogo(std::shared_ptr<Engine::Sprite> sprite) override { Put(logo.Get(), std::move(sprite)); }
    void SetBackground(std::shared_ptr<Engine::Sprite> sprite) override { Put(background.Get(), std::move(sprite)); }

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::Image> logo;
    Engine::Ref<Engine::Image> background;

private:
    static void Put(Engine::Image* image, std::shared_ptr<Engine::Sprite> sprite)
    {
        if (!image) return;
        image->SetEnabled(sprite != nullptr);
        image->Sprite = std::move(sprite);
    }
};

} // namespace DragRacing::UI
