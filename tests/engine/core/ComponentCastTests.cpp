/*
 * Compares ComponentCast with dynamic_cast, which serves as the reference answer, over component
 * types that lay out their interfaces differently. The same objects are then looked up by
 * interface through GameObject, and TypeKey is checked to follow a component's type and not its
 * owner.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

struct IClickable {
    virtual ~IClickable() = default;
    virtual int Clicks() const = 0;
};
struct IHovered {
    virtual ~IHovered() = default;
    int hovers = 0;
};
struct Widget : Engine::Component {
    int id = 0;
};
// The interfaces sit at different distances from the Component part in each type.
struct Button final : Widget, IClickable {
    int Clicks() const override { return 1; }
};
// With IHovered first, the Component part doesn't start at the object's own address, so a cast has
// to shift the pointer; reinterpreting it would give a wrong address.
struct HoverButton final : IHovered, Widget, IClickable {
    int Clicks() const override { return 2; }
};
struct Label final : Engine::Component {};

class ComponentCastTest : public Testing::EngineFixture {};

TEST_F(ComponentCastTest, AnswersWhatDynamicCastAnswersEveryTime)
{
    auto* object = Engine::GameObject::Create("Widgets");
    // The null entry makes sure a null component casts to null, as it does with dynamic_cast.
    Engine::Component* components[] = {object->AddComponent<Button>(), object->AddComponent<HoverButton>(),
                                       object->AddComponent<Label>(), nullptr};
    // Twice over: the first cast of each pair is worked out, the second read from the table.
    for (int round = 0; round < 2; ++round) {
        for (auto* component : components) {
            SCOPED_TRACE(round);
            EXPECT_EQ(Engine::ComponentCast<IClickable>(component), dynamic_cast<IClickable*>(component));
            EXPECT_EQ(Engine::ComponentCast<IHovered>(component), dynamic_cast<IHovered*>(component));
            EXPECT_EQ(Engine::ComponentCast<Widget>(component), dynamic_cast<Widget*>(component));
            // A const target has to work as well; it matches the third entry and gives null for
            // the others.
            EXPECT_EQ(Engine::ComponentCast<const Label>(component), dynamic_cast<const Label*>(component));
            EXPECT_EQ(Engine::ComponentCast<Engine::Component>(component), component);
        }
    }
    // Button was added first, so the single lookup finds it and its 1 click, while the plural
    // lookup also returns HoverButton.
    EXPECT_EQ(object->GetComponent<IClickable>()->Clicks(), 1);
    EXPECT_EQ(object->GetComponents<IClickable>().size(), 2u);
    EXPECT_EQ(object->GetComponent<IHovered>(), dynamic_cast<IHovered*>(components[1]));
    EXPECT_EQ(object->GetComponent<Label>(), components[2]);
}

TEST_F(ComponentCastTest, ComponentsOfOneTypeShareAKeyAndOtherTypesDoNot)
{
    auto* object = Engine::GameObject::Create("Keys");
    auto* first = object->AddComponent<Button>();
    // Sits on another object to show that sharing a key doesn't depend on sharing an owner.
    auto* second = Engine::GameObject::Create("Other")->AddComponent<Button>();
    auto* label = object->AddComponent<Label>();
    EXPECT_EQ(first->TypeKey(), second->TypeKey());
    EXPECT_NE(first->TypeKey(), label->TypeKey());
    EXPECT_GE(label->TypeKey(), 0);
}

} // namespace
