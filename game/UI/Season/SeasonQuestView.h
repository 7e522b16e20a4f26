/*
 * Declares the widget side of a quest row. The scene builder fills the public references, the
 * presenter calls the setters, and clicks travel back through two events that the view owns. The
 * references are copied and remapped when a row is cloned.
 */
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/UI/CountdownPresenter.h"
#include "game/UI/RewardTracks/RewardSlotDataPresenter.h"
#include "game/UI/Season/ISeasonQuestView.h"

namespace DragRacing::UI {

// A quest row: title, description with its counts, progress, time left, the free and bonus
// rewards, one object per show state and the claim buttons.
class SeasonQuestView : public Korrin::Architecture::MVP::View, public ISeasonQuestView {
public:
    // The description with each "{name}" replaced by its variable.
    static std::string Fill(std::string text, const Korrin::RPG::Quests::QuestFormatVariables& variables);

    void SetQuestTitle(const std::string& text) override;
    // An empty key hides the icon.
    void SetQuestIcon(const std::string& artKey) override;
    // The text is a template; its placeholders are filled from the variables before it is shown.
    void SetProgress(float value, const std::string& text, const Korrin::RPG::Quests::QuestFormatVariables& variables) override;
    void SetEnd(Engine::DateTime end) override;
    void SetFreeRewards(const RewardSystems::RewardSlotData* slot) override;
    void SetBonusRewards(const RewardSystems::RewardSlotData* slot) override;
    void SetRewardsShowState(std::int32_t index) override;
    void SetClaimAvailable(bool available) override;
    Engine::Event<>& OnClaimFreeClicked() override { return _claimFree; }
    Engine::Event<>& OnClaimBonusClicked() override { return _claimBonus; }

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::TextLabel> title;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::TextLabel> description;
    Engine::Ref<Engine::Slider> progress;
    Engine::Ref<Korrin::UI::CountdownPresenter> countdown;
    // Each of these widgets receives the same free reward slot.
    std::vector<Engine::Ref<RewardSlotDataPresenter>> freeRewards;
    Engine::Ref<RewardSlotDataPresenter> bonusRewards;
    // The order matters: positions 0 to 3 match the values of SeasonQuestPresenter::ShowState.
    std::vector<Engine::Ref<Engine::GameObject>> rewardsShowStates;
    // Switched on and off together as whole objects, separately from the two buttons whose clicks
    // are listened to.
    std::vector<Engine::Ref<Engine::GameObject>> claimButtons;
    Engine::Ref<Engine::Button> freeClaimButton;
    Engine::Ref<Engine::Button> bonusClaimButton;

protected:
    void Initialize() override;
    void Deinitialize() override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    // Handed out by reference, so subscribers depend on this view's own event objects.
    Engine::Event<> _claimFree;
    Engine::Event<> _claimBonus;
    // Declared after the events, so it is destroyed before them and no button callback can reach a
    // destroyed event.
    Engine::SubscriptionSet _clicks;
};

} // namespace DragRacing::UI
