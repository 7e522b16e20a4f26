#pragma once

#include <memory>
#include <optional>

#include "engine/core/ScopedSubscription.h"
#include "framework/UI/ListDataModel.h"
#include "framework/UI/WindowPresenter.h"
#include "game/Cars/CarsService.h"
#include "game/Cars/GarageService.h"
#include "game/UI/Garage/IUpgradesView.h"

namespace DragRacing::UI {

// The upgrades window: the selected car's seven sections, the chosen section's next step with
// its prices, and the car's parameters with the change that step would bring.
class UpgradesPresenter : public Korrin::UI::WindowPresenter<IUpgradesView> {
public:
    using SectionList = Korrin::UI::ListDataModel<Cars::CategoryUpgrades>;

    const std::shared_ptr<SectionList>& SectionsModel() const { return _sectionsDataModel; }
    std::optional<Cars::UpgradeCategory> SelectedCategory() const;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void Refresh();
    void BuildSections();
    void UpdateParams();

    std::shared_ptr<Services::GarageService> _garageService;
    std::shared_ptr<Cars::CarsService> _carsService;
    std::shared_ptr<SectionList> _sectionsDataModel;
    std::shared_ptr<SectionList> _previousModel; // its selection event may still be running
    Engine::SubscriptionSet _garage;
    Engine::ScopedSubscription _selection;
};

} // namespace DragRacing::UI
