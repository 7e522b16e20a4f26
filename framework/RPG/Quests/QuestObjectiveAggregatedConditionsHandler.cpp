/*
 * Combines several conditions into one objective, which succeeds either when all of them do or
 * when one does. The conditions are created and subscribed to in the constructor and activated
 * together, and each final state they report is weighed in ConditionStateChanged.
 * ReevaluateAfterActivation covers conditions that were already successful and so raise no event.
 * Success and Fail then notify whoever listens to the objective.
 */
#include "framework/RPG/Quests/QuestObjectiveAggregatedConditionsHandler.h"

#include <algorithm>
#include <stdexcept>

namespace Korrin::RPG::Quests {

namespace {
// Being noreturn, this lets GetProgress end without a return value after its switch.
[[noreturn]] void OutOfRange(QuestObjectiveAggregationFunction function)
{
    throw std::out_of_range("AggregationFunction " + std::to_string(static_cast<int>(function)) + " is out of range");
}
} // namespace

std::unique_ptr<QuestObjectiveHandler> QuestObjectiveAggregatedConditionsDefinition::CreateQuestObjectiveHandler() const
{
    return std::make_unique<QuestObjectiveAggregatedConditionsHandler>(Conditions, AggregationFunction);
}

QuestObjectiveAggregatedConditionsHandler::QuestObjectiveAggregatedConditionsHandler(
    const std::vector<std::shared_ptr<QuestConditionDefinition>>& conditions, QuestObjectiveAggregationFunction aggregationFunction)
    : _aggregationFunction(aggregationFunction)
{
    for (const auto& definition : conditions) {
        // Skipped definitions leave no gap, so the indices used in save data count only the
        // conditions actually created.
        if (!definition) continue;
        auto condition = definition->CreateQuestConditionHandler();
        if (!condition) continue;
        condition->OnStateChanged.Subscribe(Engine::Bind<&QuestObjectiveAggregatedConditionsHandler::ConditionStateChanged>(this));
        _conditions.push_back(std::move(condition));
    }
}

QuestObjectiveAggregatedConditionsHandler::~QuestObjectiveAggregatedConditionsHandler()
{
    for (auto& condition : _conditions)
        condition->OnStateChanged.Unsubscribe(Engine::Bind<&QuestObjectiveAggregatedConditionsHandler::ConditionStateChanged>(this));
}

// True for an empty list, whereas Some is false for one. An objective without conditions therefore
// succeeds on re-evaluation under All but not under Any.
bool QuestObjectiveAggregatedConditionsHandler::Every(QuestConditionState state) const
{
    return std::all_of(_conditions.begin(), _conditions.end(), [state](const auto& c) { return c->State() == state; });
}

bool QuestObjectiveAggregatedConditionsHandler::Some(QuestConditionState state) const
{
    return std::any_of(_conditions.begin(), _conditions.end(), [state](const auto& c) { return c->State() == state; });
}

// Under All, one failure fails the objective and success needs every condition; Any is the mirror
// image. With two conditions under Any, the first failure changes nothing and the second fails the
// objective.
void QuestObjectiveAggregatedConditionsHandler::ConditionStateChanged(QuestConditionHandler*, QuestConditionState state)
{
    if (state != QuestConditionState::Success && state != QuestConditionState::Failed) return;
    switch (_aggregationFunction) {
    case QuestObjectiveAggregationFunction::All:
        if (state == QuestConditionState::Failed)
            Fail();
        else if (Every(QuestConditionState::Success))
            Success();
        return;
    case QuestObjectiveAggregationFunction::Any:
        if (state == QuestConditionState::Success)
            Success();
        else if (Every(QuestConditionState::Failed))
            Fail();
        return;
    }
    OutOfRange(_aggregationFunction);
}

float QuestObjectiveAggregatedConditionsHandler::GetProgress()
{
    switch (_aggregationFunction) {
    case QuestObjectiveAggregationFunction::All: {
        if (_conditions.empty()) return 1.0f;
        float sum = 0;
        for (auto& condition : _conditions) sum += condition->GetProgress();
        return sum / static_cast<float>(_conditions.size());
    }
    case QuestObjectiveAggregationFunction::Any: {
        float best = 0;
        for (auto& condition : _conditions) best = std::max(best, condition->GetProgress());
        return best;
    }
    }
    OutOfRange(_aggregationFunction);
}

QuestFormatVariables QuestObjectiveAggregatedConditionsHandler::GetFormatVariables()
{
    QuestFormatVariables variables;
    for (auto& condition : _conditions)
        for (auto& [name, value] : condition->GetFormatVariables()) variables[name] = value;
    return variables;
}

void QuestObjectiveAggregatedConditionsHandler::Activate()
{
    // The objective enters InProgress first, so a condition that succeeds during its own
    // activation takes it on to Success and listeners see the states in order.
    QuestObjectiveHandler::Activate();
    for (auto& condition : _conditions) condition->Activate();
}

void QuestObjectiveAggregatedConditionsHandler::Deactivate()
{
    QuestObjectiveHandler::Deactivate();
    for (auto& condition : _conditions) condition->Deactivate();
}

void QuestObjectiveAggregatedConditionsHandler::ReevaluateAfterActivation()
{
    // Every condition re-checks itself before the combined result is read. If their events have
    // already completed the objective, the Success below repeats the state and raises nothing.
    for (auto& condition : _conditions) condition->ReevaluateAfterActivation();
    switch (_aggregationFunction) {
    case QuestObjectiveAggregationFunction::All:
        if (Every(QuestConditionState::Success)) Success();
        return;
    case QuestObjectiveAggregationFunction::Any:
        if (Some(QuestConditionState::Success)) Success();
        return;
    }
    OutOfRange(_aggregationFunction);
}

// Builds the derived record instead of extending the base one, so State has to be copied here as
// well.
std::shared_ptr<QuestObjectiveSaveData> QuestObjectiveAggregatedConditionsHandler::GetSaveData()
{
    auto record = std::make_shared<QuestObjectiveAggregatedConditionsSaveData>();
    record->State = State();
    for (std::size_t i = 0; i < _conditions.size(); ++i) record->ConditionsSaveData[static_cast<int>(i)] = _conditions[i]->GetSaveData();
    return record;
}

void QuestObjectiveAggregatedConditionsHandler::LoadFromSaveData(const QuestObjectiveSaveData& record)
{
    // The objective's own state goes first. The conditions loaded below are already subscribed, so
    // their events may still move it: a record saved as InProgress whose conditions are all
    // Success ends up as Success.
    SetState(record.State);
    auto* aggregated = dynamic_cast<const QuestObjectiveAggregatedConditionsSaveData*>(&record);
    // A record of another kind restores only the objective's state and leaves the conditions as
    // they were.
    if (!aggregated) return;
    for (std::size_t i = 0; i < _conditions.size(); ++i) {
        auto it = aggregated->ConditionsSaveData.find(static_cast<int>(i));
        if (it != aggregated->ConditionsSaveData.end() && it->second) _conditions[i]->LoadFromSaveData(*it->second);
    }
}

} // namespace Korrin::RPG::Quests
