/*
 * Tests sphere overlap queries and the enter and exit notifications of trigger colliders.
 * MakeSphere builds the objects, and TriggerJournal notes what its own object is told. The trigger
 * test moves or switches a collider, calls FixedStep so the physics can notice, and then reads the
 * journals, so the order of those calls decides which notes appear.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Collider.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/PhysicsWorld.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Collider;
using Engine::GameObject;

// Notes the trigger notifications its object receives.
class TriggerJournal : public Engine::Component {
public:
    std::vector<std::string> notes;

protected:
    void OnTriggerEnter(Collider* other) override { notes.push_back("enter:" + other->GetGameObject()->Name()); }
    void OnTriggerExit(Collider* other) override { notes.push_back("exit:" + other->GetGameObject()->Name()); }
};

Collider* MakeSphere(const std::string& name, Engine::Vector3 position, float radius, bool trigger = false, int layer = 0)
{
    auto* object = GameObject::Create(name);
    object->Layer = layer;
    object->Transform().SetPosition(position);
    auto* collider = object->AddComponent<Collider>();
    collider->Radius = radius;
    collider->IsTrigger = trigger;
    return collider;
}

class PhysicsTest : public Testing::EngineFixture {
protected:
    // Takes the step length from the runtime, so the tests don't rely on a particular value.
    void FixedStep() { Driver().StepSeconds(Runtime().Clocks().fixedDeltaTime); }
};

TEST_F(PhysicsTest, OverlapSphereHonoursShapesLayersAndTheResultLength)
{
    MakeSphere("Near", {1, 0, 0}, 0.5f);
    MakeSphere("OtherLayer", {0, 0, 0}, 0.5f, false, 4);
    MakeSphere("Far", {5, 0, 0}, 0.5f);
    auto* box = GameObject::Create("Box");
    box->Transform().SetPosition({0, 2, 0});
    auto* boxCollider = box->AddComponent<Collider>();
    boxCollider->Shape = Collider::ShapeType::Box;
    boxCollider->Size = {2, 2, 2}; // reaches down to y = 1

    std::array<Collider*, 8> hits{};
    auto& world = Engine::PhysicsWorld::Current();
    // The mask holds layer 0 alone, which leaves out OtherLayer on layer 4. Box merely touches the
    // query sphere at y = 1, and touching counts as overlap.
    EXPECT_EQ(world.OverlapSphereNonAlloc({0, 0, 0}, 1.0f, hits, 1 << 0), 2); // Near and Box
    EXPECT_EQ(world.OverlapSphereNonAlloc({0, 0, 0}, 1.0f, hits), 3);
    // Three colliders overlap, but with room for one the count is 1.
    EXPECT_EQ(world.OverlapSphereNonAlloc({0, 0, 0}, 1.0f, std::span(hits).first(1)), 1);
    // A disabled collider drops out of queries at once, without a step in between, leaving Near.
    boxCollider->SetEnabled(false);
    EXPECT_EQ(world.OverlapSphereNonAlloc({0, 0, 0}, 1.0f, hits, 1 << 0), 1);
}

TEST_F(PhysicsTest, TriggerPairsEnterOnceExitWhenPartedAndSwitchingOffRaisesNoExit)
{
    auto* trigger = MakeSphere("Trigger", {0, 0, 0}, 1.0f, true);
    auto* journal = trigger->GetGameObject()->AddComponent<TriggerJournal>();
    auto* mover = MakeSphere("Mover", {5, 0, 0}, 0.5f);
    auto* moverJournal = mover->GetGameObject()->AddComponent<TriggerJournal>();
    MakeSphere("Solid", {0.5f, 0, 0}, 0.1f); // no trigger between two solids: only with Trigger

    // Solid lies inside Trigger from the start, so this step gets its enter note out of the way
    // before the journal is cleared.
    FixedStep();
    journal->notes.clear();
    mover->Transform().SetPosition({1, 0, 0});
    FixedStep();
    // Nothing has moved since the last step, so the pair must not enter again.
    FixedStep();
    mover->Transform().SetPosition({5, 0, 0});
    FixedStep();
    EXPECT_EQ(journal->notes, (std::vector<std::string>{"enter:Mover", "exit:Mover"}));
    // Both objects are told although only one is a trigger. Mover began out of reach, so its
    // journal needed no clearing.
    EXPECT_EQ(moverJournal->notes, (std::vector<std::string>{"enter:Trigger", "exit:Trigger"}));

    journal->notes.clear();
    mover->Transform().SetPosition({1, 0, 0});
    FixedStep();
    // Switched off while still overlapping: the pair is dropped without an exit, and switching it
    // on again counts as a new enter, hence two enters in a row.
    mover->SetEnabled(false);
    FixedStep();
    mover->SetEnabled(true);
    FixedStep();
    EXPECT_EQ(journal->notes, (std::vector<std::string>{"enter:Mover", "enter:Mover"}));
}

} // namespace
