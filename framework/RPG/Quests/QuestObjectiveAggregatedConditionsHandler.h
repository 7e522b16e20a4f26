/*
 * Pairs a content definition, which lists conditions and a way to combine them, with the handler
 * that runs them. The definition creates a new handler on each call, so several quests can use the
 * same content without sharing progress. The handler owns its conditions and learns of their
 * results through their events.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/RPG/Quests/QuestObjectiveHandler.h"

namespace Korrin::RPG::Quests {

// The framework's objective kind: its conditions together, all of them or any one.
class QuestObjectiveAggregatedConditionsHandler : public QuestObjectiveHandler {
public:
    QuestObjectiveAggregatedConditionsHandler(const std::vector<std::shared_ptr<QuestConditionDefinition>>& conditions,
                                              QuestObjectiveAggregationFunction aggregationFunction);
    // Removes the subscriptions bound to this object's address before the conditions are
    // destroyed.
    ~QuestObjectiveAggregatedConditionsHandler() override;

    const std::vector<std::unique_ptr<QuestConditionHandler>>& Conditions() const { return _conditions; }
    QuestObjectiveAggregationFunction AggregationFunction() const { return _aggregationFunction; }

    float GetProgress() override;
    QuestFormatVariables GetFormatVariables() override;
    void Activate() override;
    void Deactivate() override;
    void ReevaluateAfterActivation() override;
    std::shared_ptr<QuestObjectiveSaveData> GetSaveData() override;
    void LoadFromSaveData(const QuestObjectiveSaveData& record) override;

private:
    void ConditionStateChanged(QuestConditionHandler* condition, QuestConditionState state);
    bool Every(QuestConditionState state) const;
    bool Some(QuestConditionState state) const;

    // The order is fixed at construction and matters: positions serve as keys in save data, and on
    // equal variable names the later condition wins.
    std::vector<std::unique_ptr<QuestConditionHandler>> _conditions;
    QuestObjectiveAggregationFunction _aggregationFunction;
};

// Null entries in Conditions are allowed and are passed over when the handler is built.
class QuestObjectiveAggregatedConditionsDefinition final : public QuestObjectiveDefinition {
public:
    std::unique_ptr<QuestObjectiveHandler> CreateQuestObjectiveHandler() const override;

    QuestObjectiveAggregationFunction AggregationFunction = QuestObjectiveAggregationFunction::All;
    std::vector<std::shared_ptr<QuestConditionDefinition>> Conditions;
};

} // namespace Korrin::RPG::Quests
