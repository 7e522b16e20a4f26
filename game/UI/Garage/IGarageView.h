/*
 * Separates GaragePresenter from the widgets of the garage window, which receive complete new
 * models rather than edits to old ones.
 */
#pragma once

#include <memory>

#include "framework/Architecture/MVP/IView.h"
#include "framework/UI/ListDataModel.h"
#include "game/Cars/CarData.h"
#include "game/Cars/CarParameter.h"

namespace DragRacing::UI {

class IGarageView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetCars(std::shared_ptr<Korrin::UI::ListDataModel<std::shared_ptr<Cars::CarData>>> cars) = 0;
    // GarageView treats null as a request to hide the parameter list.
    virtual void SetParams(std::shared_ptr<Korrin::UI::ListDataModel<Cars::CarParameter>> params) = 0;
};

} // namespace DragRacing::UI
