#pragma once

#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/UI/ListDataModel.h"
#include "game/Cars/GarageService.h"
#include "game/UI/Garage/ICarDesignSelectorView.h"

namespace DragRacing::UI {

// The selected car's design slots; picking one makes it the car's current design.
class CarDesignSelectorPresenter : public Korrin::Architecture::MVP::PresenterOf<ICarDesignSelectorView> {
public:
    using DesignList = Korrin::UI::ListDataModel<std::shared_ptr<Cars::CarDesign>>;

    const std::shared_ptr<DesignList>& DesignsModel() const { return _designsDataModel; }

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void Follow(std::shared_ptr<Cars::CarData> car);
    void UpdateDesigns();

    std::shared_ptr<Services::GarageService> _garageService;
    std::shared_ptr<Cars::CarData> _carData;
    std::shared_ptr<DesignList> _designsDataModel;
    std::shared_ptr<DesignList> _previousModel; // its selection event may still be running
    Engine::ScopedSubscription _selectedCarChanged;
    Engine::ScopedSubscription _slotChanged;
    Engine::ScopedSubscription _selection;
};

} // namespace DragRacing::UI
