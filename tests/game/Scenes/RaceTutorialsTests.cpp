/*
 * Plays the race scene as a new player and checks which hints appear, when they go, and which
 * controls they hold back. Start loads the scene for a chosen race and finds the dial arrow, and
 * StepUntilStarted then holds the throttle through launch and countdown. After that the tests
 * shift with the scripted actions or write to the live car state, and compare the views with the
 * simulation's own targets and events. One test needs no scene and checks only how a shift result
 * is turned into a text index.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/InputActions.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "game/Cars/CarsService.h"
#include "game/Core/TagID.h"
#include "game/Races/DragRaceGameSession.h"
#include "game/Races/RaceSession.h"
#include "game/Scenes/RaceScenes.h"
#include "game/Torvik/DialArrowDecorator.h"
#include "game/UI/Tutorials/LaunchTutorialView.h"
#include "game/UI/Gameplay/NitroView.h"
#include "game/UI/Gameplay/ShiftFeedbackView.h"
#include "game/Game/NitroSound.h"
#include "game/UI/Tutorials/NitroTutorialPresenter.h"
#include "game/UI/Tutorials/ShiftTutorialView.h"
#include "tests/game/Races/RaceTestWorld.h"

using namespace DragRacing;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

namespace {

// The race scene for a new player (no campaign race done) in a content race.
class RaceTutorials : public Testing::RaceTestWorld {
protected:
    // May be called again within a test: it loads the scene anew and overwrites game and arrow, so
    // pointers found in the earlier scene must be looked up again. It returns void because of its
    // ASSERT checks.
    void Start(std::int32_t raceId)
    {
        Scenes::RegisterRaceScenes(Runtime());
        AppServiceLocator::Instance().Register(races, ServiceLocatorScope::Application);
        auto race = races->FindRace(raceId);
        auto car = Cars::CarsService(cars).CreareCarData(1);
        AppServiceLocator::Instance().Register(std::make_shared<Races::RaceSession>(race, car, Races::RaceSession::GetSeed(*race), 3, races->Campaign),
                                               ServiceLocatorScope::Application);
        Runtime().LoadScene(Scenes::RaceScene);
        ASSERT_TRUE(Driver().StepUntil(
            [this] {
                game = AppServiceLocator::Instance().Get<DragRaceGameSession>(ServiceLocatorScope::Scene).get();
                return game && game->CarSimulations[1]->Running();
            },
            20));
        Step(2);
        arrow = Runtime().FindObjectOfType<DialArrowDecorator>();
        ASSERT_NE(arrow, nullptr);
    }
    // The throttle is pressed and not released, so the car goes on accelerating for the rest of
    // the test.
    void StepUntilStarted()
    {
        Engine::InputActions::Current().ThrottleAction->Press();
        ASSERT_TRUE(Driver().StepUntil([&] { return game->GameState->RaceState == RaceState::Started; }, 900));
    }
    // The live state behind a read-only view. Writes through it take effect in the running
    // simulation.
    Simulation::CarState* PlayerState() const { return const_cast<Simulation::CarState*>(game->CarSimulations[0]->State()); }
    bool ArrowShown() const { return arrow->_arrowGraphics->ActiveSelf(); }
    // The true argument includes inactive objects. The nitro bar is already switched off when it
    // is looked up and would not be found without it.
    template <class T>
    T* Find() { return Runtime().template FindObjectOfType<T>(true); }

    DragRaceGameSession* game = nullptr;
    DialArrowDecorator* arrow = nullptr;
};

} // namespace

TEST_F(RaceTutorials, TheFirstCampaignRaceTeachesTheLaunchWithTheHandTheArrowAtTheTargetAndItsMessages)
{
    Start(3);
    auto* view = Find<UI::Tutorials::LaunchTutorialView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(view->_hand->ActiveSelf());
    EXPECT_TRUE(ArrowShown());
    // The arrow's value must be the launch model's own target, so retuning the car does not break
    // this check.
    EXPECT_FLOAT_EQ(arrow->currentRpm, game->CarSimulations[0]->LaunchModel()->TargetRPM());
    EXPECT_EQ(view->_message->Text, "Hold GAS to rev up to the arrow");

    Engine::InputActions::Current().ThrottleAction->Press();
    ASSERT_TRUE(Driver().StepUntil([&] { return game->CountdownStarted(); }, 600));
    EXPECT_FALSE(view->_hand->ActiveSelf()) << "the hand goes once the target is reached";
    // Reaching the target starts the countdown, while the message changes only with the good zone,
    // so the two are awaited one after the other.
    ASSERT_TRUE(Driver().StepUntil([&] { return game->CarSimulations[0]->LaunchModel()->InGoodRPMZone(); }, 600));
    Step();
    EXPECT_EQ(view->_message->Text, "Keep it in the green for the start");
    ASSERT_TRUE(Driver().StepUntil([&] { return game->GameState->RaceState == RaceState::Started; }, 900));
    Step(2);
    EXPECT_FALSE(view->GetGameObject()->ActiveInHierarchy());
}

// Here the hints only advise: the arrow and the label appear from the start, the hand joins at the
// shift target, and time runs on throughout.
TEST_F(RaceTutorials, OutsideTheFirstRaceTheShiftHintsFollowTheGearsTargetWithShiftDownOffAndNothingFrozen)
{
    Start(3);
    auto& actions = Engine::InputActions::Current();
    // After the player controller took the car over (which enables every action).
    EXPECT_FALSE(actions.ShiftDownAction->Enabled());
    EXPECT_TRUE(actions.ShiftUpAction->Enabled());
    auto* view = Find<UI::Tutorials::ShiftTutorialView>();
    ASSERT_NE(view, nullptr);
    StepUntilStarted();
    Step(3);
    EXPECT_TRUE(view->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(view->_shiftHere->ActiveSelf());
    EXPECT_TRUE(ArrowShown());
    // Compared with the state's current target, which belongs to the gear the car is in.
    EXPECT_FLOAT_EQ(arrow->currentRpm, PlayerState()->TargetRPM);
    ASSERT_TRUE(Driver().StepUntil([&] { return view->_hand->ActiveSelf(); }, 600)) << "the hand at the shift target";
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0);
    EXPECT_FALSE(actions.ShiftDownAction->Enabled());
}

// In this race the hint stops the game until the player shifts, and shift-up is enabled only while
// it is wanted.
TEST_F(RaceTutorials, TheOnboardingFirstRaceFreezesAtTheShiftTargetUntilATapShorterThanAFrame)
{
    Start(races->FirstRace->ID);
    auto& actions = Engine::InputActions::Current();
    EXPECT_FALSE(actions.ShiftUpAction->Enabled()) << "shift-up waits for the good zone";
    StepUntilStarted();
    ASSERT_TRUE(Driver().StepUntil([] { return Engine::Time::TimeScale() == 0.0; }, 900));
    EXPECT_TRUE(actions.ShiftUpAction->Enabled());
    // Remembered while time stands still, so the tap must raise it by exactly one.
    const int gear = PlayerState()->Gear;
    // Press and release come with no frame between them, so code that only polled the button once
    // a frame would miss the tap and the game would stay frozen. Time must run again at once,
    // while the gear may take some frames to change.
    actions.ShiftUpAction->Press();
    actions.ShiftUpAction->Release();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0);
    ASSERT_TRUE(Driver().StepUntil([&] { return PlayerState()->Gear == gear + 1; }, 60));
    EXPECT_FALSE(actions.ShiftUpAction->Enabled()) << "off again until the next gear's good zone";
}

TEST_F(RaceTutorials, TheNitroHintWaitsForThirdGearEndsWithoutNitroAndItsRoutineStopsWithTheScene)
{
    // An account of its own that outlives the race scene, as the game's does.
    auto* object = Engine::GameObject::Create("AccountActor");
    auto* actor = object->AddComponent<Korrin::RPG::AccountActor>();
    auto* tags = object->AddComponent<Korrin::RPG::RPGTagsComponent>();
    // The tags component is the only one this account gets, and it has to be listed before
    // Initialize.
    actor->_actorComponents = {Engine::Ref<Korrin::Core::BaseActorComponent>(tags)};
    actor->Initialize();
    AppServiceLocator::Instance().Register<Korrin::RPG::AccountActor>(actor, ServiceLocatorScope::Application);
    Runtime().DontDestroyOnLoad(object);
    Start(3);
    auto* presenter = Find<UI::Tutorials::NitroTutorialPresenter>();
    ASSERT_NE(presenter, nullptr);
    // Started by the test itself to obtain the handle, which still tells whether the routine runs
    // after its presenter is gone.
    Engine::RoutineHandle routine = presenter->UpdateRoutine();
    ASSERT_TRUE(routine.IsRunning());

    // The race scene goes, and the routine on the account (which holds its car) with it; the
    // next race shows the hint again to a player who never fired nitro.
    Start(3);
    ASSERT_NE(Find<UI::Tutorials::NitroTutorialPresenter>(), presenter);
    EXPECT_FALSE(routine.IsRunning());
    presenter = Find<UI::Tutorials::NitroTutorialPresenter>();
    routine = presenter->UpdateRoutine();
    ASSERT_TRUE(routine.IsRunning());

    auto* hint = presenter->GetGameObject();
    StepUntilStarted();
    Step(5);
    EXPECT_FALSE(hint->ActiveSelf()) << "first gear: no hint";
    auto& actions = Engine::InputActions::Current();
    // Gears count from zero, so 2 is third gear. Each pass drives 0.8 s and holds shift-up for one
    // frame. The limit on the car's own race time ends the loop with a failure if the shifts do
    // not take.
    while (PlayerState()->Gear < 2) {
        Driver().StepSeconds(0.8);
        actions.ShiftUpAction->Press();
        Step();
        actions.ShiftUpAction->Release();
        ASSERT_LT(PlayerState()->Time, 20.0f);
    }
    // This car carries no nitro: third gear shows no hint and the routine ends.
    Step(3);
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_FALSE(routine.IsRunning());
}

TEST(ShiftFeedbackText, ALaunchHasItsOwnEarlyAndLateTextsAndSharesGoodAndPerfect)
{
    using Simulation::ShiftResult;
    // Upshifts use texts 0 to 3 in the order early, good, perfect, late. A launch swaps only the
    // outer two: early becomes 4 instead of 0, and late 5 instead of 3.
    const struct {
        ShiftResult result;
        bool launch;
        int index;
    } cases[] = {{ShiftResult::Early, false, 0}, {ShiftResult::Good, false, 1}, {ShiftResult::Perfect, false, 2}, {ShiftResult::Late, false, 3},
                 {ShiftResult::Early, true, 4},  {ShiftResult::Good, true, 1},  {ShiftResult::Perfect, true, 2},  {ShiftResult::Late, true, 5}};
    // The values after the check are printed on failure to name the row. The result is cast to int
    // because a scoped enum has no stream output of its own.
    for (const auto& c : cases) EXPECT_EQ(UI::ShiftFeedbackView::TextIndex(c.result, c.launch), c.index) << static_cast<int>(c.result) << c.launch;
}

TEST_F(RaceTutorials, TheLaunchAndEachUpShiftShowTheirJudgementOnlyUpShiftsSoundAndNitroFadesItsHissIn)
{
    Start(3);
    auto* feedback = Find<UI::ShiftFeedbackView>();
    ASSERT_NE(feedback, nullptr);
    // Gives the index of the one visible text, or -1 when none or several are visible. With texts
    // 1 and 4 both active the count is 2 and the result -1, so a text left over from the launch
    // would be noticed.
    auto shownIndex = [&] {
        int shown = -1, count = 0;
        for (std::size_t i = 0; i < feedback->_texts.size(); ++i)
            if (feedback->_texts[i]->ActiveSelf()) shown = static_cast<int>(i), ++count;
        return count == 1 ? shown : -1;
    };
    std::vector<Simulation::ShiftEventData> shifts;
    // Subscribed before the start because the launch arrives as a shift event too and must be
    // entry 0; the first upshift is then entry 1.
    game->CarSimulations[0]->ShiftModel()->OnShifted.Subscribe([&](const Simulation::ShiftEventData& e) { shifts.push_back(e); });
    StepUntilStarted();
    ASSERT_TRUE(Driver().StepUntil([&] { return !shifts.empty(); }, 120)) << "the launch";
    Step();
    EXPECT_EQ(shownIndex(), UI::ShiftFeedbackView::TextIndex(shifts[0].Result, true));
    EXPECT_FALSE(feedback->_shiftMain->IsPlaying()) << "a launch plays no shift sound";

    Driver().StepSeconds(0.8);
    Engine::InputActions::Current().ShiftUpAction->Press();
    // The button stays down until the event arrives, as the shift may need more than one frame.
    ASSERT_TRUE(Driver().StepUntil([&] { return shifts.size() == 2; }, 30));
    Engine::InputActions::Current().ShiftUpAction->Release();
    Step();
    EXPECT_EQ(shownIndex(), UI::ShiftFeedbackView::TextIndex(shifts[1].Result, false));
    EXPECT_TRUE(feedback->_shiftMain->IsPlaying());

    // This car carries no nitro: the bar goes with the race's start.
    auto* bar = Find<UI::NitroView>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->GetGameObject()->ActiveSelf());

    // A bottle lit as the nitro model lights it: the hiss fades in at most 5 per second.
    auto* hiss = game->CarSimulations[0]->GetGameObject()->GetComponent<NitroSound>();
    ASSERT_NE(hiss, nullptr);
    auto* state = PlayerState();
    state->NitroLeft = 0.6f;
    state->NitroActive = true;
    Step();
    const float first = hiss->source->Volume();
    EXPECT_GT(first, 0.0f);
    // One frame may add at most 5 times its length. At 1/60 s that is about 0.083, and full volume
    // takes 0.2 s or 12 frames. The small extra allows for float rounding.
    EXPECT_LE(first, 5 * Engine::Time::DeltaTime() + 1e-4);
    ASSERT_TRUE(Driver().StepUntil([&] { return hiss->source->Volume() >= 0.999f; }, 30));
    // The simulation burns the nitro up by itself, and only then may the hiss fade back to
    // silence.
    ASSERT_TRUE(Driver().StepUntil([&] { return !PlayerState()->NitroActive; }, 600));
    ASSERT_TRUE(Driver().StepUntil([&] { return hiss->source->Volume() <= 0.0f; }, 30));
}
