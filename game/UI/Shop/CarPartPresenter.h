#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/Core/AssetReference.h"
#include "game/Cars/CarColorPalette.h"
#include "game/Cars/CarDesignPartData.h"
#include "game/UI/Shop/ICarPartView.h"

namespace DragRacing::UI::Shop {

// A tile of a pack's parts layout: a colour or underglow swatch tinted from its palette, or the
// part's first picture from the sprite cache. It holds the sprites it acquired until it is
// disabled or shows another part.
class CarPartPresenter : public Korrin::Architecture::MVP::PresenterOf<ICarPartView> {
public:
    void SetData(std::shared_ptr<Cars::CarDesignPartData> part);
    const std::shared_ptr<Cars::CarDesignPartData>& Data() const { return _data; }
    std::size_t AcquiredCount() const { return _acquired.size(); }

    // Set by the scene builder.
    std::shared_ptr<Cars::CarColorPalette> _colorPalette;
    std::shared_ptr<Cars::CarColorPalette> _neonColorPalette;

protected:
    void OnEnable() override;
    void OnDisable() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    void LoadGraphics();
    void ReleaseSprites();
    Engine::Routine LoadSprite(std::string key);
    ICarPartView* PartView();

    std::shared_ptr<Cars::CarDesignPartData> _data;
    bool _loadOnEnable = false;
    std::vector<AssetUtils::AssetReference> _acquired;
    std::vector<std::shared_ptr<Engine::Sprite>> _loadedSprites;
};

} // namespace DragRacing::UI::Shop
