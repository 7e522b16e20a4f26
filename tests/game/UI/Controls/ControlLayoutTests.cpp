/*
 * Checks how on-screen controls get their place and scale from a profile, how a player's changes
 * are stored as overrides, and how a drag is kept inside the control area. The fixture builds an
 * area with three controls and a binder; a typical test moves or scales a control, lets the binder
 * save, and reads the JSON back from the preferences or applies it again. Positions are stored as
 * fractions of the area, so checks convert between area units and fractions. The profile is
 * applied before a control is moved, since saving compares the current placement with the profile.
 */
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/io/PreferencesStore.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/Controls/ControlAreaClamp.h"
#include "game/UI/Controls/ControlElement.h"
#include "game/UI/Controls/ControlLayoutProfileBinder.h"
#include "game/UI/Controls/DraggableControl.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiDriver.h"

namespace {

using namespace DragRacing::UI;
using Engine::Vector2;

// Raw records are written and read under this key, so it has to match the prefix plus the trimmed
// id that the binder builds; the fixture leaves the profile's own default id in place.
constexpr const char* Key = "ui.controls.layout.override:drag_default";

// A 1000 x 500 control area at (140, 110) on a 1280 x 720 screen with three 100 x 100 controls.
class ControlLayout : public Testing::EngineFixture {
protected:
    ControlLayout()
    {
        Engine::Screen::SetSize(1280, 720);
        auto* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        auto* areaObject = Engine::GameObject::Create("Area", canvas);
        area = areaObject->AddComponent<Engine::RectTransform>();
        area->AnchorMin = area->AnchorMax = area->Pivot = {0, 0};
        area->AnchoredPosition = {140, 110};
        area->SizeDelta = {1000, 500};
        profile = std::make_shared<ControlLayoutProfile>();
        // Id, position as a fraction of the area, scale. Throttle at (0.9, 0.2) of 1000 x 500
        // lands at (900, 100).
        profile->SetEntries({{"throttle", {0.9f, 0.2f}, 1}, {"gearUp", {0.1f, 0.2f}, 0}, {"nitro", {0.5f, 0.5f}, 1.5f}});
        for (const char* id : {"throttle", "gearUp", "nitro"}) controls.push_back(MakeControl(id));
        // The binder sits on the area object and gets no area assigned; a binder on an object
        // without a RectTransform reports the area as missing.
        binder = areaObject->AddComponent<ControlLayoutProfileBinder>();
        binder->profile = profile;
    }
    Engine::RectTransform* MakeControl(const std::string& id)
    {
        auto* object = Engine::GameObject::Create(id, area->GetGameObject());
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->SizeDelta = {100, 100};
        object->AddComponent<Engine::Image>();
        object->AddComponent<ControlElement>()->controlId = id;
        return rect;
    }
    Vector2 Normalized(const Engine::RectTransform* control) const
    {
        // Layout is brought up to date before world positions are read. Subtracting the
        // rectangle's origin makes the result independent of the area's pivot: local (900, 100) in
        // a rectangle starting at (0, 0) gives (0.9, 0.2). The measured point is the control's
        // pivot, which is its bottom left corner once the binder has placed it.
        Engine::Canvas::ForceUpdateCanvases();
        const auto p = area->InverseTransformPoint(control->WorldPosition());
        const auto r = area->GetRect();
        return {(p.x - r.x) / r.width, (p.y - r.y) / r.height};
    }
    std::optional<std::string> Stored() const { return Engine::PreferencesStore::Current().GetString(Key); }
    nlohmann::json StoredJson() const { return nlohmann::json::parse(Stored().value_or("null")); }

    Engine::RectTransform* area = nullptr;
    std::shared_ptr<ControlLayoutProfile> profile;
    std::vector<Engine::RectTransform*> controls;  // throttle, gearUp, nitro
    ControlLayoutProfileBinder* binder = nullptr;
};

void ExpectNear(Vector2 actual, Vector2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

} // namespace

TEST_F(ControlLayout, PlacesEachControlFromTheProfileByItsBottomLeftCorner)
{
    // Centred anchors and pivot first, so the checks below show that the binder resets them and
    // does not rely on them being zero.
    controls[0]->AnchorMin = controls[0]->AnchorMax = controls[0]->Pivot = {0.5f, 0.5f};
    binder->ApplyProfileWithOverrides();
    ExpectNear(controls[0]->AnchoredPosition, {900, 100});
    EXPECT_EQ(controls[0]->Pivot, (Vector2{0, 0}));
    EXPECT_EQ(controls[0]->AnchorMax, (Vector2{0, 0}));
    ExpectNear(Normalized(controls[1]), {0.1f, 0.2f});
    EXPECT_EQ(controls[1]->GetGameObject()->Transform().LocalScale().x, 1);  // scale 0 means 1
    EXPECT_EQ(controls[2]->GetGameObject()->Transform().LocalScale().x, 1.5f);
}

TEST_F(ControlLayout, AControlWithoutProfileEntryOrIdIsLeftAlone)
{
    auto* extra = MakeControl("horn");
    auto* blank = MakeControl("  ");
    extra->AnchoredPosition = blank->AnchoredPosition = {7, 8};
    // The override asks for the middle of the area, (500, 250), yet an override without a profile
    // entry is not enough to move a control.
    Engine::PreferencesStore::Current().SetString(
        Key, R"({"profileId":"drag_default","profileVersion":1,"entries":[{"id":"horn","hasPosition":true,"normalizedPosition":{"x":0.5,"y":0.5},"hasScale":false,"scale":1}]})");
    binder->ApplyProfileWithOverrides();
    EXPECT_EQ(extra->AnchoredPosition, (Vector2{7, 8}));
    EXPECT_EQ(blank->AnchoredPosition, (Vector2{7, 8}));
}

TEST_F(ControlLayout, OverridesReplacePositionAndScaleOnlyWhereFlagged)
{
    // Version 3 is accepted although the profile saves version 1, so a version difference does not
    // discard a record. The unflagged values, scale 2 and position (0.9, 0.9), are there to be
    // ignored; nitro's flagged -1 becomes 1 and does not fall back to the profile's 1.5.
    Engine::PreferencesStore::Current().SetString(Key, R"({"profileId":"drag_default","profileVersion":3,"entries":[
        {"id":"throttle","hasPosition":true,"normalizedPosition":{"x":0.3,"y":0.4},"hasScale":false,"scale":2},
        {"id":"nitro","hasPosition":false,"normalizedPosition":{"x":0.9,"y":0.9},"hasScale":true,"scale":-1}]})");
    binder->ApplyProfileWithOverrides();
    ExpectNear(Normalized(controls[0]), {0.3f, 0.4f});
    EXPECT_EQ(controls[0]->GetGameObject()->Transform().LocalScale().x, 1);
    ExpectNear(Normalized(controls[2]), {0.5f, 0.5f});
    EXPECT_EQ(controls[2]->GetGameObject()->Transform().LocalScale().x, 1);  // an override scale of 0 or less is 1

    binder->ApplyProfileToChildren();  // the profile alone
    ExpectNear(Normalized(controls[0]), {0.9f, 0.2f});
}

TEST_F(ControlLayout, StoredRecordsThatDoNotApplyAreIgnored)
{
    // Blank text, broken JSON, an empty entry list and a profile id that differs only in case.
    // Loading reports false for each, and applying falls back to the profile.
    const std::vector<std::string> ignored = {
        "",
        "   ",
        "{not json",
        R"({"profileId":"drag_default","profileVersion":1,"entries":[]})",
        R"({"profileId":"Drag_Default","profileVersion":1,"entries":[{"id":"throttle","hasPosition":true,"normalizedPosition":{"x":0.3,"y":0.4},"hasScale":false,"scale":1}]})",
    };
    for (const auto& text : ignored) {
        Engine::PreferencesStore::Current().SetString(Key, text);
        EXPECT_FALSE(binder->LoadOverridesFromPreferences()) << text;
        binder->ApplyProfileWithOverrides();
        ExpectNear(Normalized(controls[0]), {0.9f, 0.2f});
    }
}

TEST_F(ControlLayout, ThePositionAndScaleEpsilonsDecideWhatIsStored)
{
    struct Case {
        const char* what;
        Vector2 move;   // area units (0.001 of the width is 1)
        float scale;
        bool stored, hasPosition, hasScale;
    };
    const Case cases[] = {
        {"unchanged", {0, 0}, 1, false, false, false},
        {"moved by 0.001 on x", {1, 0}, 1, false, false, false},
        {"moved by 0.001 on y", {0, 0.5f}, 1, false, false, false},
        {"moved by 0.002 on x", {2, 0}, 1, true, true, false},
        {"moved by 0.002 on y", {0, 1}, 1, true, true, false},
        {"scaled to 1.005", {0, 0}, 1.005f, false, false, false},
        {"scaled to 1.02", {0, 0}, 1.02f, true, false, true},
        {"moved and scaled", {-5, 0}, 0.9f, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared before applying, or the record of the previous case would be applied as the
        // starting placement. Applying then also resets the scale that the case before left
        // behind.
        binder->ClearOverrides();
        binder->ApplyProfileWithOverrides();
        controls[0]->AnchoredPosition += c.move;
        controls[0]->GetGameObject()->Transform().SetLocalScale({c.scale, c.scale, 1});
        binder->SaveOverridesToPreferences();
        ASSERT_EQ(Stored().has_value(), c.stored);
        if (!c.stored) continue;
        const auto json = StoredJson();
        ASSERT_EQ(json["entries"].size(), 1u);
        const auto& entry = json["entries"][0];
        EXPECT_EQ(entry["id"], "throttle");
        EXPECT_EQ(entry["hasPosition"], c.hasPosition);
        EXPECT_EQ(entry["hasScale"], c.hasScale);
        EXPECT_NEAR(entry["normalizedPosition"]["x"].get<float>(), 0.9f + c.move.x / 1000, 1e-5f);  // carried either way
        EXPECT_NEAR(entry["scale"].get<float>(), c.scale, 1e-6f);
    }
}

TEST_F(ControlLayout, MatchingTheProfileAgainDeletesTheKey)
{
    binder->ApplyProfileWithOverrides();
    controls[1]->AnchoredPosition += Vector2{50, 0};
    binder->SaveOverridesToPreferences();
    ASSERT_TRUE(Stored());
    // The profile alone is applied here. Applying with overrides would bring the stored shift of
    // 50 units back, and the save would write it again.
    binder->ApplyProfileToChildren();
    binder->SaveOverridesToPreferences();
    EXPECT_FALSE(Stored());
    EXPECT_FALSE(Engine::PreferencesStore::Current().HasKey(Key));
    // Flushed: the file on disk agrees.
    std::ifstream file(DataDir() / Engine::PreferencesStore::FileName);
    const std::string onDisk((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(onDisk.find("ui.controls.layout.override"), std::string::npos) << onDisk;
}

TEST_F(ControlLayout, SavesTheStoredFormInOrderSortedByIdAndReadsItBack)
{
    auto* extra = MakeControl("Aux");  // no profile entry: stored with its place and scale
    binder->ApplyProfileWithOverrides();
    extra->AnchorMin = extra->AnchorMax = extra->Pivot = {0, 0};
    extra->AnchoredPosition = {250, 125};
    controls[0]->AnchoredPosition += Vector2{-100, 0};
    controls[1]->AnchoredPosition += Vector2{0, 50};
    binder->SaveOverridesToPreferences();
    const auto text = Stored().value_or("");
    // Compared up to the first number: this pins the field order and the absence of spaces while
    // leaving the number format open.
    EXPECT_EQ(text.find("{\"profileId\":\"drag_default\",\"profileVersion\":1,\"entries\":[{\"id\":\"Aux\",\"hasPosition\":true,\"normalizedPosition\":{\"x\":"), 0u) << text;
    std::vector<std::string> ids;
    const auto json = StoredJson();
    for (const auto& e : json["entries"]) ids.push_back(e["id"]);
    // The capital A sorts before the lower case ids, and the unmoved nitro is left out.
    EXPECT_EQ(ids, (std::vector<std::string>{"Aux", "gearUp", "throttle"}));

    // The controls go back to the profile first, so the places checked below have to come from the
    // stored record: 0.9 - 100 / 1000 = 0.8 for throttle and 0.2 + 50 / 500 = 0.3 for gearUp.
    binder->ApplyProfileToChildren();
    binder->ApplyProfileWithOverrides();
    ExpectNear(Normalized(controls[0]), {0.8f, 0.2f});
    ExpectNear(Normalized(controls[1]), {0.1f, 0.3f});
}

TEST_F(ControlLayout, ATrimmedProfileIdMakesTheKeyButLoadingComparesItUntrimmed)
{
    profile->profileId = "  drag_default ";
    EXPECT_EQ(binder->PreferencesKey(), Key);
    binder->ApplyProfileWithOverrides();
    controls[0]->AnchoredPosition += Vector2{-100, 0};
    binder->SaveOverridesToPreferences();
    // The record keeps the id with its spaces. Once the profile's id is trimmed the key is still
    // the same, but the ids differ as text and the record is refused.
    EXPECT_EQ(StoredJson()["profileId"], "  drag_default ");
    EXPECT_TRUE(binder->LoadOverridesFromPreferences());
    profile->profileId = "drag_default";
    EXPECT_FALSE(binder->LoadOverridesFromPreferences());
    profile->profileId = "  ";
    EXPECT_EQ(binder->PreferencesKey(), "ui.controls.layout.override:default");
}

TEST_F(ControlLayout, DuplicateIdsArePlacedAndSavedOnce)
{
    profile->SetEntries({{"throttle", {0.9f, 0.2f}, 1}, {"throttle", {0.1f, 0.9f}, 2}});
    ASSERT_EQ(profile->Entries().size(), 1u);
    // The twin is created after the fixture's throttle, so it is the later child; the earlier one
    // takes the profile entry and the twin keeps (3, 4).
    auto* twin = MakeControl("throttle");
    twin->AnchoredPosition = {3, 4};
    binder->ApplyProfileWithOverrides();
    EXPECT_EQ(twin->AnchoredPosition, (Vector2{3, 4}));
    controls[0]->AnchoredPosition += Vector2{-100, 0};
    binder->SaveOverridesToPreferences();
    const auto json = StoredJson();
    int stored = 0;
    for (const auto& e : json["entries"]) stored += e["id"] == "throttle";
    EXPECT_EQ(stored, 1);
    binder->BuildProfileFromChildren();
    int throttles = 0;
    for (const auto& e : profile->Entries()) throttles += e.id == "throttle";
    EXPECT_EQ(throttles, 1);
}

TEST_F(ControlLayout, MissingAreaOrProfileLogsAndDoesNothing)
{
    auto* lone = Engine::GameObject::Create("Lone")->AddComponent<ControlLayoutProfileBinder>();
    lone->profile = profile;
    lone->ApplyProfileWithOverrides();
    EXPECT_TRUE(Logs().Contains("ControlLayoutProfileBinder: controlArea is missing."));
    binder->profile = nullptr;
    Engine::PreferencesStore::Current().SetString(Key, "kept");
    binder->ClearOverrides();
    binder->SaveOverridesToPreferences();
    EXPECT_EQ(Stored(), "kept");
    EXPECT_TRUE(Logs().Contains("ControlLayoutProfileBinder: profile asset is missing."));
}

TEST_F(ControlLayout, BuildProfileFromChildrenWritesTheCurrentPlacementSorted)
{
    binder->ApplyProfileWithOverrides();
    // A scale of 0 is written to the profile as 1. Sorting puts nitro at index 1, between gearUp
    // and throttle.
    controls[2]->GetGameObject()->Transform().SetLocalScale({0, 0, 1});
    binder->BuildProfileFromChildren();
    ASSERT_EQ(profile->Entries().size(), 3u);
    EXPECT_EQ(profile->Entries()[0].id, "gearUp");
    EXPECT_EQ(profile->Entries()[2].id, "throttle");
    EXPECT_EQ(profile->Entries()[1].scale, 1);
    ExpectNear(profile->Entries()[2].normalizedPosition, {0.9f, 0.2f});
}

// The drag keeps the control's rectangle inside the area for any pivot of the area.
TEST_F(ControlLayout, DraggingStopsAtTheAreaEdgeWhateverItsPivot)
{
    for (Vector2 pivot : {Vector2{0, 0}, Vector2{0.5f, 0.5f}, Vector2{1, 1}}) {
        SCOPED_TRACE(pivot.x);
        area->Pivot = pivot;
        // Moving the anchored position by pivot times size cancels the pivot change: for (0.5,
        // 0.5) it is (640, 360), and the bottom left corner stays at (140, 110).
        area->AnchoredPosition = {140 + 1000 * pivot.x, 110 + 500 * pivot.y};  // the same place on screen
        binder->ApplyProfileToChildren();
        auto* control = controls[1];
        auto* drag = control->GetGameObject()->GetComponent<DraggableControl>();
        if (!drag) drag = control->GetGameObject()->AddComponent<DraggableControl>();
        drag->SetArea(area);
        int ended = 0;
        // The subscription lasts for one pass, as does the counter; the check for 1 comes before
        // the second drag of the pass.
        auto sub = drag->OnDragEnded.SubscribeScoped([&](DraggableControl*) { ++ended; });
        Testing::UiDriver ui(Driver());
        // (5, 5) lies left of and below the area, so the control should stop with its corner at
        // (140, 110). The later target (1275, 715) overshoots the other way, to 140 + 1000 = 1140
        // and 110 + 500 = 610.
        ASSERT_TRUE(ui.Drag(control->GetGameObject(), {5, 5}));
        Engine::Canvas::ForceUpdateCanvases();
        const auto r = control->WorldRect();
        EXPECT_NEAR(r.x, 140, 1e-3f);
        EXPECT_NEAR(r.y, 110, 1e-3f);
        EXPECT_EQ(ended, 1);
        // The moved control draws above the others.
        EXPECT_EQ(area->GetGameObject()->Children().back(), control->GetGameObject());
        ASSERT_TRUE(ui.Drag(control->GetGameObject(), {1275, 715}));
        Engine::Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(control->WorldRect().xMax(), 1140, 1e-3f);
        EXPECT_NEAR(control->WorldRect().yMax(), 610, 1e-3f);
    }
    // Inside the area the control follows the finger from where it took it.
    auto* control = controls[1];
    binder->ApplyProfileToChildren();
    Engine::Canvas::ForceUpdateCanvases();
    const auto before = control->WorldRect();
    Testing::UiDriver ui(Driver());
    // gearUp starts at (240, 210) on screen and ends at (440, 310), far enough from the edges that
    // the clamp plays no part. The area still has the pivot (1, 1) of the last pass.
    ASSERT_TRUE(ui.Drag(control->GetGameObject(), Testing::UiDriver::CenterOf(*control->GetGameObject()) + Vector2{200, 100}));
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(control->WorldRect().x, before.x + 200, 1e-3f);
    EXPECT_NEAR(control->WorldRect().y, before.y + 100, 1e-3f);
}

TEST_F(ControlLayout, WithoutElementOrAreaTheClampLeavesTheDesiredPoint)
{
    // Either argument being null is enough to skip the clamp, and the desired point comes back
    // unchanged.
    EXPECT_EQ(ControlAreaClamp::ClampAnchoredPosition(nullptr, nullptr, {-5, 9}), (Vector2{-5, 9}));
    EXPECT_EQ(ControlAreaClamp::ClampAnchoredPosition(nullptr, area, {-5, 9}), (Vector2{-5, 9}));
    EXPECT_EQ(ControlAreaClamp::ClampAnchoredPosition(controls[0], nullptr, {-5, 9}), (Vector2{-5, 9}));
}
