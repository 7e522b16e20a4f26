/*
 * Keeps a running count and reports success once it reaches the requirement. Activate stores the
 * subscription that the derived kind's Listen returns, and Deactivate drops it. A count that is
 * already high enough on activation is judged by ReevaluateAfterActivation, not by Count.
 */
#include "game/Quests/CountingQuestConditionHandler.h"

#include "framework/Saves/SaveSystem.h"

namespace DragRacing::Quests {

using Korrin::RPG::Quests::QuestConditionState;

Korrin::RPG::Quests::QuestFormatVariables CountingQuestConditionHandler::GetFormatVariables()
{
    // The casts cut fractions off, so a requirement of 2.5 is shown as 2.
    return {{CurrentCountSmartFormatKey, std::to_string(static_cast<int>(Current))},
            {RequiredCountSmartFormatKey, std::to_string(static_cast<int>(Required))}};
}

void CountingQuestConditionHandler::Activate()
{
    QuestConditionHandler::Activate();
    _source = Listen();
}

void CountingQuestConditionHandler::Deactivate()
{
    // Released before the base deactivates, so no event is counted during that step.
    _source = {};
    QuestConditionHandler::Deactivate();
}

void CountingQuestConditionHandler::ReevaluateAfterActivation()
{
    if (Required <= Current) Success();
}

void CountingQuestConditionHandler::Count()
{
    Current += 1;
    // The state check keeps an event after success from reporting it again; Current still grows,
    // so 3/3 can become 4/3.
    if (Required <= Current && State() != QuestConditionState::Success) Success();
    Korrin::Saves::SaveSystem::Save(false);
}

std::string CountingQuestConditionHandler::Counter() const
{
    return std::to_string(static_cast<int>(Current)) + "/" + std::to_string(static_cast<int>(Required));
}

} // namespace DragRacing::Quests
