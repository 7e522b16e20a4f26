/*
 * Lets a presenter push a car's title, tier, design and power index to a widget one by one,
 * without knowing the widget's class. Nothing is returned, so data flows one way.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/Architecture/MVP/IView.h"
#include "game/Cars/CarDesign.h"
#include "game/Cars/CarDesignData.h"
#include "game/Cars/CarTier.h"

namespace DragRacing::UI {

class ICarDataView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetTier(Cars::CarTier tier) = 0;
    virtual void SetCarDesign(std::shared_ptr<Cars::CarDesignData> designData, std::shared_ptr<Cars::CarDesign> design) = 0;
    virtual void SetPowerIndex(std::int32_t powerIndex) = 0;
};

} // namespace DragRacing::UI
