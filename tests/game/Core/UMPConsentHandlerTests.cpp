/*
 * Checks how UMPConsentHandler shares one consent update among callers, reports errors, and picks
 * between privacy form and browser, and when the InvokeUMPConsent task starts that update. The
 * local SDK answers from a scripted choice, or through a Form callback that the test keeps and
 * calls later, which holds a form open for as long as needed. Answers travel over frames, so the
 * tests step between a request and its result.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/LocalConsentSdk.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/RecordingBrowser.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Analytics/RuntimeTelemetry.h"
#include "game/Core/InvokeUMPConsent.h"
#include "game/Core/UMPConsentHandler.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::ConsentChoice;
using Engine::ConsentStatus;
using Korrin::Advertisement::AdMob::InvokeUMPConsent;
using Korrin::Advertisement::AdMob::UMPConsentHandler;
using Outcome = std::optional<Engine::FormError>;

class ConsentTest : public Testing::EngineFixture {
protected:
    ConsentTest()
    {
        // Locator, SDK and browser are put in order before the handler is fetched, so it does not
        // start out with the services of an earlier test.
        Korrin::Architecture::AppServiceLocator::Instance().Clear();
        Engine::PlatformServices::Current().SetConsentSdk(sdk);
        Engine::PlatformServices::Current().SetBrowser(browser);
        handler = UMPConsentHandler::Instance();
        handler->_privacyPolicyURL = "https://example.com/privacy";
    }
    ~ConsentTest() override { Korrin::Architecture::AppServiceLocator::Instance().Clear(); }

    std::shared_ptr<Engine::LocalConsentSdk> sdk = std::make_shared<Engine::LocalConsentSdk>(true);
    std::shared_ptr<Engine::RecordingBrowser> browser = std::make_shared<Engine::RecordingBrowser>();
    UMPConsentHandler* handler = nullptr;
};

TEST_F(ConsentTest, ASecondRequestDuringAnUpdateIsAnsweredWithTheSameOutcome)
{
    std::function<void(ConsentChoice)> answer;
    sdk->Form = [&](bool privacy, std::function<void(ConsentChoice)> a) {
        EXPECT_FALSE(privacy);
        answer = std::move(a);
        return true;
    };
    // An outcome without a value means no error; a failure carries a FormError.
    std::vector<Outcome> outcomes;
    handler->UpdateConsentIfRequired([&](Outcome o) { outcomes.push_back(o); });
    handler->UpdateConsentIfRequired([&](Outcome o) { outcomes.push_back(o); });
    EXPECT_TRUE(handler->IsShowingConsent());
    // Read after the requests but before the form opens, so the difference at the end covers the
    // opening and the closing and nothing earlier.
    const auto pending = DragRacing::Analytics::RuntimeTelemetry::PendingCount();
    Step(3);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(outcomes.empty());
    answer(ConsentChoice::Accepted);
    Step(2);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_FALSE(outcomes[0]);
    EXPECT_FALSE(outcomes[1]);
    // Two requests, one update: the second caller joined the one under way.
    EXPECT_EQ(sdk->Updates, 1);
    EXPECT_FALSE(handler->IsShowingConsent());
    EXPECT_EQ(sdk->GetConsentStatus(), ConsentStatus::Obtained);
    // The form's opening and closing are timed.
    EXPECT_EQ(DragRacing::Analytics::RuntimeTelemetry::PendingCount(), pending + 2);
}

TEST_F(ConsentTest, AnUpdateErrorReachesEveryWaitingCaller)
{
    sdk->UpdateError = Engine::FormError{"offline"};
    std::vector<Outcome> outcomes;
    handler->UpdateConsent([&](Outcome o) { outcomes.push_back(o); });
    handler->UpdateConsent([&](Outcome o) { outcomes.push_back(o); });
    Step(2);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0]->Message, "offline");
    EXPECT_EQ(outcomes[1]->Message, "offline");
    EXPECT_FALSE(handler->IsShowingConsent());
    // An error is no answer, so consent is still required and can be asked for again.
    EXPECT_TRUE(handler->IsRequired());
}

TEST_F(ConsentTest, AnAnsweredOrUnaskedConsentAnswersAtOnceWithoutTheSdk)
{
    // A refusal settles the matter just as a yes does, so the later request has nothing to ask.
    sdk->ScriptedAnswer = ConsentChoice::Refused;
    handler->UpdateConsent([](Outcome) {});
    Step(2);
    ASSERT_EQ(sdk->Updates, 1);
    bool answered = false;
    // No frame is stepped before the check, so the callback has to run inside the call, and with
    // no error.
    handler->UpdateConsentIfRequired([&](Outcome o) { answered = !o; });
    EXPECT_TRUE(answered);
    EXPECT_EQ(sdk->Updates, 1);
    EXPECT_FALSE(handler->IsRequired());
}

TEST_F(ConsentTest, WhereNoConsentIsAskedThePrivacyButtonOpensOnlyAFullHttpsPolicyAddress)
{
    // With the status at NotRequired there is no form to show, and the privacy button turns to the
    // browser.
    sdk->Required = false;
    handler->UpdateConsent([](Outcome) {});
    Step(2);
    ASSERT_EQ(sdk->GetConsentStatus(), ConsentStatus::NotRequired);
    struct Case {
        const char* url;
        bool opened;
    };
    // Only the first address may open. The others fail in turn for a missing host, plain http, no
    // scheme, a user name before the host, a space, and a file scheme.
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"https://", false},
        {"http://example.com/privacy", false},
        {"example.com/privacy", false},
        {"https://user@example.com/privacy", false},
        {"https://example.com/pri vacy", false},
        {"file:///etc/passwd", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The browser's list grows across the cases, so each one is measured against the count
        // before it.
        const size_t before = browser->Opened().size();
        handler->_privacyPolicyURL = c.url;
        handler->ShowPrivacy();
        EXPECT_EQ(browser->Opened().size(), before + (c.opened ? 1 : 0));
    }
    EXPECT_EQ(sdk->PrivacyFormsShown, 0);
}

TEST_F(ConsentTest, WhereConsentIsAskedThePrivacyButtonShowsTheFormOnceAtATime)
{
    sdk->ScriptedAnswer = ConsentChoice::Accepted;
    handler->UpdateConsent([](Outcome) {});
    Step(2);
    // Cleared so that the answer comes from the Form callback below and the form stays open until
    // the test gives it.
    sdk->ScriptedAnswer.reset();
    std::function<void(ConsentChoice)> answer;
    sdk->Form = [&](bool privacy, std::function<void(ConsentChoice)> a) {
        EXPECT_TRUE(privacy);
        answer = std::move(a);
        return true;
    };
    handler->ShowPrivacy();
    // Pressed again while the first form is still pending; this must not bring up a second one.
    handler->ShowPrivacy();
    Step(2);
    EXPECT_EQ(sdk->PrivacyFormsShown, 1);
    EXPECT_TRUE(handler->IsShowingPrivacyForm());
    ASSERT_TRUE(answer);
    answer(ConsentChoice::Refused);
    Step(2);
    EXPECT_FALSE(handler->IsShowingPrivacyForm());
    EXPECT_EQ(sdk->Choice(), ConsentChoice::Refused);
    EXPECT_TRUE(browser->Opened().empty());
}

TEST_F(ConsentTest, ClosingTheFirstFormWithoutAChoiceCountsAsARefusalAndKeepsALaterAnswer)
{
    std::function<void(ConsentChoice)> answer;
    // Each new form overwrites the stored callback, so frames have to be stepped after a request
    // before answering, or the test would answer the earlier form.
    sdk->Form = [&](bool, std::function<void(ConsentChoice)> a) {
        answer = std::move(a);
        return true;
    };
    handler->UpdateConsent([](Outcome) {});
    Step(3);
    ASSERT_TRUE(answer);
    // With no earlier choice, closing the form is stored as Refused. The same close further down
    // leaves the Accepted given in between untouched.
    answer(ConsentChoice::None);
    EXPECT_EQ(sdk->Choice(), ConsentChoice::Refused);
    Step(2);
    handler->ShowPrivacy();
    Step(2);
    answer(ConsentChoice::Accepted);
    Step(2);
    handler->ShowPrivacy();
    Step(2);
    answer(ConsentChoice::None);
    EXPECT_EQ(sdk->Choice(), ConsentChoice::Accepted);
}

TEST_F(ConsentTest, WithNoScreenTheFormReportsAnErrorAndTheStepStillEnds)
{
    bool answered = false;
    // Neither a scripted answer nor a Form is set, so the form cannot be shown; the caller must
    // still be called, with an error, or start-up would hang.
    handler->UpdateConsent([&](Outcome o) { answered = o.has_value(); });
    Step(3);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(handler->IsShowingConsent());
}

TEST_F(ConsentTest, TheStartUpStepWaitsForASettledApplication)
{
    sdk->ScriptedAnswer = ConsentChoice::Accepted;
    auto* task = Engine::GameObject::Create("InvokeUMPConsent")->AddComponent<InvokeUMPConsent>();
    Step();
    task->Initialize();
    Korrin::Tasks::BaseTask::ActivateGuarded(task);
    // Neither seven frames nor the 0.4 seconds after them are enough to start the update.
    Step(7);
    EXPECT_EQ(sdk->Updates, 0);
    Driver().StepSeconds(0.4);
    EXPECT_EQ(sdk->Updates, 0);
    ASSERT_TRUE(Driver().StepUntil([&] { return task->State() == Korrin::Tasks::State::Success; }, 60));
    EXPECT_EQ(sdk->Updates, 1);
}

TEST_F(ConsentTest, WithoutFocusTheStartUpStepWaitsAtMostItsTimeOut)
{
    sdk->ScriptedAnswer = ConsentChoice::Accepted;
    auto* task = Engine::GameObject::Create("InvokeUMPConsent")->AddComponent<InvokeUMPConsent>();
    Step();
    // Sent before the activation, so the task begins its wait without focus.
    Runtime().SendApplicationFocus(false);
    task->Initialize();
    Korrin::Tasks::BaseTask::ActivateGuarded(task);
    Driver().StepSeconds(2.5);
    EXPECT_EQ(sdk->Updates, 0);
    // Still waiting after 2.5 seconds and done by 4, so the time-out has to lie between the two.
    Driver().StepSeconds(1.5);
    EXPECT_EQ(sdk->Updates, 1);
}

} // namespace
