#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/CarDataPresenter.h"
#include "game/UI/CarParameterListPresenter.h"
#include "game/UI/Shop/CarPackPresenter.h"
#include "game/UI/Shop/ICarShopOfferView.h"
#include "game/UI/Shop/PricePresenter.h"

namespace DragRacing::UI::Shop {

// The car offer card's look: the car (name, tier, power index), its parameter list, the
// expansion packs, one object per pack state and one price with its buy button per price.
class CarShopOfferView : public Korrin::Architecture::MVP::View, public ICarShopOfferView {
public:
    void SetPack(const PackPtr& pack) override;
    void SetParams(const std::optional<std::vector<Cars::CarParameter>>& parameters) override;
    void SetExpansionPacks(const std::vector<PackPtr>& packs) override;
    void SetPackState(Cars::CarPackState state) override;
    void SetPrices(const std::optional<Cars::CarPackData::PriceList>& prices) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<CarDataPresenter> _carPackPresenter; // the car of a car pack
    Engine::Ref<CarPackPresenter> _packCard;          // or the pack card
    Engine::Ref<Engine::TextLabel> _title;           // the pack's title
    Engine::Ref<CarParameterListPresenter> _parametersPresenter;
    Engine::Ref<Engine::GameObject> _packsParent;
    std::vector<Engine::Ref<CarPackPresenter>> _expansionPackThumbnails; // small pack cards
    std::vector<Engine::Ref<Engine::GameObject>> _packStates; // by CarPackState
    std::vector<Engine::Ref<PricePresenter>> _prices;
    std::vector<Engine::Ref<Engine::Button>> _buyButtons; // beside the price of the same index
    Engine::Ref<Engine::Button> _openPacksButton;

protected:
    void Initialize() override;
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    std::vector<Engine::ScopedSubscription> _clicks;
};

} // namespace DragRacing::UI::Shop
