/*
 * Checks two small pieces: a random integer range with both ends included, drawn from the
 * runtime's shared generator, and a component that switches objects and behaviours on when the
 * running platform is in its list.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/Core/EnableOnPlatform.h"
#include "framework/Core/MinMaxInt.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::RuntimePlatform;
using Korrin::Core::MinMaxInt;

class SmallTypesTest : public Testing::EngineFixture {};

TEST_F(SmallTypesTest, MinMaxIntDrawsInclusiveRangesRepeatablyFromTheSharedGenerator)
{
    EXPECT_EQ((MinMaxInt{3, 3}.GetRandomInRange()), 3);
    std::set<int> seen;
    // With even draws, the chance that 200 of them miss one of three values is about 3 *
    // (2/3)^200, so a failure points to the range and not to luck.
    for (int i = 0; i < 200; ++i) seen.insert(MinMaxInt{0, 2}.GetRandomInRange());
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));

    auto draws = [this] {
        // Seeding again at the start of each run is what makes the two sequences equal.
        Runtime().SharedRandom().InitState(1234);
        std::vector<int> values;
        for (int i = 0; i < 5; ++i) values.push_back(MinMaxInt{1, 10}.GetRandomInRange());
        return values;
    };
    EXPECT_EQ(draws(), draws());
}

TEST_F(SmallTypesTest, EnableOnPlatformSwitchesOnOnlyOnAListedPlatform)
{
    struct Case {
        std::vector<RuntimePlatform> platforms;
        bool expected;
    };
    // The cases are an empty list, a list without the running platform, and one that names it
    // twice, which must work like naming it once.
    for (const auto& c : {Case{{}, false}, Case{{RuntimePlatform::Android}, false},
                          Case{{RuntimePlatform::Android, RuntimePlatform::LinuxPlayer, RuntimePlatform::LinuxPlayer}, true}}) {
        Engine::GameObject* target = nullptr;
        Engine::Component* behaviour = nullptr;
        LoadScene("Platform", [&](Engine::SceneInstance&) {
            target = Engine::GameObject::Create("Target");
            // Both start switched off, so the component has to do the switching in the last case
            // and leave them alone in the others.
            target->SetActive(false);
            behaviour = Engine::GameObject::Create("Behaviour")->AddComponent<Korrin::Core::EnableOnPlatform>();
            behaviour->SetEnabled(false);
            auto* enabler = Engine::GameObject::Create("Enabler")->AddComponent<Korrin::Core::EnableOnPlatform>();
            enabler->_platforms = c.platforms;
            enabler->_targets = {target};
            enabler->_behaviours = {behaviour};
        });
        EXPECT_EQ(target->ActiveSelf(), c.expected);
        EXPECT_EQ(behaviour->Enabled(), c.expected);
    }
}

} // namespace
