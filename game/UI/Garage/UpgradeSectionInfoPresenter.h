#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/render/Sprite.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Cars/CategoryUpgrades.h"
#include "game/Cars/GarageService.h"
#include "game/UI/Garage/CarUpgradeBadgePresenter.h"
#include "game/UI/Garage/IUpgradeSectionInfoView.h"

namespace DragRacing::UI {

// One section of the upgrades list: its icon, name, the selected car's level marks and a badge
// while its next step can be bought.
class UpgradeSectionInfoPresenter : public Korrin::Architecture::MVP::PresenterOf<IUpgradeSectionInfoView> {
public:
    void SetCategoryUpgrades(const Cars::CategoryUpgrades& section);
    const std::optional<Cars::CategoryUpgrades>& Section() const { return _categoryUpgrades; }

    // Set by the scene builder.
    std::vector<std::shared_ptr<Engine::Sprite>> _icons; // by UpgradeCategory
    Engine::Ref<CarUpgradeBadgePresenter> _badge;         // optional

protected:
    void Initialize() override;
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    void Refresh();

    std::shared_ptr<Services::GarageService> _garageService;
    std::optional<Cars::CategoryUpgrades> _categoryUpgrades;
    Engine::ScopedSubscription _upgraded;
};

} // namespace DragRacing::UI
