/*
 * Gives the ListPresenter template a named type for race sections, adding nothing.
 */
#pragma once

#include <memory>

#include "framework/UI/ListPresenter.h"
#include "game/Races/RaceSection.h"

namespace DragRacing::UI {

class RaceSectionListPresenter : public Korrin::UI::ListPresenter<std::shared_ptr<RaceSection>> {};

} // namespace DragRacing::UI
