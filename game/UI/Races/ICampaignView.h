#pragma once

#include "game/UI/Races/IRaceCategoryView.h"

namespace DragRacing::UI {

// The campaign category window's view: the category window's, nothing more.
class ICampaignView : public virtual IRaceCategoryView {};

} // namespace DragRacing::UI
