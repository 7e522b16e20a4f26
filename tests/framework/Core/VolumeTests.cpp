/*
 * Checks trigger volumes that count actors, range queries over registered pawns, and components
 * that copy another object's transform. Pawns are built with a body whose colliders sit on child
 * objects, and are initialized so that the scene's actor locator can find them. A volume sees
 * overlaps when a fixed step runs, so the volume tests place colliders, step, and then read a
 * journal of enter and exit events. Switching off a body or a volume is the exception, as it takes
 * effect at once without a step.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "framework/Core/Actor.h"
#include "framework/Core/ActorLocator.h"
#include "framework/Core/FollowTransformOnLateUpdate.h"
#include "framework/Core/FollowTransformOnUpdate.h"
#include "framework/Core/Pawn.h"
#include "framework/Core/PhysicalBody.h"
#include "framework/Core/Scene.h"
#include "framework/Core/TransformComponent.h"
#include "framework/Core/TriggerActorVolume.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Collider;
using Engine::GameObject;
using Engine::Vector3;
using Korrin::Core::Actor;
using Korrin::Core::Pawn;

class VolumeTest : public Testing::EngineFixture {
protected:
    // Advances by one fixed interval, so the positions set just before are evaluated for overlaps.
    void FixedStep() { Driver().StepSeconds(Runtime().Clocks().fixedDeltaTime); }

    static Collider* AddSphere(GameObject* object, float radius, bool trigger = false)
    {
        auto* collider = object->AddComponent<Collider>();
        collider->Radius = radius;
        collider->IsTrigger = trigger;
        return collider;
    }
    // A pawn at the position with colliders on child objects, its body registered for queries.
    template <class T = Pawn>
    static T* MakePawn(const std::string& name, Vector3 position, int colliders = 1, const std::string& tag = "")
    {
        auto* object = GameObject::Create(name);
        object->Transform().SetPosition(position);
        auto* pawn = object->AddComponent<T>();
        auto* body = object->AddComponent<Korrin::Core::PhysicalBody>();
        // Each collider gets its own child object, so a test can move one without the others. The
        // tag is put on these children and not on the pawn's object, so the tag filters are tested
        // against the collider's object.
        for (int i = 0; i < colliders; ++i) {
            auto* child = GameObject::Create("Collider" + std::to_string(i), object);
            child->Tag = tag;
            body->_colliders.emplace_back(AddSphere(child, 0.25f));
        }
        auto* transform = object->AddComponent<Korrin::Core::TransformComponent>();
        pawn->_actorComponents.emplace_back(transform);
        pawn->_physicalBody = body;
        pawn->RegisterPhysicalBodyToActorLocator = true;
        // Components, body and the registration flag must be in place before this call, which is
        // what makes the pawn known to the actor locator.
        pawn->Initialize();
        return pawn;
    }
    // Builds a trigger sphere of radius 2 at the origin. The handlers keep the raw journal
    // pointer, so the journal must live as long as the volume can raise events.
    Korrin::Core::TriggerActorVolume* MakeVolume(std::vector<std::string>* journal)
    {
        auto* object = GameObject::Create("Volume");
        auto* volume = object->AddComponent<Korrin::Core::TriggerActorVolume>();
        volume->_colliders.emplace_back(AddSphere(object, 2.0f, true));
        volume->OnEnterAction.Subscribe([journal](Actor* a) { journal->push_back("enter:" + a->Name()); });
        volume->OnExitAction.Subscribe([journal](Actor* a) { journal->push_back("exit:" + a->Name()); });
        return volume;
    }
};

TEST_F(VolumeTest, AnActorWithTwoCollidersEntersOnceAndLeavesWithTheLast)
{
    std::vector<std::string> journal;
    auto* volume = MakeVolume(&journal);
    // The pawn itself stays at x = 10, outside the volume; its two colliders are moved on their
    // own.
    Pawn* pawn = MakePawn("Car", {10, 0, 0}, 2);
    auto* front = pawn->GetGameObject()->Child(0);
    auto* back = pawn->GetGameObject()->Child(1);
    front->Transform().SetPosition({0, 0, 0});
    back->Transform().SetPosition({1, 0, 0});
    // Both colliders are now inside the radius of 2. The actor is reported once, while the volume
    // counts 2 for it.
    FixedStep();
    EXPECT_EQ(journal, std::vector<std::string>{"enter:Car"});
    EXPECT_EQ(volume->CountOf(pawn), 2);

    // One collider leaves and the count falls to 1, so no exit is reported yet.
    front->Transform().SetPosition({10, 0, 0});
    FixedStep();
    EXPECT_EQ(journal.size(), 1u);
    back->Transform().SetPosition({10, 0, 0});
    FixedStep();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter:Car", "exit:Car"}));
    EXPECT_FALSE(volume->AnyActor());
}

TEST_F(VolumeTest, CollidersWithoutAnActorOrWithAnotherTagAreIgnored)
{
    std::vector<std::string> journal;
    auto* volume = MakeVolume(&journal);
    volume->ValidTags = std::vector<std::string>{"Player"};
    // This collider belongs to no actor, so there is nothing to report even though it lies inside
    // the volume.
    AddSphere(GameObject::Create("Rock"), 0.5f);
    MakePawn("Wrong", {0, 0, 0}, 1, "Enemy");
    MakePawn("Right", {0, 0, 0}, 1, "Player");
    FixedStep();
    EXPECT_EQ(journal, std::vector<std::string>{"enter:Right"});
}

TEST_F(VolumeTest, SwitchingTheBodyOffInsideLeavesAndDisablingTheVolumeForgetsSilently)
{
    std::vector<std::string> journal;
    auto* volume = MakeVolume(&journal);
    Pawn* pawn = MakePawn("Car", {0, 0, 0});
    FixedStep();
    // The exit comes from this call itself; no fixed step runs before the journal is read.
    pawn->DisablePhysicalVolume();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter:Car", "exit:Car"}));

    pawn->EnablePhysicalVolume();
    FixedStep();
    journal.clear();
    volume->SetEnabled(false);
    EXPECT_FALSE(volume->AnyActor());
    // No step runs between enabling the volume and switching the body off, so the volume has not
    // counted the collider again.
    volume->SetEnabled(true);
    pawn->DisablePhysicalVolume(); // no longer counted: nothing
    EXPECT_TRUE(journal.empty());

    // Entering again after the volume forgot it counts once per collider, not twice.
    pawn->EnablePhysicalVolume();
    FixedStep();
    // If an old count had survived, the collider would now stand at 2, and taking away 1 would
    // give no exit.
    pawn->DisablePhysicalVolume();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter:Car", "exit:Car"}));
}

TEST_F(VolumeTest, RangeQueryTakesEachPawnOnceCappedFilteredAndSorted)
{
    auto& locator = Korrin::Core::Scene::Instance()->ActorLocator();
    // Distances from the origin are 1 for Triple, 2 for Behind, 3 for Ahead, 50 for Far and 2 for
    // Tagged, so a range of 5 leaves out Far alone.
    Pawn* triple = MakePawn("Triple", {1, 0, 0}, 3);
    Pawn* behind = MakePawn("Behind", {-2, 0, 0});
    Pawn* ahead = MakePawn("Ahead", {3, 0, 0});
    MakePawn("Far", {50, 0, 0});
    Pawn* tagged = MakePawn("Tagged", {0, 2, 0}, 1, "Enemy");
    std::array<Pawn*, 8> results{};

    int all = locator.GetPawnsInRangeNonAlloc({0, 0, 0}, {1, 0, 0}, 5, results);
    EXPECT_EQ(all, 4); // Triple once, not three times
    // The span's length is the cap: four pawns qualify, two fit, and the returned count is 2.
    EXPECT_EQ(locator.GetPawnsInRangeNonAlloc({0, 0, 0}, {1, 0, 0}, 5, std::span(results).first(2)), 2);

    int front = locator.GetPawnsInRangeNonAlloc({0, 0, 0}, {1, 0, 0}, 5, results, -1, 0.0f, 0, true);
    ASSERT_EQ(front, 3); // behind is dropped; tagged is level (dot 0) and stays
    // Sorted by distance: 1, 2 and 3.
    EXPECT_EQ(std::vector<Pawn*>(results.begin(), results.begin() + 3), (std::vector<Pawn*>{triple, tagged, ahead}));

    std::vector<std::string> enemy{"Enemy"};
    // The first tag list names what to keep and the second what to leave out, so the same list
    // gives 1 pawn here and 4 - 1 = 3 in the call with the exclusion.
    EXPECT_EQ(locator.GetPawnsInRangeNonAlloc({0, 0, 0}, {1, 0, 0}, 5, results, -1, -1, 0, false, &enemy), 1);
    EXPECT_EQ(results[0], tagged);
    EXPECT_EQ(locator.GetPawnsInRangeNonAlloc({0, 0, 0}, {1, 0, 0}, 5, results, -1, -1, 0, false, nullptr, &enemy), 3);
    // minRange keeps only pawns whose position lies within it.
    EXPECT_EQ(locator.GetPawnsInRangeNonAlloc({0, 0, 0}, {1, 0, 0}, 5, results, -1, -1, 2.5f, true), 3);
    // Ahead, at distance 3, falls outside 2.5. Behind and Tagged tie at 2 and are expected in the
    // order they were created.
    EXPECT_EQ(std::vector<Pawn*>(results.begin(), results.begin() + 3), (std::vector<Pawn*>{triple, behind, tagged}));
    EXPECT_EQ(locator.GetByCollider(triple->PhysicalBody()->Colliders()[2].Get()), triple);

    // Deinitializing takes the body's colliders out of the lookup, though the pawn and its body
    // still exist and can be read.
    triple->Deinitialize();
    EXPECT_EQ(locator.GetByCollider(triple->PhysicalBody()->Colliders()[0].Get()), nullptr);
    EXPECT_EQ(locator.GetPawnsInRangeNonAlloc({100, 100, 100}, {1, 0, 0}, 1, results), 0);
}

TEST_F(VolumeTest, FollowTransformsCopyTheFollowedObjectOrStayWithoutOne)
{
    auto* target = GameObject::Create("Target");
    auto* onUpdate = GameObject::Create("OnUpdate")->AddComponent<Korrin::Core::FollowTransformOnUpdate>();
    auto* onLate = GameObject::Create("OnLate")->AddComponent<Korrin::Core::FollowTransformOnLateUpdate>();
    auto* alone = GameObject::Create("Alone")->AddComponent<Korrin::Core::FollowTransformOnUpdate>();
    onUpdate->FollowedTransform = target;
    // With rotation switched off this follower takes over the position alone and keeps its
    // identity rotation.
    onUpdate->SetRotation(false);
    onLate->FollowedTransform = target;
    alone->Transform().SetPosition({7, 7, 7});
    target->Transform().SetPosition({1, 2, 3});
    target->Transform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    // A single frame serves both followers, the one on update and the one on late update.
    Step();
    EXPECT_EQ(onUpdate->Transform().Position(), Vector3(1, 2, 3));
    EXPECT_TRUE(onUpdate->Transform().Rotation() == Engine::Quaternion::Identity());
    EXPECT_EQ(onLate->Transform().Position(), Vector3(1, 2, 3));
    EXPECT_TRUE(onLate->Transform().Rotation() == Engine::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(alone->Transform().Position(), Vector3(7, 7, 7));
}

} // namespace
