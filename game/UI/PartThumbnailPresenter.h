#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/Core/AssetReference.h"
#include "game/Cars/CarColorPalette.h"
#include "game/Cars/CarDesignPartData.h"
#include "game/Cars/CarsShopService.h"
#include "game/UI/IPartThumbnailView.h"

namespace DragRacing::UI {

// A part or colour tile of the customisation lists and pack contents: a swatch for paint and
// underglow colours, the part's picture otherwise, and a lock while its pack is not owned. It
// holds the sprites of the part it shows; loads of an older part or of a disabled widget give
// their sprite back as it arrives (a generation counter marks them stale). Part sprites are drawn
// on the whole car's canvas, so the tile frames them to the part's own drawn bounds (the union of
// its sprites', so picture and outline stay aligned).
class PartThumbnailPresenter : public Korrin::Architecture::MVP::PresenterOf<IPartThumbnailView> {
public:
    void SetData(std::shared_ptr<Cars::CarDesignPartData> partData);
    void UpdateLockedShowState();
    std::size_t AcquiredCount() const { return _acquired.size(); }
    // The drawn (not fully transparent) part of a sprite, as fractions 0..1 of its region; empty
    // when nothing is drawn.
    static Engine::Rect DrawnBounds(const Engine::Sprite& sprite);
    // The sprite cut to frame (fractions of its region).
    static std::shared_ptr<Engine::Sprite> Framed(const std::shared_ptr<Engine::Sprite>& sprite, const Engine::Rect& frame);

    // Set by the scene builder.
    std::shared_ptr<Cars::CarColorPalette> _colorPalette;
    std::shared_ptr<Cars::CarColorPalette> _neonColorPalette;

protected:
    void Initialize() override;
    void Deinitialize() override;
    void OnEnable() override;
    void OnDisable() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    void LoadGraphics();
    void ReleaseSprites();
    void ShowFramed(std::shared_ptr<Engine::Sprite> sprite, int slot);
    Engine::Routine LoadSprite(std::string key, int index, std::uint32_t generation);
    IPartThumbnailView* ThumbnailView();

    std::shared_ptr<Cars::CarDesignPartData> _data;
    std::shared_ptr<Cars::CarsShopService> _shopService;
    Engine::ScopedSubscription _purchased;
    bool _loadOnEnable = false;
    std::uint32_t _generation = 0;
    std::vector<AssetUtils::AssetReference> _acquired;
    std::vector<std::shared_ptr<Engine::Sprite>> _loadedSprites;
    // What each image shows before framing, and the frame of everything shown so far.
    std::shared_ptr<Engine::Sprite> _shown[2];
    Engine::Rect _frame;
};

} // namespace DragRacing::UI
