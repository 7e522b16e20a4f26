#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/Presenter.h"
#include "game/UI/RewardTracks/RewardSystemTierListPresenter.h"
#include "game/UI/RewardTracks/RewardSystemTierPresenter.h"
#include "game/UI/RewardTracks/RewardSystemTierProgressionPresenter.h"
#include "game/UI/RewardTracks/RewardSlotDataView.h"
#include "game/UI/RewardTracks/RewardTrackView.h"

namespace DragRacing::Scenes {

// The trophy road and daily login windows, closed under the window pool.
void BuildRewardTrackWindows(Engine::GameObject& windowPool);

// The pieces every track screen is made of (the season window uses them too): a vertical,
// scrolling list of tier rows made from one row template, and the tier-in-progress widget. The
// returned presenters are to be nested in the screen's presenter; the list's view in its view.
UI::RewardSystemTierListPresenter* BuildTierList(Engine::GameObject* parent, float x, float y, float w, float h,
                                                 Korrin::Advertisement::ShowRewardedAds* showRewardedAds);
// What a reward slot gives, in the box at (x, y, w, h) of the slot: the shop's pack card or a
// row of item tiles; returns the presenters to nest in the slot's presenter.
std::vector<Engine::Ref<Korrin::Architecture::MVP::Presenter>> BuildSlotContent(Engine::GameObject* slot, UI::RewardSlotDataView& view,
                                                                              float x, float y, float w, float h);
UI::RewardSystemTierProgressionPresenter* BuildTierProgression(Engine::GameObject* parent, float x, float y);
// Binds a track view's parts and lists the nested views and presenters of a track screen.
void BindTrackView(UI::RewardTrackView& view, Engine::GameObject* panel, float barY, UI::RewardSystemTierListPresenter* list,
                   UI::RewardSystemTierProgressionPresenter* progression);

} // namespace DragRacing::Scenes
