/*
 * Checks a service that steps through a list of speeds below a maximum, which named modifiers can
 * raise for a limited time. Most tests build the service directly through a helper, with optional
 * clock, saved data and stack limits. Expiry runs through a manual clock: the service hands it a
 * callback for the moment of expiry, and the test advances time to run it. The last test covers
 * the start-up task that registers the service in the locator.
 */
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/ITimeService.h"
#include "framework/GameSpeed/GameSpeedService.h"
#include "framework/GameSpeed/InitializeGameSpeedService.h"
#include "tests/support/EngineFixture.h"

using namespace Korrin::GameSpeed;
using Engine::DateTime;
using Engine::TimeSpan;

namespace {

// A clock the test moves; due callbacks run when it says so.
class ManualClock : public Korrin::Core::ITimeService {
public:
    Engine::Event<>& OnDayReseted() override { return _dayReset; }
    DateTime GetDayResetTime() const override { return {}; }
    DateTime GetCurrentTime() const override { return now; }
    // Stores whatever it is given, including past moments and duplicates, so the service under
    // test can't lean on the clock to filter them.
    void InvokeAt(DateTime moment, Callback callback) override { pending.emplace_back(moment, std::move(callback)); }
    void Advance(TimeSpan span)
    {
        // Time moves first, so callbacks that read the clock see the new moment.
        now = now + span;
        // The list is taken out before the callbacks run, because a callback may call InvokeAt,
        // and growing the vector while it is being walked would invalidate the loop.
        auto due = std::move(pending);
        pending.clear();
        for (auto& [moment, callback] : due) {
            // A moment equal to now counts as due; later ones go back on the list.
            if (moment <= now)
                callback();
            else
                pending.emplace_back(moment, std::move(callback));
        }
    }
    DateTime now = DateTime::FromUnixTimeSeconds(1'700'000'000);
    std::vector<std::pair<DateTime, Callback>> pending;

private:
    Engine::Event<> _dayReset;
};

std::shared_ptr<GameSpeedService> Make(std::int32_t index, float max, std::shared_ptr<ManualClock> clock = nullptr,
                                       std::shared_ptr<const GameSpeedServiceSaveData> saved = nullptr,
                                       std::shared_ptr<const ModifierStackLimit> limits = nullptr)
{
    // The speeds are 1, 2 and 3, so index i stands for speed i + 1. The constructor takes the
    // limits before the saved data, the reverse of this helper's own order.
    return std::make_shared<GameSpeedService>(std::vector<float>{1, 2, 3}, index, 1.0f, max, limits, saved, clock);
}

} // namespace

TEST(GameSpeedService, StartIndexAboveTheMaximumFallsToIt)
{
    auto service = Make(2, 2);
    // Index 2 would be speed 3, above the maximum of 2, so the service starts at index 1 with
    // speed 2.
    EXPECT_EQ(service->SpeedIndex(), 1);
    EXPECT_FLOAT_EQ(service->CurrentSpeed(), 2);
    EXPECT_FALSE(service->CanIncreaseSpeed());
    EXPECT_TRUE(service->CanDecreaseSpeed());

    auto low = Make(0, 2);
    EXPECT_TRUE(low->CanIncreaseSpeed());
    std::vector<float> changes;
    low->OnSpeedChanged().Subscribe([&](float s) { changes.push_back(s); });
    low->IncreaseSpeed();
    EXPECT_FALSE(low->CanIncreaseSpeed());
    EXPECT_EQ(changes, (std::vector<float>{2}));

    auto saved = std::make_shared<GameSpeedServiceSaveData>();
    saved->SpeedIndex = 0;
    // A saved index of 0 doesn't replace the start index of 1.
    EXPECT_EQ(Make(1, 3, nullptr, saved)->SpeedIndex(), 1);
}

TEST(GameSpeedService, StackLimitAndExpiryGovernModifiers)
{
    auto clock = std::make_shared<ManualClock>();
    auto limits = std::make_shared<ModifierStackLimit>();
    (*limits)["boost"] = 1;
    auto service = Make(0, 1, clock, nullptr, limits);
    int limitEvents = 0;
    service->OnSpeedLimitsChanged.Subscribe([&] { ++limitEvents; });

    // Raises the maximum from 1 to 2 and is the first of the two limit changes counted below.
    service->IncreaseMaxSpeed("boost", 1, clock->now + TimeSpan(0, 0, 5, 0));
    service->IncreaseMaxSpeed("boost", 1, clock->now + TimeSpan(0, 0, 10, 0)); // over the limit
    EXPECT_EQ(service->GetSpeedModifierCount("boost"), 1);
    EXPECT_FLOAT_EQ(service->MaxSpeed(), 2);
    service->IncreaseSpeed();
    EXPECT_FLOAT_EQ(service->CurrentSpeed(), 2);

    service->IncreaseMaxSpeed("past", 5, clock->now - TimeSpan(0, 0, 0, 1)); // already expired
    EXPECT_FALSE(service->HasMaxSpeedModifier("past"));
    // Neither the modifier over the stack limit nor the expired one raised an event.
    EXPECT_EQ(limitEvents, 1);

    // This passes the first expiry of 5 but not the refused one of 10. Had the second modifier
    // been stored, the maximum would still be 2.
    clock->Advance(TimeSpan(0, 0, 6, 0));
    EXPECT_FALSE(service->HasMaxSpeedModifier("boost"));
    EXPECT_FLOAT_EQ(service->MaxSpeed(), 1);
    EXPECT_FLOAT_EQ(service->CurrentSpeed(), 1); // fell back within the new maximum
    EXPECT_EQ(limitEvents, 2);
    // The expired modifier no longer takes up the single slot, so a new one fits. Without an
    // expiry it needs no callback from the clock.
    service->IncreaseMaxSpeed("boost", 1, std::nullopt);
    EXPECT_EQ(service->GetSpeedModifierCount("boost"), 1);
    EXPECT_EQ(service->GetSaveData().SpeedModifiers.size(), 1u);
}

TEST(GameSpeedService, MaximumIsRecomputedWithoutDrift)
{
    auto clock = std::make_shared<ManualClock>();
    auto service = Make(0, 1, clock);
    const float values[] = {0.1f, 0.2f, 0.3f, 0.7f, 1.3f}; // added and taken off one by one, 1.00000024 in floats
    // The expiries differ by i, so the modifiers are separate entries with their own moments, all
    // passed by the single advance below.
    for (int i = 0; i < 5; ++i) service->IncreaseMaxSpeed("step", values[i], clock->now + TimeSpan(0, 0, 1, i));
    clock->Advance(TimeSpan(0, 0, 2, 0));
    // The comparison is exact on purpose: 1.00000024 is two float steps above 1, and
    // EXPECT_FLOAT_EQ would accept it.
    EXPECT_EQ(service->MaxSpeed(), 1.0f);
}

TEST(GameSpeedService, ExpiryWithoutAClockIsRefusedWithAnError)
{
    // The capture is set up before the call, so that it receives the error logged there.
    Engine::LogCapture logs;
    auto service = Make(0, 1);
    service->IncreaseMaxSpeed("boost", 1, DateTime::FromUnixTimeSeconds(2'000'000'000));
    EXPECT_FALSE(service->HasMaxSpeedModifier("boost"));
    EXPECT_FLOAT_EQ(service->MaxSpeed(), 1);
    EXPECT_EQ(logs.Count(Engine::LogLevel::Error), 1u);
}

namespace {
class GameSpeedStartUp : public Testing::EngineFixture {};
} // namespace

TEST_F(GameSpeedStartUp, RegistersOnceFromTheTaskFields)
{
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    auto* task = Engine::GameObject::Create("InitializeGameSpeedService")->AddComponent<InitializeGameSpeedService>();
    task->_speedValues = {1, 1.5f, 2};
    task->_initialSpeedIndex = 1;
    task->_maxSpeed = 2;
    // The task reads its fields when activated: index 1 of the list gives the speed of 1.5 checked
    // below.
    task->Activate();
    auto service = locator.Get<IGameSpeedService>(Korrin::Architecture::ServiceLocatorScope::Application);
    ASSERT_TRUE(service);
    EXPECT_FLOAT_EQ(service->CurrentSpeed(), 1.5f);
    task->Activate();
    EXPECT_EQ(locator.Get<IGameSpeedService>(Korrin::Architecture::ServiceLocatorScope::Application), service);
}
