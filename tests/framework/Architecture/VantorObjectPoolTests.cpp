/*
 * Tests a pool that hands out components with Get and takes them back with Put, parking waiting
 * objects under a limbo object. The pool's three callbacks write to a journal, so the cases can
 * check which of them ran and in what order as well as where each object ended up.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/Architecture/VantorObjectPool.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::GameObject;

class Coin : public Engine::Component {
protected:
    Component* CloneTo(GameObject& clone) const override { return clone.AddComponent<Coin>(); }
};

class VantorObjectPoolTest : public Testing::EngineFixture {
protected:
    // Members are initialised in declaration order, so limbo has to stay declared ahead of pool,
    // which receives it.
    VantorObjectPoolTest()
        : limbo(GameObject::Create("Limbo")), parent(GameObject::Create("Parent")),
          pool(GameObject::Create("Template")->AddComponent<Coin>(), limbo)
    {
        // Notes the parent's name when the callback runs, proving the new object is already
        // attached by then.
        pool.InstantiateAction = [this](Coin* c) { journal.push_back("made:" + c->GetGameObject()->Parent()->Name()); };
        pool.GetAction = [this](Coin*) { journal.push_back("get"); };
        pool.PutAction = [this](Coin*) { journal.push_back("put"); };
    }

    std::vector<std::string> journal;
    GameObject* limbo;
    GameObject* parent;
    Korrin::Architecture::VantorObjectPool<Coin> pool;
};

TEST_F(VantorObjectPoolTest, GetFromAnEmptyPoolMakesOneUnderTheParent)
{
    Coin* coin = pool.Get(parent);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->GetGameObject()->Parent(), parent);
    EXPECT_EQ(journal, (std::vector<std::string>{"made:Parent", "get"}));
}

TEST_F(VantorObjectPoolTest, ObjectsComeBackFirstInFirstOutAndWaitOnlyOnce)
{
    Coin* x = pool.Get(parent);
    Coin* y = pool.Get(parent);
    journal.clear();
    pool.Put(x);
    pool.Put(y);
    pool.Put(x); // already waiting
    EXPECT_EQ(x->GetGameObject()->Parent(), limbo);
    EXPECT_EQ(pool.Count(), 2u);

    auto* other = GameObject::Create("Other");
    EXPECT_EQ(pool.Get(other), x);
    EXPECT_EQ(x->GetGameObject()->Parent(), other);
    EXPECT_EQ(pool.Get(other), y);
    // Three Put calls leave two "put" entries: the repeated one triggers no callback. No "made"
    // entry appears, since both objects were reused.
    EXPECT_EQ(journal, (std::vector<std::string>{"put", "put", "get", "get"}));
}

TEST_F(VantorObjectPoolTest, PreinstantiateFillsTheLimboAndAnInactivePoolDoesNothing)
{
    pool.Preinstantiate(2);
    EXPECT_EQ(pool.Count(), 2u);
    EXPECT_EQ(limbo->ChildCount(), 2u);

    Coin* outside = GameObject::Create("Loose", parent)->AddComponent<Coin>();
    pool.Deactivate();
    EXPECT_EQ(pool.Get(parent), nullptr);
    pool.Put(outside);
    EXPECT_EQ(outside->GetGameObject()->Parent(), parent);
    pool.Preinstantiate(3);
    EXPECT_EQ(pool.Count(), 2u);
}

TEST_F(VantorObjectPoolTest, AWaitingObjectDestroyedMeanwhileIsSkipped)
{
    Coin* x = pool.Get(parent);
    Coin* y = pool.Get(parent);
    pool.Put(x);
    pool.Put(y);
    // x is at the head of the queue, so Get has to pass over it to reach y.
    Engine::Object::Destroy(x->GetGameObject());
    EXPECT_EQ(pool.Get(parent), y);
}

} // namespace
