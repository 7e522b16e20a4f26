/*
 * Checks how attribute values are computed, first on an Aggregator alone and then through an
 * RPGAttributesComponent attached to an actor. In the component tests a base value is set, a
 * recalculation folds in instant modifiers and applies clamps, and the current value follows from
 * the aggregated modifiers. The fixture turns both change events into short texts in one list, so
 * tests can check the number of events, their values and their order. The attribute set must be in
 * place before the actor is initialised, and the subscriptions come after that, so setup leaves no
 * events behind.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/RPG/Aggregator.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Korrin::RPG;
using AttrPtr = std::shared_ptr<RPGAttributeEntity>;

AttrPtr MakeAttribute(int id, const std::string& name)
{
    auto attribute = std::make_shared<RPGAttributeEntity>();
    attribute->_id = id;
    attribute->Name = name;
    return attribute;
}

// One row entry for the modifier table; a stack count of 1 leaves the magnitude as given.
struct Mod {
    float magnitude;
    ModifierOperation operation;
    int stacks = 1;
};

TEST(Aggregator, EvaluatesModifiersAsSpecified)
{
    using Op = ModifierOperation;
    // Adds are summed onto the base first, then the multipliers' distances from 1 are summed into
    // one factor. So (10 + 2 + 3) * (1 + 0.5 + 0.5) = 30, where multiplying them in turn would
    // give 33.75. Three stacks of 1.2 make 1 + 3 * 0.2 = 1.6, hence 16. With overrides 7 and then
    // 9 the result is 9, and the add and the multiply are ignored.
    struct Case {
        const char* name;
        float base;
        std::vector<Mod> mods;
        float expected;
    } cases[] = {
        {"no modifiers", 10, {}, 10},
        {"adds and multipliers as deviations from 1", 10, {{2, Op::Add}, {3, Op::Add}, {1.5f, Op::Multiply}, {1.5f, Op::Multiply}}, 30},
        {"two multipliers 1.1 and 1.2 make 1.3", 10, {{1.1f, Op::Multiply}, {1.2f, Op::Multiply}}, 13},
        {"stacks scale the deviation", 10, {{1.2f, Op::Multiply, 3}}, 16},
        {"divisor", 10, {{2, Op::Divide}}, 5},
        {"latest override wins over everything", 10, {{7, Op::Override}, {5, Op::Add}, {9, Op::Override}, {2, Op::Multiply}}, 9},
    };
    for (const Case& c : cases) {
        Aggregator aggregator(MakeAttribute(1, "A"), false);
        // Stacks is set on the returned modifier, which has to happen before the first evaluation
        // because the result is then cached.
        for (const Mod& m : c.mods) aggregator.AddAggregatedMod(m.magnitude, m.operation)->Stacks = m.stacks;
        // A new aggregator must compute its first result even when not forced; the row without
        // modifiers would otherwise not give back its base.
        EXPECT_FLOAT_EQ(aggregator.EvaluateAggregatedModsWithBase(c.base, false), c.expected) << c.name;
    }
}

TEST(Aggregator, CachesUntilDirtyAndRemovesTheGivenModifier)
{
    Aggregator aggregator(MakeAttribute(1, "A"), false);
    auto mod = aggregator.AddAggregatedMod(5, ModifierOperation::Add);
    EXPECT_FLOAT_EQ(aggregator.EvaluateAggregatedModsWithBase(1, false), 6);
    EXPECT_FALSE(aggregator.IsAggregatedModsDirty());
    EXPECT_FLOAT_EQ(aggregator.EvaluateAggregatedModsWithBase(100, false), 6); // cached
    // Removal goes by the modifier object handed out by AddAggregatedMod, not by magnitude and
    // operation.
    aggregator.RemoveMod(mod);
    EXPECT_FALSE(aggregator.IsAggregatedModsDirty()); // the caller marks it
    // Passing true forces a new computation. The cached 6 would still come back otherwise, since
    // removal left the aggregator unmarked.
    EXPECT_FLOAT_EQ(aggregator.EvaluateAggregatedModsWithBase(100, true), 100);

    aggregator.AddInstantMod(4, ModifierOperation::Add);
    EXPECT_FLOAT_EQ(aggregator.EvaluateInstantModsWithBase(10, false), 14);
    // Even a forced evaluation finds the instant modifier gone, so it cannot be applied a second
    // time.
    EXPECT_FLOAT_EQ(aggregator.EvaluateInstantModsWithBase(10, true), 10); // consumed
}

// An attributes component with attributes A (clamped: no Min, Max B) and B, and C with no clamp.
class RPGAttributesComponentTest : public Testing::EngineFixture {
protected:
    RPGAttributesComponentTest()
    {
        _set->_id = 10;
        _set->Attributes = {{_a, true}, {_b, true}, {_c, false}};
        // A has no lower attribute and takes B as its upper one. The tests below show that the
        // missing lower limit acts as 0.
        _set->AttributesClamp = {{_a, nullptr, _b}};
        auto* object = Engine::GameObject::Create("Account");
        _actor = object->AddComponent<Korrin::Core::Actor>();
        _attributes = object->AddComponent<RPGAttributesComponent>();
        _attributes->_attributeSet = _set;
        // The actor needs the component in its list before Initialize, which then initialises it
        // and creates the attributes.
        _actor->_actorComponents = {_attributes};
        _actor->Initialize();
        _attributes->OnAttributeBaseValueChanged.Subscribe([this](const RPGAttributeChangeData& d) { Record("base", d); });
        _attributes->OnAttributeCurrentValueChanged.Subscribe([this](const RPGAttributeChangeData& d) { Record("current", d); });
    }

    void Record(const char* kind, const RPGAttributeChangeData& d)
    {
        // Gives texts such as "base C 0->5". The old value comes from the event, but the new one
        // is read from the attribute at that moment; both are cut to whole numbers.
        _events.push_back(std::string(kind) + " " + d.Attribute->AttributeEntity()->Name + " " + std::to_string(int(d.OldValue)) + "->" +
                          std::to_string(int(kind[0] == 'b' ? d.Attribute->BaseValue() : d.Attribute->CurrentValue())));
    }

    // The usual two steps of a change: the first moves the base value, the second brings the
    // current value up to date.
    void Set(const AttrPtr& attribute, float value)
    {
        _attributes->GetAttributeForEntity(attribute.get())->SetBaseValue(value);
        _attributes->RecalculateAttribute(attribute->ID());
    }

    AttrPtr _a = MakeAttribute(1, "A");
    AttrPtr _b = MakeAttribute(2, "B");
    AttrPtr _c = MakeAttribute(3, "C");
    std::shared_ptr<RPGAttributeSetEntity> _set = std::make_shared<RPGAttributeSetEntity>();
    Korrin::Core::Actor* _actor = nullptr;
    RPGAttributesComponent* _attributes = nullptr;
    std::vector<std::string> _events;
};

TEST_F(RPGAttributesComponentTest, CounterUpdateRaisesBaseTwiceAndCurrentOnce)
{
    auto* c = _attributes->GetAttributeByEntityID(3);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->CurrentValue(), 0);
    EXPECT_EQ(_attributes->GetBonusValue(3), 0);

    c->SetBaseValue(5);
    EXPECT_EQ(c->CurrentValue(), 0); // only the recalculation moves it
    EXPECT_TRUE(c->IsDirty());
    _attributes->RecalculateAttribute(3);
    EXPECT_EQ(c->CurrentValue(), 5);
    EXPECT_FALSE(c->IsDirty());
    // SetBaseValue raises the first event. The recalculation writes the base back, which raises
    // 5->5, and then moves the current value.
    EXPECT_EQ(_events, (std::vector<std::string>{"base C 0->5", "base C 5->5", "current C 0->5"}));
}

TEST_F(RPGAttributesComponentTest, ChangeEventsFireEvenWhenTheValueIsUnchanged)
{
    // C already stands at 0, and the same three events still arrive, so a listener has to compare
    // old and new itself if it cares.
    Set(_c, 0);
    EXPECT_EQ(_events, (std::vector<std::string>{"base C 0->0", "base C 0->0", "current C 0->0"}));
}

TEST_F(RPGAttributesComponentTest, ClampReadsLiveLimitsOfOtherAttributes)
{
    // B comes first because it is A's upper limit: with B still at 0, A would be held at 0. With B
    // at 10, 12 becomes 10.
    Set(_b, 10);
    Set(_a, 12);
    // The clamp reaches the stored base value as well as the current one, so the surplus 2 is not
    // kept for a later, higher limit.
    EXPECT_EQ(_attributes->GetBaseValue(_a.get()), 10);
    EXPECT_EQ(_attributes->GetCurrentValue(_a.get()), 10);
    Set(_a, -3);
    EXPECT_EQ(_attributes->GetBaseValue(_a.get()), 0);
    EXPECT_EQ(_attributes->GetCurrentValue(_a.get()), 0);
    Set(_c, -3); // no clamp entry: left alone
    EXPECT_EQ(_attributes->GetCurrentValue(_c.get()), -3);
}

TEST_F(RPGAttributesComponentTest, ModifiersShapeTheCurrentValueAndInstantOnesFoldIntoBase)
{
    Aggregator* agg = nullptr;
    // Asserted because agg is dereferenced right after. Modifiers go straight into the component's
    // aggregator and take effect at the next recalculation.
    ASSERT_TRUE(_attributes->TryGetAggregator(_c.get(), agg));
    Set(_c, 10);
    agg->AddInstantMod(4, ModifierOperation::Add);
    _attributes->RecalculateAttribute(3);
    // The instant 4 becomes part of the base, 10 + 4 = 14. If it stayed in the aggregator, the
    // next recalculation would make the base 18.
    EXPECT_EQ(_attributes->GetBaseValue(3), 14);
    agg->AddAggregatedMod(2, ModifierOperation::Multiply);
    _attributes->RecalculateAttribute(3);
    EXPECT_EQ(_attributes->GetBaseValue(3), 14); // the instant one is gone
    EXPECT_EQ(_attributes->GetCurrentValue(3), 28);
    // The bonus is the current value minus the base, 28 - 14.
    EXPECT_EQ(_attributes->GetBonusValue(3), 14);
}

TEST_F(RPGAttributesComponentTest, UnknownAttributesReadZeroAndRecalculateNothing)
{
    EXPECT_EQ(_attributes->GetAttributeByEntityID(99), nullptr);
    EXPECT_EQ(_attributes->GetCurrentValue(99), 0);
    _attributes->RecalculateAttribute(99);
    // The cast selects the overload that takes an attribute pointer; null is accepted and does
    // nothing.
    _attributes->RecalculateAttribute(static_cast<RPGAttribute*>(nullptr));
    EXPECT_TRUE(_events.empty());
}

TEST_F(RPGAttributesComponentTest, ReinitialisingKeepsTheAttributeObjects)
{
    Set(_c, 7);
    // Held across the restart: Deinitialize resets the attribute, 7 back to 0, but must not
    // destroy it, since others may keep the pointer.
    auto* before = _attributes->GetAttributeByEntityID(3);
    _actor->Deinitialize();
    EXPECT_EQ(before->BaseValue(), 0);
    // Drops the events from setting C to 7, so what follows starts from an empty list.
    _events.clear();
    before->SetBaseValue(1); // no forwarder while deinitialised
    EXPECT_TRUE(_events.empty());
    _actor->Initialize();
    EXPECT_EQ(_attributes->GetAttributeByEntityID(3), before);
    EXPECT_EQ(_attributes->Attributes().size(), 3u);
    before->SetBaseValue(2);
    EXPECT_EQ(_events.size(), 1u); // subscribed once again, not twice
}

TEST_F(RPGAttributesComponentTest, AttributeListedTwiceFailsInitialisation)
{
    auto second = std::make_shared<RPGAttributeSetEntity>();
    second->Attributes = {{_c, true}};
    // This component has no actor and is initialised directly, so the exception reaches the test.
    auto* component = Engine::GameObject::Create("Twice")->AddComponent<RPGAttributesComponent>();
    component->_attributeSets = std::make_unique<std::vector<std::shared_ptr<RPGAttributeSetEntity>>>();
    // The first set brings A, B and C. The second lists C again, which is where initialisation
    // stops, with three attributes already created.
    component->_attributeSets->push_back(_set);
    component->_attributeSets->push_back(second);
    EXPECT_THROW(component->Initialize(), std::invalid_argument);
    EXPECT_EQ(component->Attributes().size(), 3u); // those before the duplicate remain
}

} // namespace
