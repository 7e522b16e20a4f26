/*
 * Fixes the framework's list presenter to rows of shared race data.
 */
#pragma once

#include <memory>

#include "framework/UI/ListPresenter.h"
#include "game/Races/RaceData.h"

namespace DragRacing::UI {

class RaceDataListPresenter : public Korrin::UI::ListPresenter<std::shared_ptr<Races::RaceData>> {};

} // namespace DragRacing::UI
