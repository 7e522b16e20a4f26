#pragma once

#include "game/Cars/CarParameter.h"
#include "game/UI/CarParameterPresenter.h"
#include "game/UI/ListItemWithPresenter.h"

namespace DragRacing::UI {

// A row of a parameter list: the bar on it shows the row's parameter.
class CarParameterListItemPresenter
    : public ListItemWithPresenter<Cars::CarParameter, CarParameterPresenter, CarParameterListItemPresenter> {
public:
    static void Hand(CarParameterPresenter& bar, const Cars::CarParameter& parameter) { bar.SetData(parameter); }
};

} // namespace DragRacing::UI
