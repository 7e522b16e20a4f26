#pragma once

#include "framework/UI/ListPresenter.h"
#include "game/Cars/CarParameter.h"

namespace DragRacing::UI {

class CarParameterListPresenter : public Korrin::UI::ListPresenter<Cars::CarParameter> {};

} // namespace DragRacing::UI
