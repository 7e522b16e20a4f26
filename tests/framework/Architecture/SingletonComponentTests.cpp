/*
 * Exercises a singleton component through the test type Jukebox, whose current instance is reached
 * by static calls. Instance() answers the adopted component, creates one when none has existed
 * yet, or answers null after the adopted one is destroyed or the application has quit. Waking
 * adopts a component only while no other is adopted. The cases rely on the fixture to keep an
 * instance adopted in one test out of the next.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/Architecture/SingletonComponent.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::GameObject;

class Jukebox : public Korrin::Architecture::SingletonComponent<Jukebox> {
    Component* CloneTo(GameObject& clone) const override { return clone.AddComponent<Jukebox>(); }
};

class SingletonComponentTest : public Testing::EngineFixture {};

TEST_F(SingletonComponentTest, InstanceWithNoObjectCreatesOneNamedAfterTheType)
{
    // Has to come before Instance(), which creates on demand and would make this check fail.
    EXPECT_FALSE(Jukebox::IsCreated());
    Jukebox* instance = Jukebox::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetGameObject()->Name(), "Jukebox");
    EXPECT_TRUE(Jukebox::IsCreated());
    EXPECT_EQ(Jukebox::Instance(), instance);
}

TEST_F(SingletonComponentTest, TheFirstObjectToWakeIsAdoptedAndADuplicateIsLeftAlone)
{
    auto* first = GameObject::Create("First")->AddComponent<Jukebox>();
    auto* duplicate = GameObject::Create("Duplicate")->AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), first);

    // Destroying the never-adopted duplicate must not forget the adopted one.
    Engine::Object::Destroy(duplicate->GetGameObject());
    EXPECT_TRUE(Jukebox::IsCreated());
    EXPECT_EQ(Jukebox::Instance(), first);
}

TEST_F(SingletonComponentTest, AfterTheAdoptedOneIsDestroyedNothingUntilTheNextWakes)
{
    auto* first = Jukebox::Instance();
    Engine::Object::Destroy(first->GetGameObject());
    EXPECT_FALSE(Jukebox::IsCreated());
    // Unlike a fresh runtime, one whose adopted instance was destroyed gets no replacement on
    // demand.
    EXPECT_EQ(Jukebox::Instance(), nullptr);

    auto* next = GameObject::Create("Next")->AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), next);
}

TEST_F(SingletonComponentTest, AfterQuitNothingIsSearchedOrCreated)
{
    GameObject::Create("Waiting")->AddComponent<Jukebox>();
    Runtime().SendApplicationQuit();
    // Still adopted, so still answered; but once it goes, nothing replaces it.
    ASSERT_NE(Jukebox::Instance(), nullptr);
    Engine::Object::Destroy(Jukebox::Instance()->GetGameObject());
    EXPECT_EQ(Jukebox::Instance(), nullptr);
    // Shows that the Instance() call above did not quietly create an object after the quit.
    EXPECT_EQ(Runtime().FindObjectOfType<Jukebox>(), nullptr);
}

TEST_F(SingletonComponentTest, EachRuntimeStartsWithoutAnInstance)
{
    // The previous tests adopted instances in their own runtimes.
    EXPECT_FALSE(Jukebox::IsCreated());
}

} // namespace
