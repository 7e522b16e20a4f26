#pragma once

#include "game/UI/Races/ICampaignView.h"
#include "game/UI/Races/RaceCategoryView.h"

namespace DragRacing::UI {

// The campaign category window's widgets: the category window's, nothing more.
class CampaignView final : public RaceCategoryView, public ICampaignView {};

} // namespace DragRacing::UI
