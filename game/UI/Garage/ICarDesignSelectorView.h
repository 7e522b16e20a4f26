/*
 * Lets a presenter hand a list of car designs to a view without knowing the widgets that display
 * it.
 */
#pragma once

#include <memory>

#include "framework/Architecture/MVP/IView.h"
#include "framework/UI/ListDataModel.h"
#include "game/Cars/CarDesign.h"

namespace DragRacing::UI {

class ICarDesignSelectorView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetDesigns(std::shared_ptr<Korrin::UI::ListDataModel<std::shared_ptr<Cars::CarDesign>>> designs) = 0;
};

} // namespace DragRacing::UI
