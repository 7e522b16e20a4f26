/*
 * Runs the consent flow on top of the platform's consent SDK. An update first refreshes the
 * consent information, then loads and shows the form if required, and ends in Answer, which passes
 * the same result to the queued callers. The privacy options take a separate path with their own
 * flag, so the two flows don't block each other. SDK callbacks hold a Ref and check it, because
 * the handler may be gone when they run.
 */
#include "game/Core/UMPConsentHandler.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Uri.h"
#include "engine/platform/PlatformServices.h"
#include "game/Analytics/RuntimeTelemetry.h"
#include "game/Core/AdMobUtility.h"

namespace Korrin::Advertisement::AdMob {

using Engine::ConsentStatus;

namespace {

const char* StatusName(ConsentStatus status)
{
    switch (status) {
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
    default: return "Unknown";
    }
}

} // namespace

void UMPConsentHandler::OnWake()
{
    SingletonComponent<UMPConsentHandler>::OnWake();
    auto* object = GetGameObject();
    if (object && !object->Parent()) Engine::Runtime::Current().DontDestroyOnLoad(object);
}

Engine::IConsentSdk& UMPConsentHandler::Sdk()
{
    // Fetched on first use, so an SDK set beforehand is kept.
    if (!_sdk) _sdk = Engine::PlatformServices::Current().ConsentSdk();
    return *_sdk;
}

bool UMPConsentHandler::Debug() const
{
#ifndef NDEBUG
    return _debug;
#else
    return false;
#endif
}

bool UMPConsentHandler::IsRequired() const
{
    // Sdk() may fill _sdk, so it can't be const; the status query itself needs no other change to
    // the handler.
    auto* self = const_cast<UMPConsentHandler*>(this);
    const ConsentStatus status = self->Sdk().GetConsentStatus();
    // Unknown counts as required, so a status not yet determined leads to an update.
    return status == ConsentStatus::Unknown || status == ConsentStatus::Required;
}

void UMPConsentHandler::UpdateConsentIfRequired(Callback callback)
{
    const ConsentStatus status = Sdk().GetConsentStatus();
    if (Debug()) Engine::Log::Info(Engine::Format("Consent Status: {0}", std::string(StatusName(status))));
    if (status == ConsentStatus::Unknown || status == ConsentStatus::Required) {
        UpdateConsent(std::move(callback));
        return;
    }
    // No update is needed, so the caller is answered before this function returns, with no error.
    if (callback) callback(std::nullopt);
}

void UMPConsentHandler::UpdateConsent(Callback callback)
{
    // Queued before the check below, so a caller arriving during an update shares its outcome:
    // three calls during one request give one request and three answers.
    _waiting.push_back(std::move(callback));
    if (_showingConsent) return;
    // Set before the request: if the SDK answered within the call, setting it afterwards would
    // leave it true and block later updates.
    _showingConsent = true;
    Engine::ConsentRequestParameters parameters;
    parameters.TagForUnderAgeOfConsent = false;
#ifndef NDEBUG
    if (_debug) {
        parameters.Geography = _geography;
        parameters.TestDeviceHashedIds = {AdMobUtility::GetTestDeviceId()};
    }
#endif
    Engine::Ref<UMPConsentHandler> self(this);
    Sdk().RequestConsentInfoUpdate(parameters, [self](std::optional<Engine::FormError> error) {
        auto* handler = self.Get();
        if (!handler) return;
        if (error) {
            Engine::Log::Error("Consent information update failed: " + error->Message);
            // A failed information update ends here, without trying the form.
            handler->Answer(error);
            return;
        }
        DragRacing::Analytics::RuntimeTelemetry::LogEvent("consent_open_begin");
        handler->Sdk().LoadAndShowConsentFormIfRequired([self](std::optional<Engine::FormError> formError) {
            // Logged before the handler is checked, so the end event is reported even if the
            // handler has gone.
            DragRacing::Analytics::RuntimeTelemetry::LogEvent("consent_open_end");
            if (formError) Engine::Log::Error("Consent form failed: " + formError->Message);
            if (auto* handler = self.Get()) handler->Answer(formError);
        });
    });
}

// The list is taken first, so a caller that asks again from its callback starts a new update.
void UMPConsentHandler::Answer(const std::optional<Engine::FormError>& error)
{
    auto waiting = std::move(_waiting);
    _waiting.clear();
    // Cleared before the callbacks run; otherwise a request made from one of them would only join
    // the queue and start nothing.
    _showingConsent = false;
    for (auto& callback : waiting)
        if (callback) callback(error);
}

bool UMPConsentHandler::IsPrivacyPolicyURL(const std::string& url)
{
    auto uri = Engine::Uri::TryParse(url);
    // An address with user information before the host is refused, as is one that doesn't parse or
    // has no host.
    return uri && uri->scheme == "https" && !uri->host.empty() && uri->userInfo.empty();
}

void UMPConsentHandler::ShowPrivacy()
{
    // A repeated call while the form is open does nothing.
    if (_showingPrivacyForm) return;
    // Other statuses, Unknown included, go to the options form below.
    if (Sdk().GetConsentStatus() == ConsentStatus::NotRequired) {
        if (!IsPrivacyPolicyURL(_privacyPolicyURL)) {
            Engine::Log::Warning("The privacy policy address is not a full https address; nothing is opened.");
            return;
        }
        Engine::PlatformServices::Current().Browser()->OpenURL(_privacyPolicyURL);
        return;
    }
    _showingPrivacyForm = true;
    if (Debug()) Engine::Log::Info("ShowPrivacyOptionsForm");
    DragRacing::Analytics::RuntimeTelemetry::LogEvent("consent_open_begin");
    Engine::Ref<UMPConsentHandler> self(this);
    Sdk().ShowPrivacyOptionsForm([self](std::optional<Engine::FormError> error) {
        DragRacing::Analytics::RuntimeTelemetry::LogEvent("consent_open_end");
        if (error) Engine::Log::Error("Privacy options form failed: " + error->Message);
        // Cleared after an error too, so the form can be asked for again.
        if (auto* handler = self.Get()) handler->_showingPrivacyForm = false;
    });
}

void UMPConsentHandler::ResetConsent()
{
#ifndef NDEBUG
    // Outside debug builds, or with the switch off, the stored consent is left alone.
    if (_debug) Sdk().Reset();
#endif
}

} // namespace Korrin::Advertisement::AdMob
