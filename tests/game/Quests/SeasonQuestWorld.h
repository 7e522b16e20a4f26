/*
 * Builds the world that the season quest tests share: a small quest database, a clock moved by
 * hand, a reward table and a save target that counts its calls. Tests change these parts first and
 * then call Daily, which builds a service from whatever they hold at that moment. Race and Shift
 * raise the same static events the game uses, so they reach every active condition, not one chosen
 * service. Slot, Condition and Current then read the result back by quest id.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Delegate.h"
#include "framework/Core/ITimeService.h"
#include "framework/RPG/Quests/QuestObjectiveAggregatedConditionsHandler.h"
#include "framework/Saves/ISaveable.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Quests/CountingQuestConditionHandler.h"
#include "game/Quests/DailySeasonQuestsService.h"
#include "game/Quests/SeasonQuestsContent.h"
#include "game/Races/GameplayScreenPresenterEvents.h"
#include "game/Simulation/ShiftModel.h"
#include "tests/game/Services/EconomyWorld.h"

namespace Testing {

// A clock whose next daily reset is set by hand, so a test can hold it at a reset instant
// that the clock has or has not moved past yet; it keeps the moments asked for.
class ManualClock final : public Korrin::Core::ITimeService {
public:
    Engine::DateTime now{2024, 5, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc};
    Engine::DateTime nextReset{2024, 5, 2, 0, 0, 0, 0, Engine::DateTimeKind::Utc};
    // In the order they were asked for. Nothing is removed, so a test can look at the first
    // request and the latest one.
    std::vector<std::pair<Engine::DateTime, Callback>> moments;

    Engine::Event<>& OnDayReseted() override { return _reset; }
    Engine::DateTime GetDayResetTime() const override { return nextReset; }
    Engine::DateTime GetCurrentTime() const override { return now; }
    // Stores the request and never runs it. A test that wants the moment to come has to call the
    // stored callback itself.
    void InvokeAt(Engine::DateTime moment, Callback callback) override { moments.emplace_back(moment, std::move(callback)); }
    // Tells the listeners about a reset without moving either time, so a test sets both before
    // calling this.
    void RaiseReset() { _reset.Raise(); }
    // Sets the clock on a day at noon, the next reset at the following midnight.
    void Day(int year, int month, int day)
    {
        now = Engine::DateTime(year, month, day, 12, 0, 0, 0, Engine::DateTimeKind::Utc);
        // Day(2024, 5, 2) gives 2 May 12:00 and a next reset of 3 May 00:00. No reset is raised,
        // so a running service does not notice the move.
        nextReset = now.Date().AddDays(1);
    }

private:
    Engine::Event<> _reset;
};

// Counts the requests to save and reports success without writing anything.
class CountingSaveable final : public Korrin::Saves::ISaveable {
public:
    bool Save(bool) override
    {
        ++saves;
        return true;
    }
    int saves = 0;
};

// Eight quests over the five condition kinds (ids 1-8), the account with its wallet, a
// counted save and a clock on 2024-05-01 at noon.
class SeasonQuestWorld : public EconomyWorld {
protected:
    SeasonQuestWorld()
    {
        // The kinds must be known before the database below is loaded, as its JSON refers to them
        // by name.
        DragRacing::Quests::SeasonQuestsContent::RegisterConditionKinds();
        Engine::GameObject::Create("SaveSystem")->AddComponent<Korrin::Saves::SaveSystem>();
        // Hands over the address of a member, which the destructor has to take back.
        Korrin::Saves::SaveSystem::Register(&saveable);
        database = Quests({{1, R"({"Kind": "WinRace", "Required": 2})"},
                           {2, R"({"Kind": "WinRace", "Required": 1, "RaceType": 3})"},
                           {3, R"({"Kind": "PerfectLaunch", "Required": 2})"},
                           {4, R"({"Kind": "PerfectShift", "Required": 2})"},
                           {5, R"({"Kind": "ClaimSponsorPayout", "Required": 1})"},
                           {6, R"({"Kind": "AllDailySeasonQuestsCompleted"})"},
                           {7, R"({"Kind": "WinRace", "Required": 1, "RaceType": 1})"},
                           {8, R"({"Kind": "PerfectShift", "Required": 5})"}});
        rewards = std::make_shared<DragRacing::Quests::SeasonQuestRewardsData>();
        // One empty definition for each of the five slots a full daily draw fills.
        for (int i = 0; i < 5; ++i) rewards->Slots.push_back({});
    }
    // Runs while the members still exist, so the save system keeps no pointer to the destroyed
    // counter.
    ~SeasonQuestWorld() override { Korrin::Saves::SaveSystem::UnregisterAll(); }

    // A quest database from (id, one condition) pairs, its lookups ready.
    static std::shared_ptr<Korrin::RPG::Quests::QuestsGameDatabase> Quests(const std::vector<std::pair<int, std::string>>& quests)
    {
        // Starts as an explicit array, so an empty list of quests still gives an array and loads
        // as a database without quests.
        nlohmann::json json = {{"Quests", nlohmann::json::array()}};
        for (const auto& [id, condition] : quests)
            json["Quests"].push_back({{"ID", id}, {"Name", "Quest " + std::to_string(id)},
                                      {"Objectives", {{{"Conditions", {nlohmann::json::parse(condition)}}}}}});
        auto database = DragRacing::Quests::SeasonQuestsContent::LoadQuests(json, "test");
        database->InitializeCache(); // as the start-up's database step does
        return database;
    }
    // Reads the fixture's members on each call, so a replaced database or a moved clock takes
    // effect in the next service. Without a save the day starts fresh. Item 6 is the booster that
    // the refill tests look for.
    std::unique_ptr<DragRacing::Quests::DailySeasonQuestsService> Daily(const DragRacing::Quests::DailySeasonQuestsServiceSaveData* save = nullptr)
    {
        return std::make_unique<DragRacing::Quests::DailySeasonQuestsService>(database, items->GetItemByEntityID(6), gems, consumable, actor, clock,
                                                                              rewards, save);
    }
    // Keeps the slot order, so a comparison checks the order of the draw as well as its content.
    static std::vector<int> Ids(const DragRacing::Quests::PeriodicQuestService& service)
    {
        std::vector<int> ids;
        for (const auto& slot : service.Slots()) ids.push_back(slot->Quest()->QuestEntity()->ID());
        return ids;
    }
    // The first condition of the quest's only objective.
    static DragRacing::Quests::CountingQuestConditionHandler* Condition(const Korrin::RPG::Quests::Quest& quest)
    {
        // Throws if the quest has no objective or no condition, and gives null if either is of
        // another type.
        auto* objective = dynamic_cast<Korrin::RPG::Quests::QuestObjectiveAggregatedConditionsHandler*>(quest.ObjectiveHandlers().at(0).get());
        return objective ? dynamic_cast<DragRacing::Quests::CountingQuestConditionHandler*>(objective->Conditions().at(0).get()) : nullptr;
    }
    // Null when the quest is not in the current draw. The pointer belongs to the service and is
    // lost when the service redraws or is destroyed.
    static DragRacing::Quests::SeasonQuestSlot* Slot(const DragRacing::Quests::PeriodicQuestService& service, int questId)
    {
        for (const auto& slot : service.Slots())
            if (slot->Quest()->QuestEntity()->ID() == questId) return slot.get();
        return nullptr;
    }
    static float Current(const DragRacing::Quests::PeriodicQuestService& service, int questId)
    {
        auto* slot = Slot(service, questId);
        // The -1 tells a quest that was not drawn from one that stands at 0.
        return slot ? Condition(*slot->Quest())->Current : -1;
    }

    static void Race(bool won, std::shared_ptr<DragRacing::Races::RaceCollectionData> collection = nullptr)
    {
        // Lives only until this call returns, so listeners may use the session during the event
        // but must not keep its address.
        DragRacing::Races::RaceSession session;
        session.RaceCollection = std::move(collection);
        DragRacing::UI::GameplayScreenPresenterEvents::OnRaceFinished().Raise(&session, won);
    }
    static std::shared_ptr<DragRacing::Races::RaceCollectionData> Section(DragRacing::Races::RaceSectionType section)
    {
        auto collection = std::make_shared<DragRacing::Races::RaceCollectionData>();
        collection->Section = section;
        return collection;
    }
    static void Shift(DragRacing::Simulation::ShiftResult result, int fromGear)
    {
        DragRacing::Simulation::ShiftEventData shift;
        shift.Result = result;
        // Gear 0 makes this a launch, any higher gear a shift.
        shift.FromGear = fromGear;
        DragRacing::Simulation::ShiftModel::OnPlayerShifted().Raise(shift);
    }

    CountingSaveable saveable;
    // Shared with the services, so changing it here moves the time they see.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<Korrin::RPG::Quests::QuestsGameDatabase> database;
    std::shared_ptr<DragRacing::Quests::SeasonQuestRewardsData> rewards;
};

} // namespace Testing
