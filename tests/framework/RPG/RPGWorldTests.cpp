/*
 * Exercises loot rolls, item pick-up, equipment, abilities, projectiles, traits, death and
 * immobilising on components that the tests build and link by hand. Tests that need scene objects
 * derive from the engine fixture, set the components' fields first and then call Initialize, since
 * that order stands in for what a loaded scene would supply. The abilities fixture shares one
 * actor with tags, abilities and equipment, and the death and immobilise tests at the end use the
 * same actor. Fixtures whose code can reach the application service locator clear it in their
 * destructors, because it is one instance for the whole process.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/TransformComponent.h"
#include "framework/RPG/Abilities/RPGAbilitiesComponent.h"
#include "framework/RPG/Deaths/DeathComponent.h"
#include "framework/RPG/Items/CompareAttributeCurrentValueValidator.h"
#include "framework/RPG/Items/EquipmentComponent.h"
#include "framework/RPG/Items/ItemDropThrowEffectComponent.h"
#include "framework/RPG/Items/ItemPickUpComponent.h"
#include "framework/RPG/Items/RPGEffectPickUpHandler.h"
#include "framework/RPG/ItemWorldObjectPawn.h"
#include "framework/RPG/LootGroup.h"
#include "framework/RPG/Projectiles/RPGProjectile.h"
#include "framework/RPG/Projectiles/TrajectoryProjectileMovementComponent.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "framework/RPG/Tasks/ImmobilizeTask.h"
#include "framework/RPG/Traits/Trait.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Korrin::RPG;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

std::shared_ptr<RPGTagEntity> MakeTag(int id, const std::string& name)
{
    auto tag = std::make_shared<RPGTagEntity>();
    tag->_id = id;
    tag->Name = name;
    // Computed last, so that the path is never taken from a tag whose id and name are still unset.
    tag->TagPath = tag->ComputePath();
    return tag;
}

// --- Loot rolls ---

TEST(LootRolls, WeightedPickWalksFromTheLastEntry)
{
    struct Case {
        std::vector<float> weights;
        float r;
        int expected;
    };
    // With r = 0.2 the threshold is 4 x 0.2 = 0.8, below the running 1, so the walk goes on to
    // entry 0, where the running total reaches 0. Entry 1 therefore owns r from 0.25 up, three
    // quarters of the range, in line with its weight. All-zero weights stop at once on the last
    // entry because 0 >= 0, and an empty list has no index to give, hence -1.
    const Case cases[] = {
        {{1, 3}, 0.3f, 1}, // total 4: running 1 after the last entry, 4 x 0.3 >= 1
        {{1, 3}, 0.2f, 0}, {{1, 3}, 0.0f, 0}, {{1, 3}, 1.0f, 1}, {{0, 0}, 0.5f, 1}, {{}, 0.5f, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(Items::RollWeighted(c.weights, c.r), c.expected) << c.r;
}

TEST(LootRolls, AnEmptyGroupOrCollectionGeneratesNothing)
{
    Items::LootGroup group;
    EXPECT_EQ(group.RoolCollection([] { return 0.5f; }), nullptr);
    // The optional entry list was never set here, while the collection below has one that is set
    // but holds nothing. Both must give an empty result, and the second also asks for densities,
    // where there is nothing to pick from.
    Items::ItemCollectionEntity absent;
    EXPECT_TRUE(absent.GenerateContent([](const Items::GenerateItemData*) { return 0.0f; }).empty());
    Items::ItemCollectionEntity empty;
    empty.UseChanceAsDensity = true;
    empty.GenerateItemData.emplace();
    EXPECT_TRUE(empty.GenerateContent([](const Items::GenerateItemData*) { return 0.0f; }).empty());
}

TEST(LootRolls, CollectionsRollEachEntryOrExactlyOne)
{
    Items::ItemCollectionEntity collection;
    collection.GenerateItemData = std::vector<Items::GenerateItemData>(3);
    (*collection.GenerateItemData)[0].Chance = 0.5f;
    (*collection.GenerateItemData)[1].Chance = 1.0f;
    (*collection.GenerateItemData)[2].Chance = 1.0f;
    // Gives the same number for every entry, so only the differing chances decide which entries
    // are made.
    auto roll = [](const Items::GenerateItemData*) { return 0.7f; };
    EXPECT_EQ(collection.GenerateContent(roll).size(), 2u); // 0.7 > 0.5 skips the first
    // Two entries still pass at 0.7, so a size of 1 shows that the flag cuts the result down to
    // one.
    collection.GenerateOneItem = true;
    EXPECT_EQ(collection.GenerateContent(roll).size(), 1u);
    // GenerateOneItem is still on from the step above. The total density is the sum of the
    // chances, 0.5 + 1 + 1 = 2.5.
    collection.UseChanceAsDensity = true;
    EXPECT_EQ(collection.GenerateContent(roll).size(), 1u);
    EXPECT_FLOAT_EQ(collection.GetTotalDensity(), 2.5f);
}

// --- World items ---

class WorldItemsTest : public Testing::EngineFixture {
protected:
    // Drops whatever was registered during the test, so that no service reaches the next one.
    ~WorldItemsTest() override { AppServiceLocator::Instance().Clear(); }

    // Each item gets its own definition, so a test can put a validator or handler on one without
    // touching another. The third constructor argument is the item's level, fixed at 1, which the
    // effect handler test counts on.
    std::shared_ptr<Items::Item> MakeItem(bool automatic, float amount = 1)
    {
        auto entity = std::make_shared<Items::ItemEntity>();
        entity->WorldObjectMetaData = std::make_shared<Items::WorldObjectMetaData>();
        entity->WorldObjectMetaData->AutomaticPickup = automatic;
        return std::make_shared<Items::Item>(entity, nullptr, 1, amount);
    }

    // The pawn gets its item before it initialises. From then on the item's WorldObject is set,
    // and the tests read it to tell whether the item still lies in the world.
    Items::ItemWorldObjectPawn* Spawn(const std::shared_ptr<Items::Item>& item)
    {
        auto* pawn = Engine::GameObject::Create("Loot")->AddComponent<Items::ItemWorldObjectPawn>();
        pawn->SetItem(item);
        pawn->Initialize();
        return pawn;
    }
};

// Refuses without looking at its arguments, so a refusal in the test can't depend on how the item
// or the actor was set up.
struct Refuse final : Items::IPickUpValidator {
    bool CanPickUp(Items::Item*, Korrin::Core::Actor*) const override { return false; }
};
// Shared by both items of the pick-up test, so its count also shows that the refused item never
// got as far as the handler.
struct CountingHandler final : Items::IPickUpHandler {
    int calls = 0;
    void HandlePickUp(const std::shared_ptr<Items::Item>&, Korrin::Core::Actor*) override { ++calls; }
};

TEST_F(WorldItemsTest, PickUpChainRespectsFlagValidatorAndHandler)
{
    auto* collector = Engine::GameObject::Create("Hero")->AddComponent<Items::ItemPickUpComponent>();
    auto handler = std::make_shared<CountingHandler>();

    auto manual = MakeItem(false);
    manual->ItemEntity()->WorldObjectMetaData->PickUpHandler = handler;
    Spawn(manual);
    // The automatic flag is off, so this path gives false and leaves the item lying. TryPickUp
    // below ignores that flag.
    EXPECT_FALSE(collector->TryAutomaticPickUp(manual));
    EXPECT_NE(manual->WorldObject(), nullptr);
    EXPECT_TRUE(collector->TryPickUp(manual)); // by hand it goes
    EXPECT_EQ(manual->WorldObject(), nullptr);
    EXPECT_EQ(handler->calls, 1);

    auto refused = MakeItem(true);
    refused->ItemEntity()->WorldObjectMetaData->PickUpValidator = std::make_shared<Refuse>();
    refused->ItemEntity()->WorldObjectMetaData->PickUpHandler = handler;
    Spawn(refused);
    // True does not mean taken: the validator refuses, yet the call still returns true. Whether
    // the item was taken shows in WorldObject and in the handler's count, which stays at 1 from
    // the first item.
    EXPECT_TRUE(collector->TryAutomaticPickUp(refused));
    EXPECT_NE(refused->WorldObject(), nullptr); // stays for the next contact
    EXPECT_EQ(handler->calls, 1);
}

TEST_F(WorldItemsTest, EffectHandlerTruncatesTheAmountAndTheValidatorReadsMissingAttributesAsZero)
{
    Items::RPGEffectPickUpHandler handler;
    handler.ApplyAmountAsLevel = true;
    // The amount is cut, not rounded: 2.7 gives level 2, not 3.
    EXPECT_EQ(handler.LevelFor(*MakeItem(true, 2.7f)), 2);
    // Both flags are on now, and the item's own level 1 wins over the amount's 2.
    handler.ApplyItemLevel = true;
    EXPECT_EQ(handler.LevelFor(*MakeItem(true, 2.7f)), 1);

    auto* object = Engine::GameObject::Create("Hero");
    auto* actor = object->AddComponent<Korrin::Core::Actor>();
    auto* attributes = object->AddComponent<RPGAttributesComponent>();
    // The component list must be filled before Initialize, as the validator looks for the
    // attributes through the actor.
    actor->_actorComponents = {attributes};
    actor->Initialize();
    Items::CompareAttributeCurrentValueValidator validator;
    validator._attributeA = std::make_shared<RPGAttributeEntity>();
    validator._attributeB = std::make_shared<RPGAttributeEntity>();
    validator._operation = Items::CompareAttributeCurrentValueValidator::Operation::Equals;
    // Neither attribute has a value on this actor, so both sides read as 0: Equals compares 0 with
    // 0 and passes, LessThan compares the same zeros and fails.
    EXPECT_TRUE(validator.CanPickUp(nullptr, actor));
    validator._operation = Items::CompareAttributeCurrentValueValidator::Operation::LessThan;
    EXPECT_FALSE(validator.CanPickUp(nullptr, actor));
    EXPECT_FALSE(validator.CanPickUp(nullptr, nullptr));
}

TEST_F(WorldItemsTest, DropArcLandsOnRealTimeEvenWhenTheGameIsPaused)
{
    auto item = MakeItem(true);
    auto* pawn = Spawn(item);
    auto* arc = pawn->GetGameObject()->AddComponent<Items::ItemDropThrowEffectComponent>();
    arc->_duration = 0.5f;
    bool landed = false;
    // Scaled time stands still at 0, so only real time can carry the arc to its end. Ten steps
    // stay short of the 0.5 s duration, and fifty in all go past it.
    Engine::Time::SetTimeScale(0);
    arc->PlayDropEffect({0, 0, 0}, {4, 0, 0}, [&] { landed = true; });
    Step(10);
    EXPECT_FALSE(landed);
    EXPECT_GT(pawn->Transform().Position().y, 0.0f); // in the air, on the arc
    Step(40);
    EXPECT_TRUE(landed);
    EXPECT_EQ(pawn->Transform().Position(), Engine::Vector3(4, 0, 0));
    // The scale is global, so it has to be put back. A failed EXPECT above does not end the test,
    // so this line is still reached.
    Engine::Time::SetTimeScale(1);

    // With a duration of 0 there is nothing to play: the pawn is placed at the end and the
    // callback runs inside the call, so no Step follows.
    arc->_duration = 0;
    landed = false;
    arc->PlayDropEffect({0, 0, 0}, {1, 0, 0}, [&] { landed = true; });
    EXPECT_TRUE(landed);
    EXPECT_EQ(pawn->Transform().Position(), Engine::Vector3(1, 0, 0));
}

// --- Abilities and equipment ---

class AbilitiesTest : public Testing::EngineFixture {
protected:
    AbilitiesTest()
    {
        // The member initialisers further down have already run at this point, so the tags and the
        // database exist. The cache is built after the tags go in, and the database is registered
        // before any component initialises.
        _database->Tags = {_attack, _stunned};
        _database->InitializeCache();
        AppServiceLocator::Instance().Register<RPGGameDatabase>(_database, ServiceLocatorScope::Application);
        auto* object = Engine::GameObject::Create("Hero");
        _actor = object->AddComponent<Korrin::Core::Actor>();
        _tags = object->AddComponent<RPGTagsComponent>();
        _abilities = object->AddComponent<Abilities::RPGAbilitiesComponent>();
        _equipment = object->AddComponent<Items::EquipmentComponent>();
        _actor->_actorComponents = {_tags, _abilities, _equipment};
        // Each component needs its link back to the actor before the actor initialises them.
        for (Korrin::Core::BaseActorComponent* component : std::vector<Korrin::Core::BaseActorComponent*>{_tags, _abilities, _equipment})
            component->_actor = _actor;
        _actor->Initialize();

        _ability->_id = 10;
        _ability->Name = "Slash";
        // The ability carries Attack and blocks Attack, so it stops a second activation of itself
        // while it runs. It also gives its owner Stunned for as long as it is active.
        _ability->_tags._abilityTags = {_attack};
        _ability->_tags._blockAbilitiesWithTag = {_attack};
        _ability->_tags._activationOwnedTags = {_stunned};
        auto* behaviourTemplate = Engine::GameObject::Create("SlashBehaviour");
        behaviourTemplate->AddComponent<Abilities::BaseRPGAbilityBehaviour>();
        _ability->_behaviour = behaviourTemplate;
    }
    ~AbilitiesTest() override { AppServiceLocator::Instance().Clear(); }

    std::shared_ptr<RPGTagEntity> _attack = MakeTag(1, "Attack");
    std::shared_ptr<RPGTagEntity> _stunned = MakeTag(2, "Stunned");
    std::shared_ptr<RPGGameDatabase> _database = std::make_shared<RPGGameDatabase>();
    std::shared_ptr<Abilities::RPGAbilityEntity> _ability = std::make_shared<Abilities::RPGAbilityEntity>();
    // These point at components of the Hero object made in the constructor. The fixture never
    // deletes them.
    Korrin::Core::Actor* _actor = nullptr;
    RPGTagsComponent* _tags = nullptr;
    Abilities::RPGAbilitiesComponent* _abilities = nullptr;
    Items::EquipmentComponent* _equipment = nullptr;
};

TEST_F(AbilitiesTest, ActiveAbilityBlocksItselfAndDeactivationNeverStripsTagsItDidNotAdd)
{
    auto specs = _abilities->AddActivatableAbility({_ability, 1, "Primary"});
    EXPECT_EQ(_abilities->GetOrCreateAbilitySlot("Primary")->AbilitySpecs(), specs);
    _tags->AddTag(_stunned); // held by an effect
    EXPECT_TRUE(_abilities->TryActivateAbility(specs));
    EXPECT_FALSE(_abilities->TryActivateAbility(specs)); // blocks its own tag while active
    // Tags are counted, not merely present: 1 from AddTag and 1 from the activation make 2. The
    // ASSERT ends the test before a null result would be dereferenced below.
    ASSERT_NE(_tags->GetAllTags().Find(*_stunned), nullptr);
    EXPECT_EQ(*_tags->GetAllTags().Find(*_stunned), 2);
    // The first call takes the count from 2 to 1. If the second took one more, the count would be
    // 0 and HasTag would fail.
    _abilities->DeactivateAbility(specs);
    _abilities->DeactivateAbility(specs); // a second deactivation takes nothing more
    EXPECT_TRUE(_tags->HasTag(_stunned.get()));
    EXPECT_TRUE(_abilities->TryActivateAbility(specs));
}

TEST_F(AbilitiesTest, RequiredAndBlockedOwnerTags)
{
    struct Case {
        bool required, blocked, ownerStunned, expected;
    };
    // In order: a blocked tag the owner lacks passes, one it holds fails, a required tag it lacks
    // fails, and one it holds passes.
    const Case cases[] = {{false, true, false, true}, {false, true, true, false}, {true, false, false, false}, {true, false, true, true}};
    for (const auto& c : cases) {
        // Sets the count outright instead of adding to it, so a case does not inherit Stunned from
        // the one before.
        _tags->SetTag(_stunned, c.ownerStunned ? 1 : 0);
        RPGTagList none, stunned{_stunned};
        EXPECT_EQ(Abilities::RPGAbilitiesComponent::CheckActorTags(_actor, c.required ? stunned : none, c.blocked ? stunned : none), c.expected);
    }
    RPGTagList stunned{_stunned};
    EXPECT_TRUE(Abilities::RPGAbilitiesComponent::CheckActorTags(nullptr, {}, stunned)); // no tags component passes a blocked list
}

TEST_F(AbilitiesTest, EquippingIntoAnOccupiedSlotUnequipsTheOldItemAndCyclesDontDuplicateAbilities)
{
    auto slot = std::make_shared<Items::EquipSlotEntity>();
    // Ties the equipment slot to the ability slot of the same name, which is where the checks
    // below look for the granted ability.
    slot->_abilitySlotID = "Primary";
    _equipment->_abilitiesComponent = _abilities;
    auto entity = std::make_shared<Items::ItemEntity>();
    entity->EquipmentMetaData = std::make_shared<Items::EquipmentMetaData>();
    entity->EquipmentMetaData->DefaultAbility = _ability;
    // Both items share one definition and so one ability. They differ in level, 1 and 2, which
    // tells them apart once the ability is granted.
    auto first = std::make_shared<Items::Item>(entity, nullptr, 1, 1.0f);
    auto second = std::make_shared<Items::Item>(entity, nullptr, 2, 1.0f);

    EXPECT_EQ(_equipment->Unequip(slot), nullptr);
    _equipment->Equip(first, slot);
    EXPECT_TRUE(_equipment->SlotExists(slot)); // a slot not configured is added
    EXPECT_EQ(first->Owner(), _actor);
    // There is no Unequip first: Equip itself must release the old item, clearing its owner and
    // its slot.
    _equipment->Equip(second, slot);
    EXPECT_EQ(first->Owner(), nullptr);
    EXPECT_EQ(first->EquipedInSlot(), nullptr);
    EXPECT_EQ(_equipment->GetItem(slot), second);
    // Still one entry after two items with the same ability, and its level 2 comes from the second
    // item.
    EXPECT_EQ(_abilities->ActivatableAbilities().size(), 1u);
    EXPECT_EQ(_abilities->ActivatableAbilities().front()->Level, 2);

    // Taking the item off empties the ability slot. Putting one back on fills it again, and the
    // list must stay at one entry instead of growing with each cycle.
    _equipment->Unequip(slot);
    EXPECT_EQ(_abilities->GetOrCreateAbilitySlot("Primary")->AbilitySpecs(), nullptr);
    _equipment->Equip(first, slot);
    EXPECT_EQ(_abilities->ActivatableAbilities().size(), 1u);
    EXPECT_NE(_abilities->GetOrCreateAbilitySlot("Primary")->AbilitySpecs(), nullptr);
}

// --- Projectiles ---

class ProjectilesTest : public Testing::EngineFixture {};

TEST_F(ProjectilesTest, TrajectoryWithAZeroDepthScaleStaysFinite)
{
    auto* movement = Engine::GameObject::Create("Arrow")->AddComponent<Projectiles::TrajectoryProjectileMovementComponent>();
    movement->_speed = 2;
    // A straight line from (0, 0) to (10, 10), so the curve at 3 is 3. At speed 2, 1.5 s covers 2
    // x 1.5 = 3 along z.
    movement->_verticalCurve = Engine::Curve::Linear(0, 0, 10, 10);
    // A depth scale of 0 must not lead to infinity or NaN, and z keeps the plain distance of 3.
    movement->_curveScale = {1, 1, 0};
    const auto p = movement->PositionAtTime(1.5f);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_FLOAT_EQ(p.z, 3.0f);
    movement->_curveScale = {1, 2, 1};
    EXPECT_FLOAT_EQ(movement->PositionAtTime(1.5f).y, 6.0f); // curve at 3 scaled by 2
}

TEST_F(ProjectilesTest, AllowedHitsOfZeroOrOneRemoveOnTheFirstHitAndARemovedProjectileHitsNoMore)
{
    for (int allowed : {0, 1, 2}) {
        auto* object = Engine::GameObject::Create("Arrow");
        auto* projectile = object->AddComponent<Projectiles::RPGProjectile>();
        auto* movement = object->AddComponent<Projectiles::TrajectoryProjectileMovementComponent>();
        projectile->_movement = movement;
        // Trace for 0 and 1: the first hit removes the projectile and the second is not counted,
        // so Hits stays at 1. For 2, the first hit leaves it flying and the second is counted and
        // stops it. Movement has ended in all three cases.
        projectile->AllowedHits = allowed;
        auto pool = std::make_shared<Korrin::Architecture::VantorObjectPool<Projectiles::RPGProjectile>>(projectile, Engine::GameObject::Create("Limbo"));
        // The pool is set before Release, so a removal caused by a hit has a pool to go to.
        projectile->SetObjectPool(pool);
        projectile->Release(1);
        auto* wall = Engine::GameObject::Create("Wall")->AddComponent<Engine::Collider>();
        projectile->Hit(wall);
        EXPECT_EQ(projectile->IsRemoved(), allowed <= 1) << allowed;
        projectile->Hit(wall);
        EXPECT_EQ(projectile->Hits(), allowed <= 1 ? 1 : 2) << allowed;
        EXPECT_FALSE(movement->CanMove()) << allowed;
    }
}

// --- Traits, death, immobilise ---

TEST(Traits, ClampingProgressAndEvents)
{
    // The arguments are maximum, minimum and start value, as the inverted case below shows.
    Korrin::RPG::Traits::Trait trait(10, 0, 0);
    std::vector<std::pair<float, float>> changes;
    trait.OnValueChanged.Subscribe([&](Korrin::RPG::Traits::Trait*, const Korrin::RPG::Traits::TraitValueChangeEventArgs& e) { changes.emplace_back(e.From, e.To); });
    trait.SetValue(15);
    trait.SetValue(15);
    // The event carries the stored value, so 15 arrives as 10. Setting 15 again changes nothing
    // and still raises an event, from 10 to 10.
    EXPECT_EQ(changes, (std::vector<std::pair<float, float>>{{0, 10}, {10, 10}}));
    EXPECT_TRUE(trait.IsFull());
    EXPECT_FLOAT_EQ(trait.Progress(), 1.0f);
    // With a range of 0 to 0, a plain division for the progress would be 0 / 0.
    Korrin::RPG::Traits::Trait empty(0, 0, 5);
    EXPECT_EQ(empty.Progress(), 0.0f); // never NaN
    Korrin::RPG::Traits::Trait inverted(1, 5, 3);
    EXPECT_FLOAT_EQ(inverted.Value(), 1.0f); // a minimum above the maximum stores the maximum
}

// Nothing in here ends the task, so after its first start it keeps running. The death test needs
// that to see that a second start is refused.
class CountingTask final : public Korrin::Tasks::BaseTask {
public:
    int activations = 0;
    void Activate() override
    {
        BaseTask::Activate();
        ++activations;
    }
};

TEST_F(AbilitiesTest, DeathStartsOnceTheAliveTagWentAndTheTaskIsNotRestartedWhileRunning)
{
    auto* death = _actor->GetGameObject()->AddComponent<Deaths::DeathComponent>();
    auto* task = Engine::GameObject::Create("OnDeath")->AddComponent<CountingTask>();
    death->_tags = _tags;
    death->_isAliveTag = _attack;
    death->_onDeathTask = task;
    // Keeps the actor after death, so that the checks can go on using it and its tags.
    death->_destroyActor = false;
    death->Initialize();
    // The actor does not hold the alive tag yet, and lacking it counts as dead.
    EXPECT_TRUE(death->IsDeath());
    _tags->AddTag(_attack);
    // Losing the tag is enough to start the task, with no call to Death.
    _tags->RemoveTag(_attack);
    EXPECT_EQ(task->activations, 1);
    // Asks for death directly while the task is still running, and the count must stay at 1.
    death->Death(false);
    EXPECT_EQ(task->activations, 1);
}

TEST_F(AbilitiesTest, ImmobilizeTaskRemovesItsTagWhenItEnds)
{
    auto* task = Engine::GameObject::Create("Immobilize")->AddComponent<Tasks::ImmobilizeTask>();
    task->_tags = _tags;
    task->_immobilizedTag = _stunned;
    task->Activate();
    EXPECT_TRUE(_tags->HasTag(_stunned.get()));
    // The tag is checked only after both calls, so the test does not settle which of the two
    // removes it. Nothing else had added Stunned, so one removal must leave none.
    task->Deactivate();
    task->Deinitialize();
    EXPECT_FALSE(_tags->HasTag(_stunned.get()));
}

} // namespace
