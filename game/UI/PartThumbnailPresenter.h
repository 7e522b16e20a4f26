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
// their sprite back as it arrives (a generation counter marks them stale).
class PartThumbnailPresenter : public Korrin::Architecture::MVP::PresenterOf<IPartThumbnailView> {
public:
    void SetData(std::shared_ptr<Cars::CarDesignPartData> partData);
    void UpdateLockedShowState();
    std::size_t AcquiredCount() const { return _acquired.size(); }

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
    Engine::Routine LoadSprite(std::string key, int index, std::uint32_t generation);
    IPartThumbnailView* ThumbnailView();

    std::shared_ptr<Cars::CarDesignPartData> _data;
    std::shared_ptr<Cars::CarsShopService> _shopService;
    Engine::ScopedSubscription _purchased;
    bool _loadOnEnable = false;
    std::uint32_t _generation = 0;
    std::vector<AssetUtils::AssetReference> _acquired;
    std::vector<std::shared_ptr<Engine::Sprite>> _loadedSprites;
};

} // namespace DragRacing::UI
