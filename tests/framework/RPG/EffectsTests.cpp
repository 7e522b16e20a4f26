/*
 * Covers how effects change attributes and tags over their life, along with the curve tables and
 * magnitude calculations that supply their numbers. Most tests shape a definition made by Effect,
 * send it through Apply and then compare the attribute's base and current values, the active list
 * and the logged notifications. Instant effects and periodic ticks move the base value, while
 * lasting effects hold a modifier that shows in the current value until they end. The attribute
 * starts at 10, and tests step the engine to let durations and periods run.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/VantorGameTimeProvider.h"
#include "framework/RPG/CurveTable.h"
#include "framework/RPG/ModifierMagnitudeCalculations.h"
#include "framework/RPG/RPGEffectsComponent.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Korrin::RPG;

// Sets the path to the name directly instead of computing it, so both are the same string.
std::shared_ptr<RPGTagEntity> MakeTag(int id, const std::string& name)
{
    auto tag = std::make_shared<RPGTagEntity>();
    tag->_id = id;
    tag->Name = tag->TagPath = name;
    return tag;
}

// Relies on the default calculation kind, which with no table set yields the multiplier itself
// whatever the level: 2.5 stays 2.5 at level 4.
ModifierMagnitudeCalculations Constant(float value)
{
    ModifierMagnitudeCalculations magnitude;
    magnitude.ScalableFloatMagnitude.Multiplier = value;
    return magnitude;
}

// An actor with tags, attributes (A at base 10) and effects, on the engine's game clock.
class EffectsTest : public Testing::EngineFixture {
protected:
    // The order matters: the clock and database are registered before the actor exists, the
    // attribute set is assigned before Initialize, and the base value is written after it, when
    // the attribute can be looked up.
    EffectsTest()
    {
        Korrin::Core::VantorGameTimeProvider::InitializeAsDefaultApplicationTimeProvider();
        auto database = std::make_shared<RPGGameDatabase>();
        database->Tags = {_granted, _needed, _shield, _ignore};
        database->InitializeCache();
        Korrin::Architecture::AppServiceLocator::Instance().Register<RPGGameDatabase>(database, Korrin::Architecture::ServiceLocatorScope::Application);
        _attribute->_id = 1;
        _attribute->Name = "A";
        _set->_id = 2;
        _set->Attributes = {{_attribute, true}};
        auto* object = Engine::GameObject::Create("Hero");
        _actor = object->AddComponent<Korrin::Core::Actor>();
        _tags = object->AddComponent<RPGTagsComponent>();
        _attributes = object->AddComponent<RPGAttributesComponent>();
        _attributes->_attributeSet = _set;
        _effects = object->AddComponent<RPGEffectsComponent>();
        _actor->_actorComponents = {_tags, _attributes, _effects};
        // Runs once all three components are on the object; this fixture doesn't wire the effects
        // component to the others by hand.
        _effects->Reset();
        _actor->Initialize();
        _attributes->GetAttributeByEntityID(1)->SetBaseValue(10);
        // Setting the base doesn't count as a recalculation here, so this call brings the current
        // value to 10 as well.
        _attributes->RecalculateAttribute(1);
        // The subscriptions come last, so the log of each test starts empty and holds nothing from
        // the setup.
        _subscriptions.push_back(_effects->OnEffectAdded.SubscribeScoped([this](const RPGEffectSpecsPtr&) { _log.push_back("added"); }));
        _subscriptions.push_back(_effects->OnEffectChanged.SubscribeScoped([this](const RPGEffectSpecsPtr&) { _log.push_back("changed"); }));
        _subscriptions.push_back(_effects->OnEffectRemoved.SubscribeScoped([this](const RPGEffectSpecsPtr&) { _log.push_back("removed"); }));
    }

    // Each call takes the next id, starting at 101, so two calls never produce the same
    // definition. Applying one returned definition repeatedly is what exercises stacking. The
    // result carries one modifier on A and may be edited before it is applied.
    std::shared_ptr<RPGEffectEntity> Effect(RPGEffectDurationPolicy policy, ModifierOperation op, float magnitude)
    {
        auto effect = std::make_shared<RPGEffectEntity>();
        effect->_id = ++_lastId;
        effect->Name = "Effect" + std::to_string(_lastId);
        effect->DurationPolicy = policy;
        RPGAttributeModifier modifier;
        modifier.Attribute = _attribute;
        modifier.Operation = op;
        modifier.ModifierMagnitude = Constant(magnitude);
        effect->Modifiers.push_back(modifier);
        return effect;
    }

    // Builds level 1 specs aimed at the fixture's actor, who is also the instigator unless another
    // is given. It returns what the component hands back, not the specs built here, so for a
    // stacking effect the caller can read the count of the whole stack. A refused effect gives
    // null.
    RPGEffectSpecsPtr Apply(const std::shared_ptr<RPGEffectEntity>& effect, Korrin::Core::Actor* instigator = nullptr)
    {
        auto specs = std::make_shared<RPGEffectSpecs>(effect, 1, instigator ? instigator : _actor, _actor);
        RPGEffectSpecsPtr applied;
        return _effects->TryApplyEffect(specs, applied) ? applied : nullptr;
    }

    // Both helpers look the attribute up by id 1, the id set in the constructor.
    float Base() const { return _attributes->GetBaseValue(1); }
    float Current() const { return _attributes->GetCurrentValue(1); }

    int _lastId = 100;
    std::shared_ptr<RPGAttributeEntity> _attribute = std::make_shared<RPGAttributeEntity>();
    std::shared_ptr<RPGAttributeSetEntity> _set = std::make_shared<RPGAttributeSetEntity>();
    std::shared_ptr<RPGTagEntity> _granted = MakeTag(50, "Granted");
    std::shared_ptr<RPGTagEntity> _needed = MakeTag(61, "Needed");
    std::shared_ptr<RPGTagEntity> _shield = MakeTag(62, "Shield");
    std::shared_ptr<RPGTagEntity> _ignore = MakeTag(63, "Ignore");
    Korrin::Core::Actor* _actor = nullptr;
    RPGTagsComponent* _tags = nullptr;
    RPGAttributesComponent* _attributes = nullptr;
    RPGEffectsComponent* _effects = nullptr;
    std::vector<std::string> _log;
    // Its callbacks write to _log, so it has to stay declared after it: members are destroyed in
    // reverse order.
    std::vector<Engine::ScopedSubscription> _subscriptions; // gone before the actor is torn down
};

// Level 3 lies halfway between columns 1 and 5, so 10 + 40 x 2/4 = 30. Level 7 is two fifths of
// the way from 5 to 10, so 50 + 50 x 2/5 = 70. Levels 0 and 12 lie outside and take the nearest
// end value.
TEST(CurveTable, InterpolatesBetweenColumnsAndHoldsOutside)
{
    auto property = std::make_shared<CurveTableProperty>();
    CurveTable table;
    table.Columns = {1, 5, 10};
    table.Rows.push_back(CurveTableRow{property, false, {10, 50, 100}, {}});
    struct Case {
        int level;
        float expected;
    } cases[] = {{0, 10}, {1, 10}, {3, 30}, {7, 70}, {10, 100}, {12, 100}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(table.Evaluate(property.get(), c.level), c.expected) << c.level;
    // Rows are matched by the property object, so a new one finds none. The temporary lives until
    // the end of the full expression, which keeps the raw pointer valid during the call.
    EXPECT_EQ(table.Evaluate(std::make_shared<CurveTableProperty>().get(), 3), 0); // no row
    EXPECT_EQ(table.MaxLevel(), 10);

    // This row has one value for three columns. Validation fills it up by repeating the 4, so that
    // each column has a value to read.
    table.Rows.push_back(CurveTableRow{std::make_shared<CurveTableProperty>(), false, {4}, {}});
    table.OnValidate();
    EXPECT_EQ(table.Rows[1].ColumnValues, (std::vector<float>{4, 4, 4}));
}

TEST_F(EffectsTest, MagnitudesEvaluateByTheirKind)
{
    auto dataTag = MakeTag(60, "Data");
    // No effect definition is needed to evaluate a magnitude; level 4 and the two actors are
    // enough for the kinds tested here.
    RPGEffectSpecs specs(nullptr, 4, _actor, _actor);
    ModifierMagnitudeCalculations scalable = Constant(2.5f);
    EXPECT_FLOAT_EQ(scalable.Evaluate(specs), 2.5f);

    ModifierMagnitudeCalculations table = Constant(2);
    table.ScalableFloatMagnitude.Table = std::make_shared<CurveTable>();
    table.ScalableFloatMagnitude.Property = std::make_shared<CurveTableProperty>();
    table.ScalableFloatMagnitude.Table->Columns = {1, 5};
    table.ScalableFloatMagnitude.Table->Rows.push_back(CurveTableRow{table.ScalableFloatMagnitude.Property, false, {1, 5}, {}});
    EXPECT_FLOAT_EQ(table.Evaluate(specs), 8); // level 4 reads 4, times 2

    ModifierMagnitudeCalculations based;
    based.CalculationType = MMCCalculationType::AttributeBased;
    based.AttributeBasedMagnitude.Coeficient.Multiplier = 2;
    based.AttributeBasedMagnitude.PreMultiplyAdditiveValue.Multiplier = 1;
    based.AttributeBasedMagnitude.PostMultiplyAdditiveValue.Multiplier = 3;
    based.AttributeBasedMagnitude.BackingAttribute = {_attribute, AttributeSource::Target};
    EXPECT_FLOAT_EQ(based.Evaluate(specs), 25); // (10 + 1) x 2 + 3
    // Without an attribute the backing value counts as 0, while the additions and the coefficient
    // still apply: (0 + 1) x 2 + 3 = 5.
    based.AttributeBasedMagnitude.BackingAttribute.Attribute = nullptr;
    EXPECT_FLOAT_EQ(based.Evaluate(specs), 5);

    ModifierMagnitudeCalculations byCaller;
    byCaller.CalculationType = MMCCalculationType::SetByCaller;
    byCaller.DataTag = dataTag;
    // Reading a tag for which no value was set gives 0 rather than failing.
    EXPECT_EQ(byCaller.Evaluate(specs), 0);
    specs.SetValue(dataTag.get(), 7);
    EXPECT_EQ(byCaller.Evaluate(specs), 7);
}

// The application succeeds and returns specs although nothing stays active. Both notifications are
// raised within the one call, and the granted tag is not left on the actor.
TEST_F(EffectsTest, InstantEffectChangesTheBaseAndLeavesNothingActive)
{
    auto effect = Effect(RPGEffectDurationPolicy::Instant, ModifierOperation::Add, 5);
    effect->Tags.GrantedTags = {_granted};
    ASSERT_TRUE(Apply(effect));
    EXPECT_EQ(Base(), 15);
    EXPECT_EQ(Current(), 15);
    EXPECT_EQ(_log, (std::vector<std::string>{"added", "removed"}));
    EXPECT_TRUE(_effects->ActiveEffectsData.empty());
    EXPECT_FALSE(_tags->HasTag(_granted.get()));
}

// The modifier touches only the current value, 10 x 1.5 = 15, with the base left at 10. That is
// why removal can bring back 10 without undoing any arithmetic.
TEST_F(EffectsTest, InfiniteEffectHoldsItsModifierUntilRemoved)
{
    auto effect = Effect(RPGEffectDurationPolicy::Infinite, ModifierOperation::Multiply, 1.5f);
    effect->Tags.GrantedTags = {_granted};
    auto specs = Apply(effect);
    ASSERT_TRUE(specs);
    EXPECT_EQ(Current(), 15);
    EXPECT_EQ(Base(), 10);
    EXPECT_TRUE(_tags->HasTag(_granted.get()));
    _effects->RemoveEffect(specs, false);
    EXPECT_EQ(Current(), 10);
    EXPECT_FALSE(_tags->HasTag(_granted.get()));
    _effects->RemoveEffect(specs, false); // already gone: the tag count is not taken twice
    EXPECT_EQ(_log, (std::vector<std::string>{"added", "removed"}));
}

// The immediate recalculation raises the change event while the outer effect is still adding its
// modifiers, and the listener then applies 16 more effects. Lists grow under the running
// application, so a reference it held into one of them across the callback could dangle.
TEST_F(EffectsTest, AListenerThatAppliesEffectsDuringAnImmediateRecalculationLosesNoModifier)
{
    auto effect = Effect(RPGEffectDurationPolicy::Infinite, ModifierOperation::Add, 1);
    effect->Modifiers.push_back(effect->Modifiers.front()); // a second modifier on the same attribute
    effect->ImmediateRecalculateAttributes = true;
    std::vector<RPGEffectSpecsPtr> others;
    bool reacting = false;
    // Declared after the locals it captures by reference, so the subscription ends before they do.
    auto reaction = _attributes->OnAttributeCurrentValueChanged.SubscribeScoped([&](const RPGAttributeChangeData&) {
        // The nested applications can raise this same event. The flag stops the recursion, and the
        // filled list stops later changes from starting another round.
        if (reacting || !others.empty()) return;
        reacting = true; // the first change brings many more effects, as a combo would
        for (int i = 0; i < 16; ++i) others.push_back(Apply(Effect(RPGEffectDurationPolicy::Infinite, ModifierOperation::Add, 0)));
        reacting = false;
    });
    auto specs = Apply(effect);
    ASSERT_TRUE(specs);
    EXPECT_EQ(others.size(), 16u);
    // The 16 nested effects add 0 each, so the result shows the outer effect alone: 10 + 1 + 1. A
    // value of 11 would mean one of its modifiers was lost.
    EXPECT_EQ(Current(), 12);
    _effects->RemoveEffect(specs, false);
    EXPECT_EQ(Current(), 10); // both modifiers went with their effect
    for (const auto& other : others) EXPECT_TRUE(other);
}

TEST_F(EffectsTest, DurationAndPeriodRunOnGameTime)
{
    auto timed = Effect(RPGEffectDurationPolicy::HasDuration, ModifierOperation::Add, 4);
    timed->DurationMagnitude = Constant(1);
    Apply(timed);
    EXPECT_EQ(Current(), 14);
    // The duration is 1 s: the effect still holds at 0.9 s and is gone at 1.1 s. The margins keep
    // the checks clear of the exact frame on which it expires.
    Driver().StepSeconds(0.9);
    EXPECT_EQ(Current(), 14);
    Driver().StepSeconds(0.2);
    EXPECT_EQ(Current(), 10);
    EXPECT_TRUE(_effects->ActiveEffectsData.empty());

    auto periodic = Effect(RPGEffectDurationPolicy::Infinite, ModifierOperation::Add, 1);
    periodic->Period = Constant(0.5f);
    periodic->ExecutePeriodicEffectOnApplication = true;
    auto specs = Apply(periodic);
    EXPECT_EQ(Base(), 11); // ticked on application, folded into the base
    // Ticks at 0.5 s and 1.0 s take the base from 11 to 13; the extra 0.05 s makes sure the second
    // one has run.
    Driver().StepSeconds(1.05);
    EXPECT_EQ(Base(), 13);
    _effects->RemoveEffect(specs, false);
    // One more second would bring two more ticks, and a base of 15, if the timer were still
    // running.
    Driver().StepSeconds(1);
    EXPECT_EQ(Base(), 13); // the ticks are permanent, the timer stopped
}

TEST_F(EffectsTest, StackingFollowsTheStackCount)
{
    auto byTarget = Effect(RPGEffectDurationPolicy::Infinite, ModifierOperation::Add, 2);
    byTarget->StackingType = RPGEffectStackingType::AggregateByTarget;
    byTarget->StackingLimit = 3;
    RPGEffectSpecsPtr stack;
    // The limit doesn't refuse the later applications: they still return specs, but the count
    // stays at 3, which makes 10 + 3 x 2 = 16.
    for (int i = 0; i < 5; ++i) stack = Apply(byTarget);
    EXPECT_EQ(stack->TargetStackCount, 3);
    EXPECT_EQ(_effects->ActiveEffectsData.size(), 1u);
    EXPECT_EQ(Current(), 16); // three stacks, not five
    // Removing a stacked effect takes one stack per call, so three calls are needed before it
    // leaves the active list.
    _effects->RemoveEffect(stack, false);
    EXPECT_EQ(stack->TargetStackCount, 2);
    EXPECT_EQ(Current(), 14); // a stack taken takes its modifier stack
    _effects->RemoveEffect(stack, false);
    _effects->RemoveEffect(stack, false);
    EXPECT_EQ(Current(), 10);
    EXPECT_TRUE(_effects->ActiveEffectsData.empty());

    // By source: each instigator counts up to the limit on its own.
    auto* other = Engine::GameObject::Create("Other")->AddComponent<Korrin::Core::Actor>();
    // One instigator applies three times and is held at 2, the other applies once, giving 10 + 2 +
    // 1 = 13. The specs kept from the first instigator also report the second one's count, so both
    // share one active effect.
    auto bySource = Effect(RPGEffectDurationPolicy::Infinite, ModifierOperation::Add, 1);
    bySource->StackingType = RPGEffectStackingType::AggregateBySource;
    bySource->StackingLimit = 2;
    for (int i = 0; i < 3; ++i) stack = Apply(bySource, _actor);
    Apply(bySource, other);
    EXPECT_EQ(stack->SourceStackCount(_actor), 2);
    EXPECT_EQ(stack->SourceStackCount(other), 1);
    EXPECT_EQ(Current(), 13);
}

// Two stacks of +2 give 14 before the first expiry. Clearing everything leaves 10, dropping one
// stack leaves 12, and a plain refresh keeps both stacks at 14.
TEST_F(EffectsTest, StackExpirationPolicies)
{
    struct Case {
        RPGEffectStackingExpirationPolicy policy;
        bool activeAfterFirstExpiry;
        float currentAfterFirstExpiry;
    } cases[] = {
        {RPGEffectStackingExpirationPolicy::ClearEntireStack, false, 10},
        {RPGEffectStackingExpirationPolicy::RemoveSingleStackAndRefreshDuration, true, 12},
        {RPGEffectStackingExpirationPolicy::RefreshDuration, true, 14},
    };
    // The cases share one actor, so each has to end with nothing active and the value back at 10
    // before the next begins.
    for (const Case& c : cases) {
        auto effect = Effect(RPGEffectDurationPolicy::HasDuration, ModifierOperation::Add, 2);
        effect->DurationMagnitude = Constant(1);
        effect->StackingType = RPGEffectStackingType::AggregateByTarget;
        effect->StackingLimit = 5;
        effect->StackExpirationPolicy = c.policy;
        Apply(effect);
        // The second application comes without a step in between, so both stacks run on the same
        // second.
        Apply(effect);
        EXPECT_EQ(Current(), 14);
        Driver().StepSeconds(1.05);
        EXPECT_EQ(!_effects->ActiveEffectsData.empty(), c.activeAfterFirstExpiry) << static_cast<int>(c.policy);
        EXPECT_EQ(Current(), c.currentAfterFirstExpiry) << static_cast<int>(c.policy);
        // An explicit removal takes one stack at a time.
        for (int i = 0; i < 3 && !_effects->ActiveEffectsData.empty(); ++i) _effects->RemoveAllEffects();
        EXPECT_TRUE(_effects->ActiveEffectsData.empty());
        EXPECT_EQ(Current(), 10);
    }
}

// With refresh the effect runs until 0.6 + 1 = 1.6 s, without it until 1.0 s. The check at 1.1 s
// therefore tells the policies apart, and at 1.7 s both have ended.
TEST_F(EffectsTest, AStackAddedLaterRefreshesTheDurationOnlyUnderTheRefreshPolicy)
{
    for (const auto policy : {RPGEffectStackingDurationPolicy::RefreshOnSuccessfulApplication, RPGEffectStackingDurationPolicy::NeverRefresh}) {
        const bool refresh = policy == RPGEffectStackingDurationPolicy::RefreshOnSuccessfulApplication;
        SCOPED_TRACE(refresh ? "refresh" : "never refresh");
        auto effect = Effect(RPGEffectDurationPolicy::HasDuration, ModifierOperation::Add, 2);
        effect->DurationMagnitude = Constant(1);
        effect->StackingType = RPGEffectStackingType::AggregateByTarget;
        effect->StackingLimit = 5;
        effect->StackDurationPolicy = policy;
        // Duration policy must be set by now, as the first application starts the timer that the
        // second may restart.
        Apply(effect);
        Driver().StepSeconds(0.6);
        Apply(effect); // the second stack, 0.6 s into the first one's second
        EXPECT_EQ(Current(), 14);
        Driver().StepSeconds(0.5); // 1.1 s after the first application
        EXPECT_EQ(!_effects->ActiveEffectsData.empty(), refresh);
        Driver().StepSeconds(0.6); // 1.1 s after the second
        EXPECT_TRUE(_effects->ActiveEffectsData.empty());
        EXPECT_EQ(Current(), 10);
    }
}

TEST_F(EffectsTest, RequirementsAndRemovalByTag)
{
    const auto& needed = _needed;
    auto refused = Effect(RPGEffectDurationPolicy::Infinite, ModifierOperation::Add, 1);
    refused->Tags.ApplicationTagRequirements = {needed};
    // A refused effect leaves no trace: null specs, no notification and an unchanged value.
    EXPECT_FALSE(Apply(refused));
    EXPECT_TRUE(_log.empty());
    EXPECT_EQ(Current(), 10);

    const auto& shield = _shield;
    auto first = Effect(RPGEffectDurationPolicy::Infinite, ModifierOperation::Add, 3);
    first->Tags.AssetTags = {shield};
    Apply(first);
    auto breaker = Effect(RPGEffectDurationPolicy::Infinite, ModifierOperation::Add, 1);
    breaker->Tags.RemoveEffectWithTags = {shield};
    // Drops the entry from the first application, so the log shows only what the breaker causes.
    _log.clear();
    Apply(breaker);
    EXPECT_EQ(_log, (std::vector<std::string>{"removed", "added"})); // removed before the new one is active
    // The first effect's +3 is gone and only the breaker's +1 counts; with both active it would be
    // 14.
    EXPECT_EQ(Current(), 11);
    ASSERT_EQ(_effects->ActiveEffectsData.size(), 1u);
    EXPECT_EQ(_effects->ActiveEffectsData[0]->EffectEntity, breaker);

    // The breaker is still active, so the current value is 11 over a base of 10. A cost of 12
    // would go below zero and is refused, while 11 lands exactly on 0 and is allowed. Measured
    // against the base, 11 would be refused too. Neither call applies the cost.
    auto cost = Effect(RPGEffectDurationPolicy::Instant, ModifierOperation::Add, -12);
    EXPECT_FALSE(_effects->CanApplyCostEffect(RPGEffectSpecs(cost, 1, _actor, _actor)));
    cost->Modifiers[0].ModifierMagnitude = Constant(-11);
    EXPECT_TRUE(_effects->CanApplyCostEffect(RPGEffectSpecs(cost, 1, _actor, _actor)));
}

TEST_F(EffectsTest, ModifierTagRequirementsAndInitialEffects)
{
    const auto& ignore = _ignore;
    auto effect = Effect(RPGEffectDurationPolicy::Infinite, ModifierOperation::Add, 5);
    // The tag sits in the second list, which blocks the modifier when the target has it; the first
    // list is empty and asks for nothing. The check affects this modifier alone, not the effect.
    effect->Modifiers[0].TargetTags = {RPGModifierTags{{}, {ignore}}};
    _tags->AddTag(ignore);
    Apply(effect);
    EXPECT_EQ(Current(), 10); // the modifier is skipped, the effect is active
    EXPECT_EQ(_effects->ActiveEffectsData.size(), 1u);

    // Empties the active list, so the values below come from the initial effects alone.
    _effects->RemoveAllEffects();
    _effects->_defaultInitialEffects = std::vector<RPGEffectData>{{Effect(RPGEffectDurationPolicy::Infinite, ModifierOperation::Add, 2), 1}};
    _effects->SetInitialValues({{Effect(RPGEffectDurationPolicy::Instant, ModifierOperation::Add, 1), 1}});
    // Applies the defaults and the values passed in, not one in place of the other: the instant +1
    // moves the base to 11, and the infinite +2 on top makes the current value 13.
    _effects->TryApplyInitialEffects();
    EXPECT_EQ(Base(), 11);
    EXPECT_EQ(Current(), 13);
}

} // namespace
