#pragma once

#include "framework/UI/ListView.h"
#include "game/Cars/CarParameter.h"

namespace DragRacing::UI {

class CarParameterListView : public Korrin::UI::ListView<Cars::CarParameter> {};

} // namespace DragRacing::UI
