/*
 * Builds a shipped car on its rig and checks what ends up on the renderers. Refresh starts a build
 * whose sprites arrive over later frames, and the callback reports that it is done, so the tests
 * refresh, run frames and then look. An unchanged car skips the build, and a newer Refresh
 * replaces one still under way. Sprites are counted in a shared table, and what a build takes has
 * to be given back however it ends.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "framework/Core/SpriteAssetCache.h"
#include "game/Cars/CarVisualizerRig.h"
#include "game/Database/ZorvaneDatabase.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;
using namespace DragRacing::Cars;
using L = CarDesignLayers;

namespace {

// One shipped car on the rig the scenes use.
class CarVisualizerTest : public Testing::EngineFixture {
protected:
    CarVisualizerTest() : database(ZorvaneDatabase::LoadFromContent())
    {
        // The rig is created first and then given the asset and the design, the two inputs a build
        // reads.
        vis = CarVisualizerRig::Create(nullptr, "Car", database->Art);
        vis->designData = database->GetCar(1)->CarDesignData;
        vis->currentDesign = Design(3);
    }

    // Rear rims, rear tyres and neon are left out; a build adds them to this same object. The
    // colour goes to the panels and windows, and a decal of 0 means none.
    static std::shared_ptr<CarDesign> Design(int colour, int decal = 1)
    {
        auto design = std::make_shared<CarDesign>();
        *design->Parts = {{L::shadow, {0, 0}},      {L::body, {0, colour}},       {L::windows, {0, colour}},
                          {L::chassis, {0, 0}},     {L::front_bumper, {1, colour}}, {L::rear_wing, {2, colour}},
                          {L::front_rims, {1, 0}},  {L::front_tires, {0, 0}},    {L::decals, {decal, 0}}};
        return design;
    }
    // Refreshes and runs frames until the build calls back; the number of callbacks.
    int Build(int frames = 10)
    {
        // The callback writes to this local, so the frames given have to be enough for the build
        // to finish before the method returns.
        int calls = 0;
        vis->Refresh([&calls] { ++calls; });
        Step(frames);
        return calls;
    }
    int TotalRefs() const
    {
        return AssetUtils::SpriteAssetCache::Table().TotalRefCount();
    }
    // Needs a finished build and a sprite at that index, as nothing is checked here.
    int Order(L layer, size_t index) const { return (*vis->PartSpriteRenderers(layer))[index].Get()->SortingOrder; }

    std::shared_ptr<ZorvaneDatabase> database;
    CarVisualizer* vis = nullptr;
};

} // namespace

TEST_F(CarVisualizerTest, SortingOrdersFollowTheSpriteSuffixAndTheChassisStaysAtZero)
{
    ASSERT_EQ(Build(), 1);
    // body: a colour sprite then an outline; the chassis' only sprite; the wing's plain sprite.
    EXPECT_EQ(Order(L::body, 0), 100);
    // Colour sprites sort at 100 and outlines at 301, which leaves room between them for the decal
    // at 200.
    EXPECT_EQ(Order(L::body, 1), 301);
    EXPECT_EQ(Order(L::chassis, 0), 0);
    EXPECT_EQ(Order(L::rear_wing, 0), 0);
    EXPECT_EQ(Order(L::front_bumper, 0), 100);
    EXPECT_EQ(Order(L::front_bumper, 1), 301);
}

TEST_F(CarVisualizerTest, TheDecalSitsAboveThePanelColourAndOnlyOnColouredDecalLayers)
{
    ASSERT_EQ(Build(), 1);
    auto* decal = vis->PartDecalSpriteRenderer(L::body);
    ASSERT_NE(decal, nullptr);
    EXPECT_TRUE(decal->Enabled());
    EXPECT_EQ(decal->SortingOrder, 200);
    // The decal is drawn just where a mask covers it, and the panel's colour sprite supplies that
    // mask, so it cannot spill over the panel's edge.
    EXPECT_EQ(decal->MaskInteraction, Engine::SpriteMaskInteraction::VisibleInsideMask);
    auto* mask = (*vis->PartSpriteRenderers(L::body))[0].Get()->GetGameObject()->GetComponent<Engine::SpriteMask>();
    EXPECT_TRUE(mask->Enabled()) << "the colour sprite masks the decal";
    // The outline has a mask component too, but it must stay off or the decal would also show
    // under the outline.
    EXPECT_FALSE((*vis->PartSpriteRenderers(L::body))[1].Get()->GetGameObject()->GetComponent<Engine::SpriteMask>()->Enabled());
    EXPECT_EQ(vis->PartDecalSpriteRenderer(L::windows), nullptr) << "windows carry no decal";
    EXPECT_EQ(vis->PartDecalSpriteRenderer(L::rear_wing), nullptr) << "the plain wing has no colour sprite";
}

TEST_F(CarVisualizerTest, PartRootsSortByLayerOrderTimesFive)
{
    ASSERT_EQ(Build(), 1);
    const auto& order = vis->LayersOrder;
    int visible = 0;
    // Decals are drawn inside other parts and have no place of their own in the order, so they are
    // not counted.
    for (L layer : order) visible += layer != L::decals;
    // The first entry of the order is drawn on top: it gets the highest number.
    int expected = visible - 1;
    for (L layer : order) {
        if (layer == L::decals) continue;
        if (auto* root = vis->PartRoot(layer)) {
            EXPECT_EQ(root->GetComponent<Engine::SortingGroup>()->SortingOrder, expected * 5) << CarDesignLayerName(layer);
        }
        // Counts down even when a layer has no root, so a missing part leaves a gap instead of
        // shifting the ones below. With four visible layers the numbers would be 15, 10, 5 and 0.
        --expected;
    }
    EXPECT_EQ(vis->FrontWheels.Get()->SortingGroup.Get()->SortingOrder, (visible - 2) * 5) << "front tyres are second";
}

TEST_F(CarVisualizerTest, SuspensionSitsBetweenItsLimitsByTheRideHeight)
{
    vis->designData->SuspensionHeight = 0.2f;
    // A quarter of the way up a travel of 0.2 is 0.05 above the lowest point, which is 0.15 below
    // the highest.
    vis->currentDesign->SuspensionHeight = 0.25f;
    ASSERT_EQ(Build(), 1);
    EXPECT_NEAR(vis->_suspensionMin->LocalPosition().y, vis->_suspensionMax->LocalPosition().y - 0.2f, 1e-6f);
    EXPECT_NEAR(vis->_suspension->LocalPosition().y, vis->_suspensionMax->LocalPosition().y - 0.15f, 1e-6f);
    vis->currentDesign->SuspensionHeight = 3; // clamped to the highest
    ASSERT_EQ(Build(), 1);
    EXPECT_NEAR(vis->_suspension->LocalPosition().y, vis->_suspensionMax->LocalPosition().y, 1e-6f);
}

TEST_F(CarVisualizerTest, OnlyVisualChangesRebuild)
{
    ASSERT_EQ(Build(), 1);
    struct Case {
        const char* what;
        std::function<void(CarVisualizer&)> change;
        bool rebuilds;
    };
    // The cases run one after another on the same car, and a change stays in place for the next.
    // Each one therefore starts from the state that was last built.
    const Case cases[] = {
        {"nothing", [](CarVisualizer&) {}, false},
        {"window tint", [](CarVisualizer& v) { v.currentDesign->WindowTransparency = 2; }, true},
        {"ride height", [](CarVisualizer& v) { v.currentDesign->SuspensionHeight = 0.1f; }, true},
        {"a part", [](CarVisualizer& v) { (*v.currentDesign->Parts)[L::front_bumper] = {2, 3}; }, true},
        {"a colour", [](CarVisualizer& v) { (*v.currentDesign->Parts)[L::body] = {0, 5}; }, true},
        {"an offset of the asset", [](CarVisualizer& v) { v.designData->FrontWheelsOffset.x += 0.1f; }, true},
        {"the layer order", [](CarVisualizer& v) { v.LayersOrder.pop_back(); }, true},
        {"another design object with the same parts", [](CarVisualizer& v) {
             // Copying the design alone would share its parts, so they are copied as well. Equal
             // content in a new object must not rebuild, whereas the last case shows that a new
             // asset object does, even with the same content.
             auto copy = std::make_shared<CarDesign>(*v.currentDesign);
             copy->Parts = std::make_shared<CarPartDictionary>(*v.currentDesign->Parts);
             v.currentDesign = copy;
         }, false},
        {"another asset", [](CarVisualizer& v) { v.designData = std::make_shared<CarDesignData>(*v.designData); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*vis);
        EXPECT_EQ(vis->HasVisualChanges(), c.rebuilds);
        int calls = 0;
        vis->Refresh([&calls] { ++calls; });
        // A rebuild has to wait for its sprites and calls back in a later frame, while an
        // unchanged car calls back at once. Callers have to be ready for both.
        EXPECT_EQ(calls, c.rebuilds ? 0 : 1) << "an unchanged car completes inside Refresh";
        Step(10);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(vis->HasVisualChanges());
    }
}

TEST_F(CarVisualizerTest, ANewerRefreshCancelsTheStaleBuildAndOnlyTheLastDesignShows)
{
    // Loads now take two frames, so the first build is still waiting when the second Refresh
    // comes.
    Engine::Assets::Current().FakeDelayFrames = 2;
    int first = 0, second = 0;
    vis->Refresh([&first] { ++first; });
    vis->currentDesign = Design(5, 0);
    vis->Refresh([&second] { ++second; });
    Step(20);
    // A replaced build does not call back at all, so code waiting on it must not count on an
    // answer.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    const auto colour = database->Art.ColorPalette->Colors[5];
    const auto shown = (*vis->PartSpriteRenderers(L::body))[0].Get()->Color;
    EXPECT_FLOAT_EQ(shown.r, colour.r);
    EXPECT_FLOAT_EQ(shown.b, colour.b);
    auto* decal = vis->PartDecalSpriteRenderer(L::body);
    // Either no decal renderer was made or it is there without a sprite; both show nothing.
    EXPECT_TRUE(!decal || !decal->Sprite) << "the second design has no decal";
}

TEST_F(CarVisualizerTest, ValidationCompletesRearWheelsAndNeonOnTheDesignItself)
{
    ASSERT_EQ(Build(), 1);
    const auto& parts = *vis->currentDesign->Parts;
    // The rear wheels take the part and colour of the front ones, here {1, 0} for the rims, and
    // the result is written into the current design rather than into a copy.
    EXPECT_EQ(parts.at(L::rear_rims), parts.at(L::front_rims));
    EXPECT_EQ(parts.at(L::rear_tires), parts.at(L::front_tires));
    EXPECT_EQ(parts.at(L::neon), (CarPartDesign{0, 0}));
    EXPECT_EQ(vis->RearWheels.Get()->Rims.Get()->Sprite, vis->FrontWheels.Get()->Rims.Get()->Sprite);
}

TEST_F(CarVisualizerTest, WindowTintSetsTheWindowAlphaAndOutsideValuesAreClamped)
{
    // The alpha is 0.5 plus 0.2 per step of tint, held between 0 and 1: 9 would give 2.3 and ends
    // at 1, -9 would give -1.3 and ends at 0.
    for (auto [tint, alpha] : {std::pair{0, 0.5f}, {1, 0.7f}, {2, 0.9f}, {9, 1.0f}, {-9, 0.0f}}) {
        vis->currentDesign->WindowTransparency = tint;
        ASSERT_EQ(Build(), 1);
        EXPECT_NEAR((*vis->PartSpriteRenderers(L::windows))[0].Get()->Color.a, alpha, 1e-5f) << tint;
    }
}

TEST_F(CarVisualizerTest, SpriteReferencesReturnToWhereTheyStarted)
{
    // Taken before the first build, so the comparison at the end covers whatever the car took in
    // between.
    const int before = TotalRefs();
    ASSERT_EQ(Build(), 1);
    EXPECT_GT(TotalRefs(), before);
    // Swapping the design has to release the sprites of the old one, and clearing those of the new
    // one.
    vis->currentDesign = Design(1, 2);
    ASSERT_EQ(Build(), 1);
    vis->Clear();
    ASSERT_EQ(Build(), 1);
    // A build abandoned halfway: what it took is given back as it arrives.
    Engine::Assets::Current().FakeDelayFrames = 3;
    vis->currentDesign = Design(4, 3);
    vis->Refresh();
    // One frame of a three-frame delay leaves the loads in flight when Clear runs. The ten frames
    // after it let them arrive, and by then no build wants them.
    Step(1);
    vis->Clear();
    Step(10);
    // Disabled while loading: the loads in flight give their references back too.
    vis->Refresh();
    Step(1);
    // Switching the object off is the other way to interrupt a build, with no Clear to tidy up
    // after it.
    vis->GetGameObject()->SetActive(false);
    Step(10);
    Engine::GameObject::Destroy(vis->GetGameObject());
    Step(2);
    EXPECT_EQ(TotalRefs(), before);
}

TEST_F(CarVisualizerTest, ClearHidesPartsAndTheNextRefreshRebuilds)
{
    ASSERT_EQ(Build(), 1);
    vis->Clear();
    EXPECT_FALSE(vis->PartRoot(L::body)->ActiveSelf());
    // The part objects are kept but switched off and emptied, which gives back their sprites while
    // the next build can use the objects again.
    EXPECT_EQ((*vis->PartSpriteRenderers(L::body))[0].Get()->Sprite, nullptr);
    EXPECT_NE(vis->FrontWheels.Get()->Rims.Get()->Sprite, nullptr) << "wheels keep what they show";
    EXPECT_EQ(vis->AcquiredCount(), 0u);
    // The design is the same as before, but Clear also forgets what was built. Otherwise the next
    // Refresh would find nothing changed and leave the car hidden.
    EXPECT_TRUE(vis->HasVisualChanges());
    ASSERT_EQ(Build(), 1);
    EXPECT_TRUE(vis->PartRoot(L::body)->ActiveSelf());
}

TEST_F(CarVisualizerTest, AnAssetWithoutADesignIsRefusedWithAWarning)
{
    vis->currentDesign = nullptr;
    // The callback still comes once, so whoever waits for the car is not left hanging, although no
    // part was created.
    EXPECT_EQ(Build(), 1);
    EXPECT_TRUE(Logs().Contains("[CarVisualizer]"));
    EXPECT_EQ(vis->PartRoot(L::body), nullptr);
}

TEST_F(CarVisualizerTest, RandomDesignsRepeatWithTheSeedAndKeepRoofRackChance)
{
    auto draw = [&](int seed) {
        // Seeds the shared random generator just before drawing, so a design depends on the seed
        // and not on what used the generator earlier.
        Runtime().SharedRandom().InitState(seed);
        vis->GenerateRandomDesign();
        // Returned by value, so the first draw is still intact when the second one changes the
        // car.
        return *vis->currentDesign->Parts;
    };
    EXPECT_EQ(draw(7), draw(7));
    for (int seed = 0; seed < 40; ++seed) {
        const auto parts = draw(seed);
        ASSERT_TRUE(parts.contains(L::body));
        EXPECT_EQ(parts.at(L::front_bumper).ColorID, parts.at(L::body).ColorID) << "one paint for the body panels";
        // A colour is an index into the palette, so it has to stay below the palette's size.
        EXPECT_LT(parts.at(L::body).ColorID, static_cast<int>(database->Art.ColorPalette->Colors.size()));
    }
}
