#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/Architecture/MVP/IView.h"
#include "framework/UI/ListDataModel.h"
#include "game/Cars/CarDesignPartData.h"
#include "game/Cars/CarPackData.h"
#include "game/Cars/CarParameter.h"

namespace DragRacing::UI::Shop {

// What the pack detail window's presenter needs of its look, in the order it calls them.
class ICarPackDetailView : public virtual Korrin::Architecture::MVP::IView {
public:
    using PackPtr = std::shared_ptr<Cars::CarPackData>;
    using PartPtr = std::shared_ptr<Cars::CarDesignPartData>;

    virtual void SetPack(const PackPtr& pack) = 0;
    virtual void SetParts(std::shared_ptr<Korrin::UI::ListDataModel<PartPtr>> parts) = 0;
    // None hides the car's parameters (the parts block shows instead).
    virtual void SetParams(std::shared_ptr<Korrin::UI::ListDataModel<Cars::CarParameter>> parameters) = 0;
    virtual void SetGetInfo(const std::string& text) = 0;
    virtual void SetBuy(bool show, const std::optional<Cars::CarPackData::PriceList>& prices) = 0;

    Engine::Event<> OnBuyClicked;
};

} // namespace DragRacing::UI::Shop
