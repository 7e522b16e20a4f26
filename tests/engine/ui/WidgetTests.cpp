/*
 * Checks two basic widget rules without a canvas component or a stepped frame: an image's fill
 * amount is kept within 0 and 1, and a label is visible only while it and its parents are switched
 * on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "tests/support/EngineFixture.h"

using Engine::Image;
using Engine::TextLabel;

class Widgets : public Testing::EngineFixture {};

TEST_F(Widgets, ImageFillStaysWithinZeroAndOne)
{
    auto* image = Engine::GameObject::Create("Ring")->AddComponent<Image>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each pair is the value given and the value kept. NaN needs its own case because every
    // ordered comparison with it is false, so a simple clamp can let it through.
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {7.0f, 1.0f}, {nan, 0.0f}};
    for (auto [given, kept] : cases) {
        image->SetFillAmount(given);
        EXPECT_EQ(image->FillAmount(), kept) << given;
    }
}

TEST_F(Widgets, ShowOnlyWhileEnabledAndActive)
{
    auto* root = Engine::GameObject::Create("Canvas");
    auto* label = Engine::GameObject::Create("Label", root)->AddComponent<TextLabel>("3");
    EXPECT_TRUE(label->IsVisible());
    label->SetEnabled(false);
    EXPECT_FALSE(label->IsVisible());
    label->SetEnabled(true);
    // The label's own switch is on again here, so only the inactive parent can be hiding it.
    root->SetActive(false);
    EXPECT_FALSE(label->IsVisible());
    root->SetActive(true);
    EXPECT_TRUE(label->IsVisible());
    EXPECT_EQ(label->Text, "3");
}
