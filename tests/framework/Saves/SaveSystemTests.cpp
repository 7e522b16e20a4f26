/*
 * Tests that the save system passes saves and waits on to registered objects and reports their
 * failures. CountingSaveable records the calls and returns a preset answer. A SaveSystem component
 * has to exist before Register is called, or the registration has no effect.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/Saves/SaveSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using Korrin::Saves::SaveSystem;

struct CountingSaveable : Korrin::Saves::ISaveable {
    // One entry per Save call, holding its cloud flag, so both number and kind can be checked.
    std::vector<bool> calls;
    int waits = 0;
    bool answer = true;
    bool WaitForWrites() override
    {
        ++waits;
        return answer;
    }
    bool Save(bool invokeCloudSave) override
    {
        calls.push_back(invokeCloudSave);
        return answer;
    }
};

class SaveSystemTest : public Testing::EngineFixture {};

TEST_F(SaveSystemTest, WithoutASaveSystemObjectNothingIsRegisteredOrSaved)
{
    CountingSaveable saveable;
    SaveSystem::Register(&saveable);
    // Having nothing to save counts as success.
    EXPECT_TRUE(SaveSystem::Save(false));
    EXPECT_TRUE(saveable.calls.empty());
}

TEST_F(SaveSystemTest, EveryRegistrationSavesAndDisabledSavesNothing)
{
    Engine::GameObject::Create("SaveSystem")->AddComponent<SaveSystem>();
    CountingSaveable saveable;
    SaveSystem::Register(&saveable);
    // Duplicates are kept, so one save reaches the object twice.
    SaveSystem::Register(&saveable);
    EXPECT_TRUE(SaveSystem::Save(false));
    EXPECT_EQ(saveable.calls, (std::vector<bool>{false, false}));

    SaveSystem::SetDisabled(true);
    SaveSystem::Save(true);
    // Disabling also covers the save on losing focus, so the count stays at 2.
    Runtime().SendApplicationFocus(false);
    EXPECT_EQ(saveable.calls.size(), 2u);
    SaveSystem::SetDisabled(false);

    // Removes one of the two registrations; each save below adds a single entry.
    SaveSystem::Unregister(&saveable);
    saveable.answer = false;
    EXPECT_FALSE(SaveSystem::Save(false)); // a failed write is reported, never as saved
    Runtime().SendApplicationFocus(false);  // losing focus saves with a forced upload
    EXPECT_EQ(saveable.calls, (std::vector<bool>{false, false, false, true}));
}

TEST_F(SaveSystemTest, PausingQuittingAndLosingFocusWaitForTheWrites)
{
    Engine::GameObject::Create("SaveSystem")->AddComponent<SaveSystem>();
    CountingSaveable saveable;
    SaveSystem::Register(&saveable);
    EXPECT_TRUE(SaveSystem::WaitForWrites());
    EXPECT_EQ(saveable.waits, 1);
    saveable.answer = false;
    EXPECT_FALSE(SaveSystem::WaitForWrites()); // a write that never landed is told

    Runtime().SendApplicationPause(false); // resuming has nothing to wait for
    EXPECT_EQ(saveable.waits, 2);
    Runtime().SendApplicationPause(true);
    EXPECT_EQ(saveable.waits, 3);
    Runtime().SendApplicationFocus(false);
    // The pause only waited; this one entry comes from losing focus, which both saves and waits.
    EXPECT_EQ(saveable.calls, (std::vector<bool>{true}));
    EXPECT_EQ(saveable.waits, 4);
    Runtime().SendApplicationQuit();
    EXPECT_EQ(saveable.waits, 5);
}

} // namespace
