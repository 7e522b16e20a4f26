#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/CarTierPresenter.h"
#include "game/UI/Races/ICarRequirementView.h"

namespace DragRacing::UI {

// The required car: the tier badge and the title of its car pack.
class CarRequirementView : public Korrin::Architecture::MVP::View, public ICarRequirementView {
public:
    void SetCar(const std::shared_ptr<CarEntity>& car) override;

    // Set by the scene builder; both required.
    Engine::Ref<CarTierPresenter> _carTierPresenter;
    Engine::Ref<Engine::TextLabel> _title;
};

} // namespace DragRacing::UI
