#pragma once

#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/UI/BaseBadgePresenter.h"
#include "game/Cars/GarageService.h"
#include "game/Cars/UpgradeCategory.h"

namespace DragRacing::UI {

// Shows while a step of one category of the selected car can be bought.
class CarUpgradeBadgePresenter : public Korrin::UI::BaseBadgePresenter {
public:
    void SetCategory(Cars::UpgradeCategory category);
    void UpdateShowState();

    // Shows or hides the badge for the condition, leaving one already on its way alone.
    static void ShowFor(Korrin::Architecture::MVP::IView* view, bool condition);

protected:
    void Initialize() override;
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    std::shared_ptr<Services::GarageService> _garageService;
    Cars::UpgradeCategory _category = Cars::UpgradeCategory::Engine;
    Engine::ScopedSubscription _anyUpgradeChanged;
};

} // namespace DragRacing::UI
