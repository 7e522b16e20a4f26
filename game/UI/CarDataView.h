#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/CarDesignPresenter.h"
#include "game/UI/CarTierPresenter.h"
#include "game/UI/ICarDataView.h"

namespace DragRacing::UI {

// The car card: the car's name, its tier (badge, or letter), its picture and its power index.
class CarDataView : public Korrin::Architecture::MVP::View, public ICarDataView {
public:
    void SetTitle(const std::string& title) override;
    void SetTier(Cars::CarTier tier) override;
    void SetCarDesign(std::shared_ptr<Cars::CarDesignData> designData, std::shared_ptr<Cars::CarDesign> design) override;
    void SetPowerIndex(std::int32_t powerIndex) override;

    const std::shared_ptr<Cars::CarDesign>& Design() const { return _design; }
    static const char* TierName(Cars::CarTier tier);

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::TextLabel> _title;
    Engine::Ref<Engine::TextLabel> _tier;
    Engine::Ref<Engine::TextLabel> _powerIndex;
    Engine::Ref<CarDesignPresenter> _carDesign;
    Engine::Ref<CarTierPresenter> _carTier;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    std::shared_ptr<Cars::CarDesign> _design;
};

} // namespace DragRacing::UI
