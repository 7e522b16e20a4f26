#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ScopedSubscription.h"
#include "engine/render/Sprite.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Cars/CategoryUpgrades.h"
#include "game/Cars/GarageService.h"
#include "game/UI/Garage/ICategoryUpgradeDetailView.h"

namespace DragRacing::UI {

// The chosen upgrade section: its level and the prices of its next step, each bought with
// BuyUpgrade. A step the garage would refuse (past its top level) shows no prices.
class CategoryUpgradeDetailPresenter : public Korrin::Architecture::MVP::PresenterOf<ICategoryUpgradeDetailView> {
public:
    void SetCategoryUpgrades(const Cars::CategoryUpgrades& section);
    void BuyUpgrade(std::int32_t priceIndex);
    static std::string GetTitle(Cars::UpgradeCategory category);
    const std::optional<Cars::CategoryUpgrades>& Section() const { return _categoryUpgrades; }

    // Set by the scene builder.
    std::vector<std::shared_ptr<Engine::Sprite>> _icons; // by UpgradeCategory

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void Refresh();

    std::shared_ptr<Services::GarageService> _garageService;
    std::optional<Cars::CategoryUpgrades> _categoryUpgrades;
    Engine::ScopedSubscription _upgraded;
};

} // namespace DragRacing::UI
