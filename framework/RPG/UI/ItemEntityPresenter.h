#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/Core/AssetReference.h"
#include "framework/RPG/ItemEntity.h"
#include "framework/RPG/UI/IItemEntityView.h"
#include "framework/RPG/UI/ItemTagEntityPresenter.h"

namespace Korrin::RPG::UI {

// One item definition on screen: title, description, tag markers and its icon, loaded through
// the shared sprite cache while the presenter's object is active. The presenter holds one cache
// reference to the sprite it shows and gives it back when it loads another or is destroyed.
class ItemEntityPresenter : public Architecture::MVP::PresenterOf<IItemEntityView> {
public:
    enum class IconType { Thumbnail = 0, Flat = 1, FlatColor = 2 };

    void SetItemEntity(const std::shared_ptr<Items::ItemEntity>& itemEntity);
    // Loads now when the object is active, else when the presenter is next enabled.
    void SetImage(std::optional<AssetUtils::AssetReference> reference);
    void LoadImage();

    bool IsLoading() const { return _loadImageRoutine.IsRunning(); }
    const std::optional<AssetUtils::AssetReference>& Icon() const { return _icon; }

    // Set by the scene builder.
    std::vector<Engine::Ref<ItemTagEntityPresenter>> _itemTagPresenters;
    IconType _iconType = IconType::Thumbnail;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    std::optional<AssetUtils::AssetReference> IconOf(const Items::ItemEntity* itemEntity) const;
    Engine::Routine LoadImageRoutine(std::optional<AssetUtils::AssetReference> reference);
    void StopLoad();
    void ReleaseLoaded();

    Engine::RoutineHandle _loadImageRoutine;
    bool _hasLoadHandle = false; // survives the end of the routine; only disabling clears it
    std::optional<AssetUtils::AssetReference> _icon;
    std::optional<AssetUtils::AssetReference> _loadedRef;
    // Acquired by a load that has not finished: given back when that load is stopped.
    std::optional<AssetUtils::AssetReference> _loadingRef;
};

} // namespace Korrin::RPG::UI
