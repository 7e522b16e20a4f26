/*
 * These tests cover a presenter that keeps one UI marker for each world object and places it where
 * the main camera sees that object. SetUp builds the camera, an inactive marker template, the pool
 * parent and the content parent, then initialises the presenter. ShowChild hands out a marker, a
 * step moves it or takes it back if its target is gone, and HideChild returns it to the pool. The
 * active and pooled counts show which way a marker went.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/Architecture/MVP/BaseWorldSpacePresenter.h"
#include "framework/Architecture/ScopedServiceLocator.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Korrin::Architecture;
using namespace Korrin::Architecture::MVP;

namespace {

class Label : public BaseWorldSpaceUIComponent<Presenter> {
protected:
    // Makes it possible to copy the template marker: a Label is added to the new object, and the
    // base class then copies its own fields into it.
    Engine::Component* CloneTo(Engine::GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<Label>();
        CopyWorldSpaceTo(*copy);
        return copy;
    }
};

// Has no view of its own, so its show and hide requests complete at once by running the callback
// if there is one. The marker handling under test comes from the base class.
class Labels : public BaseWorldSpacePresenter<Presenter> {
public:
    IView* GetView() override { return nullptr; }
    void ShowView(ViewCallback callback = {}) override { if (callback) callback(); }
    void HideView(ViewCallback callback = {}) override { if (callback) callback(); }
};

class WorldSpace : public Testing::UiFixture {
protected:
    void SetUp() override
    {
        auto* cameraObject = Engine::GameObject::Create("Camera");
        // The camera has the same x and y as the car in the first test, with the car 10 units
        // ahead of it on z. That puts the car in the middle of the picture.
        cameraObject->Transform().SetLocalPosition({3, 2, -10});
        cameraObject->AddComponent<Engine::Camera>()->IsMain = true;
        auto* markerObject = Engine::GameObject::Create("Marker", canvasObject);
        auto* rect = markerObject->AddComponent<Engine::RectTransform>();
        // Both anchors sit in the parent's lower left corner, so AnchoredPosition counts from
        // there. The middle of the canvas then reads as 640 by 360 and not as 0 by 0.
        rect->AnchorMin = rect->AnchorMax = {0, 0};
        auto* marker = markerObject->AddComponent<Label>();
        marker->_cachedRectTransform = rect;
        // The template serves only as a source for copies and is kept inactive.
        markerObject->SetActive(false);
        limbo = Engine::GameObject::Create("Limbo", canvasObject);
        content = Engine::GameObject::Create("Content", canvasObject);
        presenter = Engine::GameObject::Create("Labels", canvasObject)->AddComponent<Labels>();
        presenter->_template = marker;
        presenter->_objectPoolLimbo = limbo;
        presenter->_content = content;
        presenter->_preinstanciatedItemsCount = 1;
        // Called after the template, the parents and the item count are set, since the
        // initialisation works from these fields.
        presenter->InvokeInitialization(locator);
    }
    ScopedServiceLocator locator;
    Engine::GameObject* limbo = nullptr;
    Engine::GameObject* content = nullptr;
    Labels* presenter = nullptr;
};

} // namespace

TEST_F(WorldSpace, OneMarkerPerTargetFollowsItThroughTheCamera)
{
    auto* car = Engine::GameObject::Create("Car");
    car->Transform().SetLocalPosition({3, 2, 0}); // the centre of the camera's view
    Label* first = nullptr;
    Label* second = nullptr;
    // The marker arrives through the callback as its base type. The cast holds because the
    // template, and so its copies, are Labels. Both callbacks must have run by the time the
    // assertions follow, without a step.
    presenter->ShowChild(car, [&](BaseWorldSpaceUIComponent<Presenter>* m) { first = static_cast<Label*>(m); });
    presenter->ShowChild(car, [&](BaseWorldSpaceUIComponent<Presenter>* m) { second = static_cast<Label*>(m); });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(presenter->ActiveCount(), 1u);
    // The marker's position is worked out during a step, so it is not read before this.
    Step();
    // Half of 1280 and half of 720: a target on the camera's axis lands in the middle of the area.
    EXPECT_FLOAT_EQ(first->CachedRectTransform()->AnchoredPosition.x, 640);
    EXPECT_FLOAT_EQ(first->CachedRectTransform()->AnchoredPosition.y, 360);

    presenter->HideChild(Engine::GameObject::Create("Other")); // no marker: nothing
    presenter->HideChild(car);
    EXPECT_EQ(presenter->ActiveCount(), 0u);
    // The count of 1 matches the single marker prepared in SetUp. The two ShowChild calls for one
    // target did not make a second.
    EXPECT_EQ(presenter->PooledCount(), 1u);
}

TEST_F(WorldSpace, MarkersOfDestroyedTargetsReturnToThePool)
{
    auto* car = Engine::GameObject::Create("Car");
    presenter->ShowChild(car);
    // The target goes away without a HideChild call. The presenter has to notice this during the
    // next step and take the marker back.
    Engine::Object::DestroyImmediate(car);
    Step();
    EXPECT_EQ(presenter->ActiveCount(), 0u);
    EXPECT_EQ(presenter->PooledCount(), 1u);
    // A new target gets a marker of its own, never the old one's entry.
    auto* next = Engine::GameObject::Create("Next");
    presenter->ShowChild(next);
    EXPECT_EQ(presenter->ActiveCount(), 1u);
}
