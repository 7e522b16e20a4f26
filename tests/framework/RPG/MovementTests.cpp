/*
 * Checks how movement components turn commands into position, rotation and movement state, first
 * for the plain component and then for the navigation mesh and root motion variants. Make builds
 * an actor around the wanted component, wires its modules by hand and gives the speed attributes
 * their values. Most tests then issue a command and call UpdateMovement with a chosen time step,
 * so distances and angles can be worked out exactly; the follow test runs real frames instead. The
 * database with the immobilising tag is registered before an actor is built.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/NavMeshAgent.h"
#include "framework/Core/TransformComponent.h"
#include "framework/RPG/Movements/MovementComponent.h"
#include "framework/RPG/Movements/NavMeshMovementComponent.h"
#include "framework/RPG/Movements/RootMotionNavMeshMovementComponent.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/RPGAttributeSetEntity.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Korrin::RPG;
using namespace Korrin::RPG::Movements;

std::shared_ptr<RPGAttributeEntity> MakeAttribute(int id)
{
    auto attribute = std::make_shared<RPGAttributeEntity>();
    attribute->_id = id;
    attribute->Name = "Speed" + std::to_string(id);
    return attribute;
}

// An actor with sneak 1, walk 2, run 4 units/s and turning at 90 degrees/s.
class MovementTest : public Testing::EngineFixture {
protected:
    MovementTest()
    {
        _database->Tags = {_stunned};
        _database->InitializeCache();
        Korrin::Architecture::AppServiceLocator::Instance().Register<RPGGameDatabase>(_database, Korrin::Architecture::ServiceLocatorScope::Application);
    }
    ~MovementTest() override { Korrin::Architecture::AppServiceLocator::Instance().Clear(); }

    // Builds the same actor around whichever movement component is asked for. References between
    // the components are assigned directly, and all of them must be in place before the actor is
    // initialised.
    template <class M>
    M* Make()
    {
        auto* object = Engine::GameObject::Create("Walker");
        _actor = object->AddComponent<Korrin::Core::Actor>();
        auto* transform = object->AddComponent<Korrin::Core::TransformComponent>();
        _attributes = object->AddComponent<RPGAttributesComponent>();
        _tags = object->AddComponent<RPGTagsComponent>();
        // The set lists the four attributes before initialisation, because the attribute instances
        // looked up below are made from it.
        _set->Attributes = {{_sneak}, {_walk}, {_run}, {_turn}};
        _attributes->_attributeSet = _set;
        auto* movement = object->AddComponent<M>();
        movement->_transformModule = transform;
        movement->_attributesModule = _attributes;
        movement->_tagsModule = _tags;
        movement->_sneakingSpeed = _sneak;
        movement->_walkingSpeed = _walk;
        movement->_runningSpeed = _run;
        movement->_rotationSpeed = _turn;
        movement->_immobilizationTags = {_stunned};
        _actor->_actorComponents = {transform, _attributes, _tags, movement};
        // Each component also gets its way back to the actor, as the list above links only from
        // the actor to its components.
        for (Korrin::Core::BaseActorComponent* c : std::vector<Korrin::Core::BaseActorComponent*>{transform, _attributes, _tags, movement})
            c->_actor = _actor;
        _actor->Initialize();
        const float speeds[] = {1, 2, 4, 90};
        const std::shared_ptr<RPGAttributeEntity> attributes[] = {_sneak, _walk, _run, _turn};
        for (int i = 0; i < 4; ++i) {
            // Values can be set only after Initialize, when an instance exists for each attribute.
            // The base value alone is not enough: the recalculation carries it over into the value
            // that movement reads.
            _attributes->GetAttributeForEntity(attributes[i].get())->SetBaseValue(speeds[i]);
            _attributes->RecalculateAttribute(attributes[i]->ID());
        }
        return movement;
    }

    // The ids 1 to 4 are distinct because recalculation addresses an attribute by its id.
    std::shared_ptr<RPGAttributeEntity> _sneak = MakeAttribute(1), _walk = MakeAttribute(2), _run = MakeAttribute(3), _turn = MakeAttribute(4);
    std::shared_ptr<RPGAttributeSetEntity> _set = std::make_shared<RPGAttributeSetEntity>();
    std::shared_ptr<RPGTagEntity> _stunned = [] {
        auto tag = std::make_shared<RPGTagEntity>();
        tag->_id = 7;
        tag->Name = "Stunned";
        // Computed after the name is set, since the path is derived from the tag's data.
        tag->TagPath = tag->ComputePath();
        return tag;
    }();
    std::shared_ptr<RPGGameDatabase> _database = std::make_shared<RPGGameDatabase>();
    Korrin::Core::Actor* _actor = nullptr;
    RPGAttributesComponent* _attributes = nullptr;
    RPGTagsComponent* _tags = nullptr;
};

TEST_F(MovementTest, SpeedFollowsTheMovementTypeAndArrivalNeverOvershoots)
{
    auto* movement = Make<MovementComponent>();
    EXPECT_FALSE(movement->InMovement()); // true only until initialised
    struct Case {
        MovementType type;
        float expectedX; // after one 1 s step towards x = 3
    };
    // In one second the speeds 1 and 2 give x = 1 and x = 2. Running would cover 4 but the target
    // is 3 away, so it stops at 3. Without a movement type the actor stays at 0 and does not count
    // as moving.
    const Case cases[] = {{MovementType::None, 0}, {MovementType::Sneaking, 1}, {MovementType::Walking, 2}, {MovementType::Running, 3}};
    for (const auto& c : cases) {
        // Each case starts from the origin again, otherwise the distance covered by the one before
        // would add up.
        movement->TeleportTo({0, 0, 0});
        movement->SetMovementType(c.type);
        movement->MoveTo({3, 0, 0});
        movement->UpdateMovement(1);
        EXPECT_FLOAT_EQ(movement->CachedTransform().Position().x, c.expectedX) << int(c.type);
        EXPECT_EQ(movement->InMovement(), c.expectedX != 0) << int(c.type);
    }
    // Speed 0 still turns: the look-to point is off to the right.
    movement->SetMovementType(MovementType::None);
    movement->TeleportTo({0, 0, 0});
    movement->CachedTransform().SetRotation(Engine::Quaternion::Identity());
    movement->LookTo({10, 0, 0}, false);
    // 90 degrees per second for half a second is half of the quarter turn to the right, hence 45.
    movement->UpdateMovement(0.5f);
    EXPECT_NEAR(Engine::Quaternion::Angle(movement->CachedTransform().Rotation(), Engine::Quaternion::Identity()), 45.0f, 0.01f);
    // Ten seconds would allow 900 degrees, but only 45 are left, so the turn must end exactly at
    // the target direction.
    movement->UpdateMovement(10); // turns the rest and snaps
    EXPECT_NEAR(Engine::Quaternion::Angle(movement->CachedTransform().Rotation(), Engine::Quaternion::LookRotation({1, 0, 0})), 0.0f, 0.01f)
        << movement->CachedTransform().Forward().x;
}

TEST_F(MovementTest, ImmobilisingTagStopsMovingAndTurningAndTeleportIsNoMovement)
{
    auto* movement = Make<MovementComponent>();
    std::vector<bool> changes;
    movement->OnInMovementChanged.Subscribe([&](bool value) { changes.push_back(value); });
    _tags->AddTag(_stunned);
    movement->MoveTo({5, 0, 0});
    // The flag asks for an immediate turn, which the tag must suppress just like the gradual one.
    movement->LookTo({0, 0, -5}, true); // no snap while immobile
    movement->UpdateMovement(1);
    EXPECT_EQ(movement->CachedTransform().Position(), Engine::Vector3(0, 0, 0));
    EXPECT_TRUE(movement->CachedTransform().Rotation() == Engine::Quaternion::Identity());
    _tags->RemoveTag(_stunned);

    Engine::Vector3 teleported;
    movement->Teleported.Subscribe([&](Engine::Vector3 p) { teleported = p; });
    // The earlier command to x = 5 must not pull the actor back after the jump, and the distance
    // jumped must not count as movement in the next update.
    movement->TeleportTo({20, 0, 0});
    movement->UpdateMovement(1);
    EXPECT_EQ(teleported, Engine::Vector3(20, 0, 0));
    EXPECT_FALSE(movement->InMovement());
    EXPECT_TRUE(changes.empty()); // never changed

    // Seen from x = 20 this point lies straight along negative z. With the tag gone the flag turns
    // the actor at once, without an update.
    movement->LookTo({20, 0, -5}, true);
    EXPECT_TRUE(movement->CachedTransform().Rotation() == Engine::Quaternion::LookRotation({0, 0, -1}));
}

TEST_F(MovementTest, FollowCopiesTheTargetEachFrameAndWithoutAuthorityTheComponentSwitchesOff)
{
    auto* movement = Make<MovementComponent>();
    auto* target = Engine::GameObject::Create("Target");
    target->Transform().SetPosition({0, 0, 1});
    movement->Follow(&target->Transform(), true, true);
    // A full frame is needed here, as the target's position is copied by the component's own
    // update and not by Follow alone.
    Step();
    EXPECT_EQ(movement->MoveToPosition(), Engine::Vector3(0, 0, 1));
    target->Transform().SetPosition({0, 0, 2});
    Step();
    EXPECT_EQ(movement->MoveToPosition(), Engine::Vector3(0, 0, 2));
    // With both flags off, the same call ends the following and clears the move target as well as
    // the look target.
    movement->Follow(&target->Transform(), false, false);
    EXPECT_EQ(movement->FollowTarget(), nullptr);
    EXPECT_EQ(movement->LookTarget(), nullptr);

    // Taking authority away does nothing by itself; the component notices it in the next frame and
    // disables itself.
    _actor->HasNetworkingStateAuthority = false;
    Step();
    EXPECT_FALSE(movement->Enabled());
}

TEST_F(MovementTest, NavigationVariantsIgnoreCommandsOffTheMeshButStayAndTeleportStillRun)
{
    auto* nav = Make<NavMeshMovementComponent>();
    auto* agent = nav->GetGameObject()->AddComponent<Engine::NavMeshAgent>();
    nav->_navMeshAgent = agent;
    // The variant is found under the base type, so callers need not know which kind of movement an
    // actor has.
    EXPECT_EQ(_actor->GetComponentFromLocator<MovementComponent>(), nav);
    // The agent was attached after Make had initialised the actor, so the speeds are passed on by
    // hand: walking at 2 and turning at 90.
    nav->ActualizeCurrentSpeed();
    EXPECT_FLOAT_EQ(agent->Speed, 2.0f);
    EXPECT_FLOAT_EQ(agent->AngularSpeed, 90.0f);

    agent->SetOnNavMesh(false);
    nav->MoveTo({4, 0, 0});
    EXPECT_FALSE(agent->HasPath());
    // Off the mesh Stay still sets the move target to the actor's own position, here the origin.
    nav->Stay();
    EXPECT_EQ(nav->MoveToPosition(), Engine::Vector3(0, 0, 0));
    nav->TeleportTo({1, 0, 0});
    EXPECT_EQ(nav->CachedTransform().Position(), Engine::Vector3(1, 0, 0));
    EXPECT_TRUE(agent->Enabled()); // restored after the jump

    agent->SetOnNavMesh(true);
    nav->MoveTo({4, 0, 0});
    EXPECT_FALSE(agent->IsStopped);
    EXPECT_EQ(agent->Destination(), Engine::Vector3(4, 0, 0));
    // Adding the tag does not stop the agent by itself; the following update does.
    _tags->AddTag(_stunned);
    nav->UpdateMovement(0.1f);
    EXPECT_TRUE(agent->IsStopped);
    _tags->RemoveTag(_stunned);
    nav->Stay();
    EXPECT_TRUE(agent->IsStopped);
    // Staying sends the agent to where the actor stands, which is x = 1 since the teleport, so the
    // old destination at 4 is given up.
    EXPECT_EQ(agent->Destination(), Engine::Vector3(1, 0, 0));
}

TEST_F(MovementTest, RootMotionLeavesTranslationToTheAnimationAndKeepsInMovement)
{
    auto* root = Make<RootMotionNavMeshMovementComponent>();
    auto* agent = root->GetGameObject()->AddComponent<Engine::NavMeshAgent>();
    root->_navMeshAgent = agent;
    agent->SetOnNavMesh(true);
    // Kept for comparison, because a move command must leave the look target as it was.
    const Engine::Vector3 look = root->LookToPosition();
    root->MoveTo({4, 0, 0});
    EXPECT_TRUE(root->InMovement());
    // The command goes to the agent and sets the movement state, but the component's own move
    // target stays at the origin.
    EXPECT_EQ(root->MoveToPosition(), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(root->LookToPosition(), look);
    root->UpdateMovement(1);
    EXPECT_TRUE(root->InMovement()); // not derived from the (zero) displacement
    EXPECT_EQ(root->CachedTransform().Position(), Engine::Vector3(0, 0, 0));
    root->Stay();
    EXPECT_FALSE(root->InMovement());
    agent->SetOnNavMesh(false);
    // The actor is at rest since Stay, so a command ignored off the mesh must leave it at rest.
    root->MoveToDirection({1, 0, 0}, 1);
    EXPECT_FALSE(root->InMovement());
}

} // namespace
