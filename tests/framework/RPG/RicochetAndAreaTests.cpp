/*
 * Checks ricocheting projectiles, areas of effect and the projectile spawner on objects that the
 * tests build and link by hand. A hit makes the ricochet component look among the registered
 * pawns, filter them and turn the projectile towards one. An area runs through its lifetime, is
 * removed and goes back to its pool, and it hands its effects to actors on entry and takes them
 * back on exit. The spawner gets its template through the database and its pool through the
 * service locator, so its test registers each of them before expecting a projectile.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "framework/Core/PhysicalBody.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/TransformComponent.h"
#include "framework/RPG/AOE/RPGAreaOfEffect.h"
#include "framework/RPG/Projectiles/ProjectileHitboxVolume.h"
#include "framework/RPG/Projectiles/RPGProjectileSpawnComponent.h"
#include "framework/RPG/Projectiles/RPGProjectilesObjectPool.h"
#include "framework/RPG/RPGEffectsComponent.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "framework/RPG/Projectiles/RPGProjectile.h"
#include "framework/RPG/Projectiles/RicochetComponent.h"
#include "framework/RPG/Projectiles/TrajectoryProjectileMovementComponent.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Korrin::RPG;
using Engine::GameObject;
using Engine::Vector3;
using Korrin::Core::Pawn;

class RicochetTest : public Testing::EngineFixture {
protected:
    // A pawn with one sphere collider, registered for range queries; returns its collider.
    static Engine::Collider* MakeTarget(const std::string& name, Vector3 position, const std::string& tag = "")
    {
        auto* object = GameObject::Create(name);
        object->Transform().SetPosition(position);
        auto* pawn = object->AddComponent<Pawn>();
        auto* body = object->AddComponent<Korrin::Core::PhysicalBody>();
        auto* collider = object->AddComponent<Engine::Collider>();
        collider->Radius = 0.25f;
        object->Tag = tag;
        body->_colliders.emplace_back(collider);
        pawn->_actorComponents.emplace_back(object->AddComponent<Korrin::Core::TransformComponent>());
        pawn->_physicalBody = body;
        // Set before Initialize, together with the body, collider and transform, so that the pawn
        // starts with all that a range query needs to find it.
        pawn->RegisterPhysicalBodyToActorLocator = true;
        pawn->Initialize();
        return collider;
    }

    // A projectile at the origin flying along +z that may hit three times.
    void MakeProjectile()
    {
        auto* object = GameObject::Create("Arrow");
        _projectile = object->AddComponent<Projectiles::RPGProjectile>();
        _movement = object->AddComponent<Projectiles::TrajectoryProjectileMovementComponent>();
        _hitbox = object->AddComponent<Projectiles::ProjectileHitboxVolume>();
        _hitbox->IgnoredTags = {"Ghost"};
        _ricochet = object->AddComponent<Projectiles::RicochetComponent>();
        _ricochet->_projectileHitboxVolume = _hitbox;
        _ricochet->_movementModule = _movement;
        // With the flight along +z, a target at z = 4 gives a positive product and one at z = -2 a
        // negative one, so a limit of 0 parts ahead from behind.
        _ricochet->DotProduct = 0; // only what lies ahead
        _ricochet->Initialize();
        _projectile->_movement = _movement;
        _projectile->_ricochet = _ricochet;
        _projectile->AllowedHits = 3;
        // Comes last, so that the projectile is let go with its movement and ricochet already
        // linked.
        _projectile->Release(1);
    }

    // These stay null until MakeProjectile has run, so a test must call it before using them.
    Projectiles::RPGProjectile* _projectile = nullptr;
    Projectiles::TrajectoryProjectileMovementComponent* _movement = nullptr;
    Projectiles::ProjectileHitboxVolume* _hitbox = nullptr;
    Projectiles::RicochetComponent* _ricochet = nullptr;
};

TEST_F(RicochetTest, TurnsToTheNearestOtherPawnAheadAndSkipsTheOneJustHit)
{
    // Distances from the origin: First 1, Behind 2, Ghost 2, Next about 4.5, Far about 6.7. First
    // was just hit, Behind fails the direction limit and Ghost is ignored, which leaves Next as
    // the nearest. Far is made before Next, so taking the first registered pawn that fits would
    // give the wrong answer.
    Engine::Collider* first = MakeTarget("First", {0, 0, 1});
    MakeTarget("Behind", {0, 0, -2});
    MakeTarget("Ghost", {0, 0, 2}, "Ghost"); // ignored by the hit box, so never a target
    MakeTarget("Far", {3, 0, 6});
    MakeTarget("Next", {2, 0, 4});
    MakeProjectile();
    _projectile->Hit(first);
    EXPECT_EQ(_ricochet->Turns(), 1);
    // The projectile is still at the origin, so the direction to Next equals the position of Next.
    EXPECT_TRUE(_projectile->Transform().Rotation() == Engine::Quaternion::LookRotation({2, 0, 4}));
}

TEST_F(RicochetTest, AnOnlyCandidateThatWasJustHitChangesNothing)
{
    Engine::Collider* only = MakeTarget("Only", {0, 0, 1});
    MakeProjectile();
    _projectile->Hit(only);
    EXPECT_EQ(_ricochet->Turns(), 0);
    EXPECT_TRUE(_projectile->Transform().Rotation() == Engine::Quaternion::Identity());
    // This was one hit out of three allowed, so finding no target must not end the flight.
    EXPECT_FALSE(_projectile->IsRemoved());
    // Asked directly, a pawn with an ignored tag is refused even though it lies ahead.
    EXPECT_FALSE(_ricochet->CanTurnToNextTarget(MakeTarget("Ghosted", {5, 0, 5}, "Ghost")));
}

TEST_F(RicochetTest, AreaStartsItsLifetimeOnPlaceAndReturnsToItsPoolOnceAfterTheDelay)
{
    for (float delay : {0.0f, 0.5f}) {
        auto* object = GameObject::Create("Fire");
        auto* area = object->AddComponent<AOE::RPGAreaOfEffect>();
        auto* lifetime = object->AddComponent<AOE::AreaOfEffectLifetimeComponent>();
        lifetime->Lifetime = 0.25f;
        // Expiry reaches the area only through this subscription, so without it the lifetime would
        // run out and nothing would be removed.
        lifetime->OnLifetimeExpired.Subscribe([area] { area->Remove(); });
        area->_lifetime = lifetime;
        area->DelayOfReturnToPool = delay;
        auto pool = std::make_shared<Korrin::Architecture::VantorObjectPool<AOE::RPGAreaOfEffect>>(area, GameObject::Create("Limbo"));
        area->SetObjectPool(pool);
        area->Place();
        // Ten steps stay short of 0.25 s, and sixteen in all go past it.
        Step(10);
        EXPECT_FALSE(area->IsRemoved()) << delay;
        Step(6); // past 0.25 s
        EXPECT_TRUE(area->IsRemoved()) << delay;
        EXPECT_EQ(pool->Count(), delay == 0 ? 1u : 0u) << delay; // at once when there is no delay
        // A second Remove must not lead to a second return. Forty more steps outlast the 0.5 s
        // delay, and the pool must then hold 1 in both cases, not 2.
        area->Remove();
        Step(40);
        EXPECT_EQ(pool->Count(), 1u) << delay;
    }
}

TEST_F(RicochetTest, AreaAppliesItsEffectsOnEnterAndTakesThemOffOnExit)
{
    auto burning = std::make_shared<RPGTagEntity>();
    burning->_id = 1;
    auto fire = std::make_shared<RPGEffectEntity>();
    fire->_id = 2;
    // An infinite effect does not run out by itself, so its end in this test can come only from
    // Exit.
    fire->DurationPolicy = RPGEffectDurationPolicy::Infinite;
    fire->Tags.AssetTags = {burning};
    // The granted tag is what turns up among the hero's tags, so its count shows whether the
    // effect is in force.
    fire->Tags.GrantedTags = {burning};

    auto* areaObject = GameObject::Create("Fire");
    auto* area = areaObject->AddComponent<AOE::RPGAreaOfEffect>();
    auto* container = areaObject->AddComponent<RPGEffectsContainerComponent>();
    container->SetContainer(std::make_shared<RPGEffectSpecs>(fire, 2, nullptr, nullptr));
    area->_effectsContainer = container;

    auto* heroObject = GameObject::Create("Hero");
    auto* hero = heroObject->AddComponent<Korrin::Core::Actor>();
    auto* tags = heroObject->AddComponent<RPGTagsComponent>();
    auto* effects = heroObject->AddComponent<RPGEffectsComponent>();
    // The links between actor, tags and effects have to stand before Initialize.
    tags->_actor = effects->_actor = hero;
    effects->_tagsModule = tags;
    hero->_actorComponents = {tags, effects};
    hero->Initialize();
    auto* bystander = GameObject::Create("Rock")->AddComponent<Korrin::Core::Actor>(); // no effects component

    area->Enter(hero);
    // An actor without an effects component and a null actor must both pass through without harm,
    // and the count of 1 below comes from the hero alone.
    area->Enter(bystander);
    area->Enter(nullptr);
    ASSERT_EQ(effects->ActiveEffectsData.size(), 1u);
    EXPECT_EQ(effects->ActiveEffectsData.front()->Level, 2);
    // Find gives null for a tag that is not held. Reading that as 0 lets the same helper serve
    // after Exit, when the tag is gone.
    const auto burningCount = [&] {
        const auto* count = tags->GetAllTags().Find(*burning);
        return count ? *count : 0;
    };
    EXPECT_EQ(burningCount(), 1);
    area->Exit(hero);
    area->Exit(bystander);
    EXPECT_TRUE(effects->ActiveEffectsData.empty());
    EXPECT_EQ(burningCount(), 0);
}

TEST_F(RicochetTest, SpawnMakesTheTaggedProjectileFromTheScenePoolAtTheCueLocation)
{
    using Korrin::Architecture::AppServiceLocator;
    using Korrin::Architecture::ServiceLocatorScope;
    auto arrowTag = std::make_shared<RPGTagEntity>();
    arrowTag->_id = 3;
    arrowTag->Name = "Arrow";
    // No projectile in the database carries this tag, so looking it up must fail by name.
    auto unknownTag = std::make_shared<RPGTagEntity>();
    unknownTag->_id = 4;
    unknownTag->Name = "Boulder";
    auto* arrowTemplate = GameObject::Create("ArrowTemplate");
    arrowTemplate->AddComponent<Projectiles::RPGProjectile>();
    // The template is inactive, so the active object checked at the end shows that the spawned
    // copy was switched on.
    arrowTemplate->SetActive(false);
    auto arrow = std::make_shared<Projectiles::RPGProjectileEntity>();
    arrow->_id = 5;
    arrow->ProjectileTag = arrowTag;
    arrow->Template = arrowTemplate;
    auto database = std::make_shared<RPGGameDatabase>();
    database->Projectiles.push_back(arrow);
    // Built after the projectile is added, so that the lookup can find it.
    database->InitializeCache();
    AppServiceLocator::Instance().Register<RPGGameDatabase>(database, ServiceLocatorScope::Application);

    RPGCueParameters parameters;
    parameters.Location = {1, 2, 3};
    parameters.Rotation = Engine::Quaternion::Euler(0, 90, 0);
    // Every call uses a new spawner, so no state passes from one request to the next. The
    // completion writes to a local vector through a reference, so it has to run within the Step
    // here; any later, and the vector would be gone.
    const auto spawn = [&](const RPGTagEntity* tag) {
        auto* spawner = GameObject::Create("Bow")->AddComponent<Projectiles::RPGProjectileSpawnComponent>();
        spawner->_log = true;
        spawner->Preinitialize();
        std::vector<Projectiles::RPGProjectile*> made;
        spawner->CreateProjectileAsync(tag, parameters, [&made](Projectiles::RPGProjectile* p) { made.push_back(p); });
        Step();
        return made;
    };

    // No pool in the scene yet: logged, and the completion gets none.
    EXPECT_EQ(spawn(arrowTag.get()), (std::vector<Projectiles::RPGProjectile*>{nullptr}));
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "no projectile pool"));

    auto* pool = GameObject::Create("Projectiles")->AddComponent<RPGProjectilesObjectPool>();
    // Registered only now, after the case without a pool. From here on a null result is down to
    // the tag, not to the pool.
    AppServiceLocator::Instance().Register<RPGProjectilesObjectPool>(pool, ServiceLocatorScope::Scene);
    EXPECT_EQ(spawn(unknownTag.get()), (std::vector<Projectiles::RPGProjectile*>{nullptr}));
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "Boulder"));
    // Even a null tag completes once with null, so a caller waiting for the completion is not left
    // hanging.
    EXPECT_EQ(spawn(nullptr), (std::vector<Projectiles::RPGProjectile*>{nullptr}));

    auto made = spawn(arrowTag.get());
    // Both must hold before the checks below dereference the projectile, hence ASSERT.
    ASSERT_EQ(made.size(), 1u);
    ASSERT_NE(made.front(), nullptr);
    // The result must be a copy, because handing out the template itself would let one shot alter
    // all later ones.
    EXPECT_NE(made.front()->GetGameObject(), arrowTemplate);
    EXPECT_TRUE(made.front()->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(made.front()->Transform().Position().z, 3);
    EXPECT_NEAR(Engine::Quaternion::Angle(made.front()->Transform().Rotation(), parameters.Rotation), 0, 0.01f);
    EXPECT_EQ(pool->FindPool(arrow)->Count(), 0u); // handed over, not waiting in the pool
    AppServiceLocator::Instance().Clear();
}

} // namespace
