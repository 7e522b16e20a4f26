/*
 * Checks what an actor ends up with once a character, a race and a class definition are put
 * together, and how a hurt flash borrows a sprite's material and gives it back. The fixture wires
 * the components by hand, hands each module its definition and then initializes the actor, so the
 * tests read finished tag counts, abilities and active effects. The definitions are members shared
 * by all builds of a test: edits must come before Build, which makes a new actor from them.
 * Expected results depend on whether that actor holds state authority.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/Abilities/RPGAbilitiesComponent.h"
#include "framework/RPG/Characters/RPGCharacterComponent.h"
#include "framework/RPG/Classes/RPGClassComponent.h"
#include "framework/RPG/Hurts/HurtComponent.h"
#include "framework/RPG/Hurts/HurtFlashFeedback.h"
#include "framework/RPG/Races/RPGRaceComponent.h"
#include "framework/RPG/RPGEffectsComponent.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Korrin::RPG;

// The path is computed last, when id and name are already in place. Tests tell tags apart by these
// objects, so each one made here gets its own id.
std::shared_ptr<RPGTagEntity> MakeTag(int id, const std::string& name)
{
    auto tag = std::make_shared<RPGTagEntity>();
    tag->_id = id;
    tag->Name = name;
    tag->TagPath = tag->ComputePath();
    return tag;
}

class CharactersTest : public Testing::EngineFixture {
protected:
    // The service locator is reached through a shared instance that outlives the fixture, so its
    // registrations are dropped here to keep them out of the next test.
    ~CharactersTest() override { Korrin::Architecture::AppServiceLocator::Instance().Clear(); }

    // May run several times in one test. Each call creates another actor and points _actor, _tags
    // and _abilities at it, so pointers read before a rebuild refer to the previous actor.
    void Build(bool authority)
    {
        auto* object = Engine::GameObject::Create("Hero");
        _actor = object->AddComponent<Korrin::Core::Actor>();
        _actor->HasNetworkingStateAuthority = authority;
        _tags = object->AddComponent<RPGTagsComponent>();
        auto* effects = object->AddComponent<RPGEffectsComponent>();
        effects->_tagsModule = _tags;
        _abilities = object->AddComponent<Abilities::RPGAbilitiesComponent>();
        auto* character = object->AddComponent<Characters::RPGCharacterComponent>();
        auto* race = object->AddComponent<Races::RPGRaceComponent>();
        auto* klass = object->AddComponent<Classes::RPGClassComponent>();
        character->_actor = race->_actor = klass->_actor = _tags->_actor = _abilities->_actor = effects->_actor = _actor;
        character->Reset(); // finds the three modules on the actor
        race->_tagsModule = klass->_tagsModule = _tags;
        // Definitions are handed over before Initialize, because the tests expect tags, abilities
        // and effects to be there as soon as Build returns.
        race->SetRace(_race);
        klass->SetClass(_class);
        character->SetCharacterEntity(_character);
        _actor->_actorComponents = {_tags, effects, _abilities, character, race, klass};
        _tags->SetTag(_stale, 3); // replaced by the definition's tags
        _actor->Initialize();
    }

    // A tag that has no entry counts as 0, so a caller can't tell a missing tag from one whose
    // count fell to zero.
    int Count(const std::shared_ptr<RPGTagEntity>& tag) const
    {
        const auto* count = _tags->GetAllTags().Find(*tag);
        return count ? *count : 0;
    }

    std::shared_ptr<RPGTagEntity> _human = MakeTag(1, "Human"), _mage = MakeTag(2, "Mage"), _hero = MakeTag(3, "Hero"), _stale = MakeTag(4, "Stale");
    // Members are initialized in declaration order, and these lambdas copy the tag pointers. The
    // tags must therefore stay declared above the definitions, or null tags would be copied.
    std::shared_ptr<Races::RPGRaceEntity> _race = [this] {
        auto race = std::make_shared<Races::RPGRaceEntity>();
        race->Tags = {_human, _hero};
        return race;
    }();
    std::shared_ptr<Classes::RPGClassEntity> _class = [this] {
        auto klass = std::make_shared<Classes::RPGClassEntity>();
        klass->Tags = {_mage};
        return klass;
    }();
    std::shared_ptr<Characters::RPGCharacterEntity> _character = [this] {
        auto character = std::make_shared<Characters::RPGCharacterEntity>();
        character->Tags = {_hero, _hero}; // the second is a content error and is skipped
        auto ability = std::make_shared<Abilities::RPGAbilityEntity>();
        ability->_id = 9;
        character->Abilities = {{ability, 2, "Primary"}};
        return character;
    }();
    Korrin::Core::Actor* _actor = nullptr;
    RPGTagsComponent* _tags = nullptr;
    Abilities::RPGAbilitiesComponent* _abilities = nullptr;
};

// With authority Hero counts 2: one from the character, whose duplicate is skipped, and one from
// the race. Without authority race and class add nothing, so Hero stays at 1 and Human and Mage at
// 0. The ability is granted in both cases.
TEST_F(CharactersTest, DefinitionReplacesTagsGrantsAbilitiesAndRaceAndClassAddOnTop)
{
    struct Case {
        bool authority;
        int hero, human, mage;
    };
    for (const Case& c : {Case{true, 2, 1, 1}, Case{false, 1, 0, 0}}) {
        Build(c.authority);
        EXPECT_EQ(Count(_stale), 0) << c.authority;
        EXPECT_EQ(Count(_hero), c.hero) << c.authority;
        EXPECT_EQ(Count(_human), c.human) << c.authority;
        EXPECT_EQ(Count(_mage), c.mage) << c.authority;
        // Stops the test when the list is empty, since front() on the next line would then be
        // undefined.
        ASSERT_EQ(_abilities->ActivatableAbilities().size(), 1u);
        EXPECT_EQ(_abilities->ActivatableAbilities().front()->Level, 2);
    }
}

TEST_F(CharactersTest, DefinitionsEffectsApplyAtStartOnlyWithStateAuthority)
{
    auto shield = MakeTag(5, "Shield");
    auto effect = std::make_shared<RPGEffectEntity>();
    effect->DurationPolicy = RPGEffectDurationPolicy::Infinite;
    effect->Tags.GrantedTags = {shield};
    // The definition is changed before the first Build, and both builds read it. The infinite
    // duration keeps the effect in the active list, where it can be counted.
    _character->Effects = {{effect, 3}};
    for (bool authority : {true, false}) {
        Build(authority);
        auto* effects = _actor->GetGameObject()->GetComponent<RPGEffectsComponent>();
        ASSERT_EQ(effects->ActiveEffectsData.size(), authority ? 1u : 0u) << authority;
        EXPECT_EQ(Count(shield), authority ? 1 : 0);
        if (authority) {
            EXPECT_EQ(effects->ActiveEffectsData.front()->Level, 3);
        }
    }
}

TEST_F(CharactersTest, HurtFlashRestartsOnASecondHitAndRestoresTheMaterialOnce)
{
    auto* object = Engine::GameObject::Create("Body");
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    auto original = std::make_shared<Engine::Material>(Engine::Material{"Skin"});
    auto flash = std::make_shared<Engine::Material>(Engine::Material{"Flash", Engine::Color{1, 0, 0, 1}});
    renderer->SharedMaterial = original;
    auto* feedback = object->AddComponent<Hurts::HurtFlashFeedback>();
    feedback->_renderer = renderer;
    feedback->_flashEffectMaterial = flash;
    feedback->_duration = 0.15f;
    auto* hurt = object->AddComponent<Hurts::HurtComponent>();
    hurt->_effects = {feedback, nullptr};
    hurt->Initialize();

    hurt->ShowHurt(5, false, nullptr);
    EXPECT_EQ(renderer->SharedMaterial, flash);
    Step(6); // 0.1 s of 1/60 frames
    // This hit lands while the flash material is showing. If it took that material for the one to
    // restore, the sprite would never return to Skin.
    hurt->ShowHurt(5, true, nullptr);
    Step(6);
    // Without a restart the 0.15 s flash would have ended before this point.
    EXPECT_EQ(renderer->SharedMaterial, flash); // 0.2 s after the first hit, 0.1 after the second
    Step(6);
    EXPECT_EQ(renderer->SharedMaterial, original);

    // No frame passes between the hit and Deinitialize, so the restore must come from the shutdown
    // and not from the timer running out.
    hurt->ShowHurt(1, false, nullptr);
    hurt->Deinitialize();
    EXPECT_EQ(renderer->SharedMaterial, original);
}

} // namespace
