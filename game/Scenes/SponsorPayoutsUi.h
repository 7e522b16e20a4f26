#pragma once

#include "engine/core/GameObject.h"
#include "game/UI/SponsorPayoutsPresenter.h"

namespace DragRacing::Scenes {

// The sponsor payout panel for the offline result window: the day's claims, the payout as an
// item, the advertisement marker and the claim button. Initialising the presenter initialises
// the item widgets with it.
UI::SponsorPayoutsPresenter* BuildSponsorPayoutsPanel(Engine::GameObject& parent);

} // namespace DragRacing::Scenes
