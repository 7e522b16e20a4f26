/*
 * Keeps the player's consent choice in the preferences and derives the consent status from it. A
 * caller first requests an update, which settles whether consent is needed here, and then asks for
 * the form, which appears only while the status is Required. Form answers go through Store, so the
 * preferences hold the choice while the update result lives in memory.
 */
#include "engine/platform/LocalConsentSdk.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/io/PreferencesStore.h"

namespace Engine {

namespace {

// Answers arrive on the main loop, never inside the call.
void Later(std::function<void()> work)
{
    // With no current runtime there is no queue to wait in, so the work runs inside the call and a
    // callback can fire before the asking method returns.
    if (auto* runtime = Runtime::TryCurrent())
        runtime->Post(std::move(work));
    else
        work();
}

} // namespace

ConsentChoice LocalConsentSdk::Choice() const
{
    const auto stored = PreferencesStore::Current().GetInt(ChoiceKey);
    // Any stored number other than these two reads as None, so the player counts as not having
    // answered.
    if (stored == static_cast<int>(ConsentChoice::Accepted)) return ConsentChoice::Accepted;
    if (stored == static_cast<int>(ConsentChoice::Refused)) return ConsentChoice::Refused;
    return ConsentChoice::None;
}

ConsentStatus LocalConsentSdk::GetConsentStatus() const
{
    // A stored choice wins over the update state: after a restart with Accepted stored, the status
    // is Obtained before any update has run.
    if (Choice() != ConsentChoice::None) return ConsentStatus::Obtained;
    if (!_updated) return ConsentStatus::Unknown;
    return _requiredHere ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

void LocalConsentSdk::RequestConsentInfoUpdate(ConsentRequestParameters parameters, Callback onCompleted)
{
    ++Updates;
    LastParameters = parameters;
    Later([this, parameters, onCompleted] {
        // Read when the work runs, not when the update was asked for. A failure leaves _updated
        // and _requiredHere as they were.
        if (UpdateError) {
            if (onCompleted) onCompleted(UpdateError);
            return;
        }
        _updated = true;
        _requiredHere = Required;
        // The debug geography overrides Required: with Required false and EEA, an unanswered
        // player still gets status Required.
        if (parameters.Geography == DebugGeography::EEA) _requiredHere = true;
        if (parameters.Geography == DebugGeography::NotEEA) _requiredHere = false;
        if (onCompleted) onCompleted(std::nullopt);
    });
}

void LocalConsentSdk::LoadAndShowConsentFormIfRequired(Callback onDismissed)
{
    Later([this, onDismissed] {
        // Before a successful update an unanswered player is Unknown, not Required, so this ends
        // without a form and without an error.
        if (GetConsentStatus() != ConsentStatus::Required) {
            if (onDismissed) onDismissed(std::nullopt);
            return;
        }
        ShowForm(false, onDismissed);
    });
}

void LocalConsentSdk::ShowPrivacyOptionsForm(Callback onDismissed)
{
    ++PrivacyFormsShown;
    Later([this, onDismissed] { ShowForm(true, onDismissed); });
}

void LocalConsentSdk::ShowForm(bool privacyOptions, Callback onDismissed)
{
    ++FormsShown;
    if (ScriptedAnswer) {
        Store(*ScriptedAnswer);
        if (onDismissed) onDismissed(std::nullopt);
        return;
    }
    // Copies of the answer function share this flag, so a second answer through any copy is
    // ignored.
    auto answered = std::make_shared<bool>(false);
    auto answer = [this, answered, onDismissed](ConsentChoice choice) {
        if (*answered) return;
        *answered = true;
        Store(choice);
        Later([onDismissed] {
            if (onDismissed) onDismissed(std::nullopt);
        });
    };
    // Nothing is stored when the form cannot be shown, so the player still counts as unanswered.
    if (!Form || !Form(privacyOptions, answer))
        if (onDismissed) onDismissed(FormError{"There is no screen to show the consent form on."});
}

// Closing the form without a choice keeps an earlier answer; a first answer defaults to a
// refusal, so nothing personal is used without a yes.
void LocalConsentSdk::Store(ConsentChoice choice)
{
    if (choice == ConsentChoice::None) {
        if (Choice() != ConsentChoice::None) return;
        choice = ConsentChoice::Refused;
    }
    auto& preferences = PreferencesStore::Current();
    preferences.SetInt(ChoiceKey, static_cast<int>(choice));
    preferences.Flush();
}

void LocalConsentSdk::Reset()
{
    ++Resets;
    // The status falls back to Unknown until the next update, which also sets _requiredHere afresh
    // before it is read again.
    _updated = false;
    auto& preferences = PreferencesStore::Current();
    preferences.DeleteKey(ChoiceKey);
    preferences.Flush();
}

} // namespace Engine
