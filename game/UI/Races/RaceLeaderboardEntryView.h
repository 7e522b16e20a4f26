#pragma once

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/CarTierPresenter.h"
#include "game/UI/Races/IRaceLeaderboardEntryView.h"
#include "game/UI/UserProfilePresenter.h"

namespace DragRacing::UI {

// A leaderboard row: "{0}." rank, the player's profile widget, the time in seconds, the car's
// tier and power index, over a background coloured by whose row it is.
class RaceLeaderboardEntryView : public Korrin::Architecture::MVP::View, public IRaceLeaderboardEntryView {
public:
    void SetRank(std::uint64_t rank) override;
    void SetUserProfile(const std::shared_ptr<Users::UserProfile>& profile) override;
    void SetUserType(RaceLeaderboardUserType type) override;
    void SetTime(float seconds) override;
    void SetTierAndPowerIndex(bool show, Cars::CarTier tier, std::int32_t powerIndex) override;

    // Set by the scene builder; all but the three colours may be missing.
    Engine::Ref<UserProfilePresenter> _userProfilePresenter;
    Engine::Ref<Engine::TextLabel> _rank;
    Engine::Ref<Engine::TextLabel> _score;
    Engine::Ref<Engine::GameObject> _tierAndPowerindex;
    Engine::Ref<CarTierPresenter> _tierPresenter;
    Engine::Ref<Engine::TextLabel> _powerIndex;
    Engine::Ref<Engine::Image> _background;
    Engine::Color _me;
    Engine::Color _friends;
    Engine::Color _others;
    Engine::Ref<Engine::Button> _detailButton;

protected:
    void Initialize() override;
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    Engine::ScopedSubscription _click;
};

} // namespace DragRacing::UI
