#pragma once

#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/Cars/CarData.h"
#include "game/UI/ICarDataView.h"

namespace DragRacing::UI {

// The car card widget: shows a car's pack title, tier, current design and power index and
// follows its power-index and design changes; a design change publishes the custom data.
class CarDataPresenter : public Korrin::Architecture::MVP::PresenterOf<ICarDataView> {
public:
    void SetData(std::shared_ptr<Cars::CarData> carData);
    const std::shared_ptr<Cars::CarData>& Data() const { return _carData; }

protected:
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    void Show();

    std::shared_ptr<Cars::CarData> _carData;
    Engine::ScopedSubscription _powerIndexChanged;
    Engine::ScopedSubscription _designChanged;
};

} // namespace DragRacing::UI
