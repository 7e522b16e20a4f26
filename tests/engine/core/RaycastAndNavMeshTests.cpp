/*
 * Checks the geometric queries: rays against single box and sphere colliders, and nearest-point
 * lookups on a flat walkable polygon. The ray test runs a table of cases against two colliders
 * placed apart, calling the collider directly. The mesh test replaces the polygon of the current
 * mesh and then queries it.
 */
#include <gtest/gtest.h>

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/NavMesh.h"
#include "tests/support/EngineFixture.h"

namespace {

class RaycastTest : public Testing::EngineFixture {};

TEST_F(RaycastTest, RayHitsGiveTheEnteredFaceNormal)
{
    auto* box = Engine::GameObject::Create("Box")->AddComponent<Engine::Collider>();
    box->Shape = Engine::Collider::ShapeType::Box;
    auto* sphere = Engine::GameObject::Create("Ball")->AddComponent<Engine::Collider>();
    sphere->GetGameObject()->Transform().SetPosition({0, 5, 0});
    struct Case {
        Engine::Collider* collider;
        Engine::Vector3 origin, direction;
        bool hit;
        Engine::Vector3 normal;
    };
    // Misses cover a ray passing beside the box, one starting inside it, one pointing away and one
    // without a direction. The normal in those rows is not read.
    const Case cases[] = {
        {box, {-3, 0, 0}, {1, 0, 0}, true, {-1, 0, 0}},  {box, {0, 0, 3}, {0, 0, -1}, true, {0, 0, 1}},
        {box, {-3, 2, 0}, {1, 0, 0}, false, {}},         {box, {0, 0, 0}, {1, 0, 0}, false, {}}, // from inside
        {sphere, {0, 5, -3}, {0, 0, 1}, true, {0, 0, -1}}, {sphere, {0, 5, -3}, {0, 0, -1}, false, {}},
        {box, {-3, 0, 0}, {0, 0, 0}, false, {}},
    };
    for (const auto& c : cases) {
        Engine::RaycastHit hit;
        ASSERT_EQ(c.collider->Raycast(c.origin, c.direction, 10, hit), c.hit);
        if (c.hit) {
            EXPECT_EQ(hit.Normal, c.normal);
        }
    }
}

TEST_F(RaycastTest, NavMeshSamplesTheNearestWalkablePoint)
{
    auto& mesh = Engine::NavMesh::Current();
    mesh.Polygon = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(mesh.Contains({5, 3, 5}));
    // The point lies 2 beyond the edge at x = 10, within the reach of 5; from x = 20 the gap is
    // 10, so nothing is found.
    EXPECT_EQ(*mesh.SamplePosition({12, 0, 5}, 5), Engine::Vector3(10, 0, 5));
    EXPECT_FALSE(mesh.SamplePosition({20, 0, 5}, 5).has_value());
}

} // namespace
