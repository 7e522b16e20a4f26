#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "framework/Architecture/MVP/IView.h"
#include "framework/RPG/Quests/QuestConditionHandler.h"
#include "game/RewardSystems/RewardSlotData.h"

namespace DragRacing::UI {

class ISeasonQuestView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetQuestTitle(const std::string& title) = 0;
    // The art of what the quest asks for; empty clears it.
    virtual void SetQuestIcon(const std::string& artKey) = 0;
    // The bar takes the progress; the description shows every variable ("{current}").
    virtual void SetProgress(float progress, const std::string& description, const Korrin::RPG::Quests::QuestFormatVariables& variables) = 0;
    virtual void SetEnd(Engine::DateTime end) = 0;
    virtual void SetFreeRewards(const RewardSystems::RewardSlotData* slot) = 0;
    virtual void SetBonusRewards(const RewardSystems::RewardSlotData* slot) = 0;
    virtual void SetRewardsShowState(std::int32_t index) = 0;
    virtual void SetClaimAvailable(bool available) = 0;
    // The free and the bonus claim buttons.
    virtual Engine::Event<>& OnClaimFreeClicked() = 0;
    virtual Engine::Event<>& OnClaimBonusClicked() = 0;
};

} // namespace DragRacing::UI
