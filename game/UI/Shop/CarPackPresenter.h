#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/render/Sprite.h"
#include "framework/Core/AssetReference.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Cars/CarsShopService.h"
#include "game/UI/Shop/ICarPackView.h"

namespace DragRacing::UI::Shop {

// The pack card, reused by the shop, the pack windows, the claim window and the reward slots:
// title, tier, power index, logo, glow, the car or the parts it holds, and an owned mark that
// follows the account's tags.
class CarPackPresenter : public Korrin::Architecture::MVP::PresenterOf<ICarPackView> {
public:
    void SetData(std::shared_ptr<Cars::CarPackData> pack);
    // Bound to a button of the card: the pack detail window on this pack.
    void OpenDetail();
    const std::shared_ptr<Cars::CarPackData>& Data() const { return _data; }
    std::size_t AcquiredCount() const { return _acquired.size(); }

    // "Contains 3 parts": 0 and 1 read "part".
    static std::string PartsText(std::size_t count);

protected:
    void Initialize() override;
    void Deinitialize() override;
    void OnEnable() override;
    void OnDisable() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    void ShowOwned();
    void LoadBackground();
    void ReleaseSprites();
    Engine::Routine LoadBackgroundSprite(std::string key);

    std::shared_ptr<Cars::CarsShopService> _carShopService;
    std::shared_ptr<Cars::CarPackData> _data;
    bool _loadOnEnable = false;
    std::vector<AssetUtils::AssetReference> _acquired; // given back one release each
    std::vector<std::shared_ptr<Engine::Sprite>> _loadedSprites;
    Engine::ScopedSubscription _tagChanged;
};

} // namespace DragRacing::UI::Shop
