#pragma once

#include <string>

#include "engine/core/ScopedSubscription.h"
#include "framework/RPG/Quests/QuestConditionHandler.h"

namespace DragRacing::Quests {

// What the five season condition kinds share: a count towards a required number, shown as
// "current"/"required". Every count requests a save, so a kill doesn't lose progress.
class CountingQuestConditionHandler : public Korrin::RPG::Quests::QuestConditionHandler {
public:
    static constexpr const char* CurrentCountSmartFormatKey = "current";
    static constexpr const char* RequiredCountSmartFormatKey = "required";

    CountingQuestConditionHandler(float required) : Required(required) {}

    float Required = 0;
    float Current = 0;

    float GetProgress() override { return Required <= 0 ? 1.0f : Current / Required; }
    Korrin::RPG::Quests::QuestFormatVariables GetFormatVariables() override;
    void Activate() override;
    void Deactivate() override;
    void ReevaluateAfterActivation() override;

protected:
    // Subscribes to the kind's source while active.
    virtual Engine::ScopedSubscription Listen() = 0;
    // One matching event: the count grows, success once it reaches the requirement.
    void Count();
    std::string Counter() const; // "{current}/{required}"

private:
    Engine::ScopedSubscription _source;
};

} // namespace DragRacing::Quests
