/*
 * Builds small object trees, clones them with GameObject::Instantiate and checks what the copies
 * contain, where their references lead and when their components wake. Part is the component type
 * that copies itself: CloneTo carries over its value and reference, and RemapAfterClone then
 * redirects that reference if its target was cloned too. Its OnWake writes object paths through
 * the shared g_wakes pointer, so a test that looks at waking points it at a local vector and
 * resets it before that vector dies.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::GameObject;

// Null means wakes go unrecorded, which lets the other test ignore it.
std::vector<std::string>* g_wakes = nullptr;

// Clonable: copies its value and keeps a reference that the clone remaps into its own tree.
class Part : public Engine::Component {
public:
    int value = 0;
    Engine::Ref<Part> partner;
    bool partnerSeenAtWake = false;

protected:
    void OnWake() override
    {
        // Noted at wake time because a later look couldn't tell the order: a copy woken inside
        // AddComponent, before CloneTo filled it in, would store false.
        partnerSeenAtWake = static_cast<bool>(partner);
        if (g_wakes) g_wakes->push_back(GetGameObject()->Path());
    }
    Component* CloneTo(GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<Part>();
        copy->value = value;
        // Still the original's partner at this stage; RemapAfterClone settles it afterwards.
        copy->partner = partner;
        return copy;
    }
    // Map returns the counterpart of a target inside the copied tree and the unchanged target for
    // one outside, so one call serves both cases.
    void RemapAfterClone(const Engine::CloneMap& map) override { partner = map.Map(partner); }
};

// Inherits Part's clone hook without overriding it: cloning it would make the wrong class.
class DerivedPart : public Part {};

// Has no clone hook at all.
class Plain : public Engine::Component {};

class CloneTest : public Testing::EngineFixture {};

TEST_F(CloneTest, CopiesTreeRemapsInnerReferencesKeepsOuterOnesAndWakesWhenWhole)
{
    auto* outside = GameObject::Create("Outside")->AddComponent<Part>();
    auto* root = GameObject::Create("Template");
    root->Layer = 3;
    root->Tag = "Pickup";
    root->Transform().SetLocalPosition({1, 2, 3});
    auto* top = root->AddComponent<Part>();
    auto* child = GameObject::Create("Child", root)->AddComponent<Part>();
    top->value = 7;
    top->partner = child;     // inside the template: follows the clone
    child->partner = outside; // outside: stays
    child->GetGameObject()->SetActive(false);

    std::vector<std::string> wakes;
    // Recording starts after the template is built, so its own wakes stay out of the list.
    g_wakes = &wakes;
    auto* parent = GameObject::Create("Parent");
    // Given a component, Instantiate clones the whole object and returns the copy of that same
    // component.
    Part* clone = GameObject::Instantiate(top, parent);
    g_wakes = nullptr;

    ASSERT_NE(clone, nullptr);
    GameObject* cloneRoot = clone->GetGameObject();
    EXPECT_EQ(cloneRoot->Parent(), parent);
    EXPECT_EQ(cloneRoot->Layer, 3);
    EXPECT_EQ(cloneRoot->Tag, "Pickup");
    EXPECT_EQ(cloneRoot->Transform().LocalPosition(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(clone->value, 7);
    auto* cloneChild = cloneRoot->Find("Child");
    ASSERT_NE(cloneChild, nullptr);
    EXPECT_FALSE(cloneChild->ActiveSelf());
    EXPECT_EQ(clone->partner.Get(), cloneChild->GetComponent<Part>());
    EXPECT_EQ(cloneChild->GetComponent<Part>()->partner.Get(), outside);
    // Woken once whole (its partner already remapped); the inactive child waits to be switched on.
    EXPECT_TRUE(clone->partnerSeenAtWake);
    // The path already begins with Parent, so the clone was attached before it woke.
    EXPECT_EQ(wakes, std::vector<std::string>{"Parent/Template"});
}

TEST_F(CloneTest, ComponentsThatCantCloneThemselvesAreLeftOutWithAMessage)
{
    auto* root = GameObject::Create("Template");
    root->AddComponent<Plain>();
    root->AddComponent<DerivedPart>();
    root->AddComponent<Part>();

    GameObject* clone = GameObject::Instantiate(root);

    ASSERT_NE(clone, nullptr);
    // Three components go in and one comes out. The exact type is compared because a cast to Part
    // would accept a DerivedPart too.
    EXPECT_EQ(clone->Components().size(), 1u);
    EXPECT_EQ(typeid(*clone->Components()[0]), typeid(Part));
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "Plain can't be cloned"));
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "DerivedPart doesn't clone itself"));
    // There is no copy of Plain to return, so the answer is null.
    EXPECT_EQ(GameObject::Instantiate(root->GetComponent<Plain>()), nullptr);
}

TEST_F(CloneTest, CloneMadeWhileASceneIsBuiltWakesWithTheScene)
{
    std::vector<std::string> wakes;
    g_wakes = &wakes;
    // Waking is held back while this callback runs: the list is still empty inside it and holds
    // both the original and the clone once LoadScene returns.
    LoadScene("Built", [&](Engine::SceneInstance&) {
        auto* original = GameObject::Create("Original")->AddComponent<Part>();
        GameObject::Instantiate(original);
        EXPECT_TRUE(wakes.empty());
    });
    g_wakes = nullptr;
    EXPECT_EQ(wakes.size(), 2u);
}

} // namespace
