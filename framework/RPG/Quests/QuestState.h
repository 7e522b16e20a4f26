/*
 * Defines the states of quests, objectives and conditions; saves store them as integers, so
 * renumbering a value changes what existing records mean.
 */
#pragma once

namespace Korrin::RPG::Quests {

enum class QuestState { Inactive = 0, WaitingForActivation = 1, InProgress = 2, Success = 3, Failed = 4 };
enum class QuestObjectiveState { Inactive = 0, InProgress = 1, Success = 2, Failed = 3 };
enum class QuestConditionState { Inactive = 0, InProgress = 1, Success = 2, Failed = 3 };
enum class QuestObjectiveAggregationFunction { All = 0, Any = 1 };

const char* ToString(QuestState state);

} // namespace Korrin::RPG::Quests
