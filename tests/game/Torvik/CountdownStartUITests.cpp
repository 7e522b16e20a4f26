/*
 * Steps a start countdown frame by frame and checks the texts, ring, pauses and callbacks it
 * produces. SetUp builds a label and a ring under one root and hooks OnGo to count the starts and
 * note their game time. A test calls BeginCountdown, then steps by hand, until a condition holds,
 * or through RunToEnd, which gathers the texts shown. OnGo fires as GO appears, while the
 * countdown stays active until GO is hidden again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Torvik/CountdownStartUI.h"
#include "tests/support/EngineFixture.h"

using DragRacing::Torvik::CountdownStartUI;

namespace {

class Countdown : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        LoadScene("Countdown", [this](Engine::SceneInstance&) {
            auto* root = Engine::GameObject::Create("Countdown");
            auto* labelObject = Engine::GameObject::Create("Label", root);
            // A scale other than 1 shows whether the countdown puts back the label's own scale
            // when it ends, rather than a plain 1.
            labelObject->Transform().SetLocalScale({2, 2, 1});
            label = labelObject->AddComponent<Engine::TextLabel>();
            ring = Engine::GameObject::Create("Ring", root)->AddComponent<Engine::Image>();
            countdown = root->AddComponent<CountdownStartUI>();
            countdown->centerLabel = label;
            countdown->ring = ring;
        });
        countdown->OnGo = [this] {
            ++goCalls;
            goTime = Engine::Time::GameTime();
        };
    }

    // The texts shown, one entry per change, while stepping until the countdown is over.
    std::vector<std::string> RunToEnd()
    {
        std::vector<std::string> shown;
        // The text is read before stepping, so one already on screen at the call becomes the first
        // entry. The cap of 1000 frames ends the loop if the countdown never finishes; the list is
        // then whatever was seen so far.
        for (int i = 0; i < 1000 && countdown->IsCounting(); ++i) {
            if (label->IsVisible() && (shown.empty() || shown.back() != label->Text)) shown.push_back(label->Text);
            Step();
        }
        return shown;
    }

    Engine::TextLabel* label = nullptr;
    Engine::Image* ring = nullptr;
    CountdownStartUI* countdown = nullptr;
    int goCalls = 0;
    double goTime = -1;
};

} // namespace

TEST_F(Countdown, ShowsThreeTwoOneGoThenHides)
{
    EXPECT_FALSE(label->IsVisible());
    EXPECT_FALSE(ring->IsVisible());
    EXPECT_EQ(ring->Method, Engine::Image::FillMethod::Radial360);

    // Taken in the same frame as BeginCountdown, so the difference to goTime is the countdown's
    // own length.
    const double start = Engine::Time::GameTime();
    countdown->BeginCountdown();
    EXPECT_EQ(label->Text, "3");
    EXPECT_EQ(label->Color, countdown->colorCount);
    EXPECT_TRUE(ring->IsVisible());

    const auto shown = RunToEnd();
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "GO"}));
    EXPECT_EQ(goCalls, 1);
    // Three steps of 0.6 s of game time, give or take the frame that crosses each boundary.
    EXPECT_NEAR(goTime - start, 1.8, 3 * Driver().FrameLength());
    EXPECT_EQ(label->Color, countdown->colorGo);
    EXPECT_FALSE(label->IsVisible());
    EXPECT_FALSE(ring->IsVisible());
    EXPECT_EQ(countdown->CurrentState(), CountdownStartUI::State::Idle);
    EXPECT_EQ(label->GetGameObject()->Transform().LocalScale(), Engine::Vector3(2, 2, 1));
}

TEST_F(Countdown, PauseFreezesTheStepAndResumeContinuesIt)
{
    countdown->BeginCountdown();
    ASSERT_TRUE(Driver().StepUntil([&] { return label->Text == "2"; }));
    Step(10);
    countdown->Pause();
    // One frame passes after Pause before the values are sampled, so the 100 frames that follow
    // are compared with a settled picture.
    Step();
    const float fill = ring->FillAmount();
    const auto scale = label->GetGameObject()->Transform().LocalScale();
    Step(100);
    EXPECT_EQ(label->Text, "2");
    EXPECT_EQ(ring->FillAmount(), fill);
    EXPECT_EQ(label->GetGameObject()->Transform().LocalScale(), scale);
    countdown->Resume();
    Step();
    EXPECT_GT(ring->FillAmount(), fill);
    EXPECT_EQ(label->Text, "2");
    // The paused number is finished, not restarted from 3: the first text collected is still 2.
    EXPECT_EQ(RunToEnd().front(), "2");
    EXPECT_EQ(goCalls, 1);
}

TEST_F(Countdown, PauseDuringGoDelaysTheHideNotTheStart)
{
    countdown->BeginCountdown();
    // Stops on the frame that raised OnGo, while GO is still showing. Pausing now can hold up just
    // the hiding, and resuming must not raise OnGo a second time.
    ASSERT_TRUE(Driver().StepUntil([&] { return goCalls == 1; }));
    countdown->Pause();
    Step(200);
    EXPECT_TRUE(label->IsVisible());
    EXPECT_EQ(label->Text, "GO");
    countdown->Resume();
    RunToEnd();
    EXPECT_FALSE(label->IsVisible());
    EXPECT_EQ(goCalls, 1);
}

TEST_F(Countdown, LongFramesAdvanceOneNumberPerFrame)
{
    // A frame of 1 s is longer than the 0.6 s a number lasts. The spare 0.4 s is dropped: carried
    // over, two frames would save up 0.8 s and skip a number.
    Driver().SetFrameLength(1.0);
    Step(); // the frames are a second long from here on
    countdown->BeginCountdown();
    EXPECT_EQ(label->Text, "3"); // the first step already took this frame's time
    Step();
    EXPECT_EQ(label->Text, "2");
    Step();
    EXPECT_EQ(label->Text, "1");
    EXPECT_EQ(goCalls, 0);
    Step();
    EXPECT_EQ(label->Text, "GO");
    EXPECT_EQ(goCalls, 1);
}

TEST_F(Countdown, BeginningAgainCancelsFirstAndRestartsFromThree)
{
    int canceled = 0;
    countdown->OnCanceled = [&] { ++canceled; };
    countdown->BeginCountdown();
    // OnCanceled is raised even by the first start, when nothing was running, so a handler can't
    // take it as proof of an interrupted countdown.
    EXPECT_EQ(canceled, 1); // every start goes through Cancel
    ASSERT_TRUE(Driver().StepUntil([&] { return label->Text == "1"; }));
    countdown->BeginCountdown();
    EXPECT_EQ(canceled, 2);
    EXPECT_EQ(label->Text, "3");
    EXPECT_EQ(RunToEnd(), (std::vector<std::string>{"3", "2", "1", "GO"}));
    // The interrupted run never reached GO, so two starts still give a single OnGo.
    EXPECT_EQ(goCalls, 1);
}

TEST_F(Countdown, RunsWithoutLabelOrRingAndWhileItsObjectIsOff)
{
    countdown->centerLabel = nullptr;
    countdown->ring = nullptr;
    countdown->BeginCountdown();
    // Switched off after the start: a running countdown must go on and raise OnGo although its
    // object is inactive.
    countdown->GetGameObject()->SetActive(false);
    EXPECT_TRUE(Driver().StepUntil([&] { return goCalls == 1; }, 200));
}
