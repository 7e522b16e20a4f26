#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/CarDesignPartDataListPresenter.h"
#include "game/UI/CarParameterListPresenter.h"
#include "game/UI/Shop/CarPackPresenter.h"
#include "game/UI/Shop/ICarPackDetailView.h"
#include "game/UI/Shop/PricePresenter.h"

namespace DragRacing::UI::Shop {

// The pack detail window's look: the pack card, the car's parameters or the pack's parts (a list
// of colour swatches or of part thumbnails), the get-info line and the buy block with every price it takes.
class CarPackDetailView : public Korrin::Architecture::MVP::View, public ICarPackDetailView {
public:
    void SetPack(const PackPtr& pack) override;
    void SetParts(std::shared_ptr<Korrin::UI::ListDataModel<PartPtr>> parts) override;
    void SetParams(std::shared_ptr<Korrin::UI::ListDataModel<Cars::CarParameter>> parameters) override;
    void SetGetInfo(const std::string& text) override;
    void SetBuy(bool show, const std::optional<Cars::CarPackData::PriceList>& prices) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<CarPackPresenter> _packPresenter;
    Engine::Ref<CarParameterListPresenter> _parametersPresenter;
    Engine::Ref<CarDesignPartDataListPresenter> _partsListPresenter;
    Engine::Ref<CarDesignPartDataListPresenter> _colorListPresenter;
    Engine::Ref<Engine::GameObject> _carInfoParent;
    Engine::Ref<Engine::GameObject> _partsParent;
    Engine::Ref<Engine::TextLabel> _title;
    Engine::Ref<Engine::TextLabel> _getInfo;
    Engine::Ref<Engine::GameObject> _buyParent;
    std::vector<Engine::Ref<PricePresenter>> _pricePresenters;
    Engine::Ref<Engine::Button> _buyButton;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    Engine::ScopedSubscription _click;
};

} // namespace DragRacing::UI::Shop
