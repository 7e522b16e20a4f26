#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/IConsentSdk.h"
#include "framework/Architecture/SingletonComponent.h"

namespace Korrin::Advertisement::AdMob {

// The user-consent step: one consent update at a time, every caller answered with its
// outcome, and the privacy options (the form again, or the privacy policy page where no
// consent is asked). Lives for the whole process.
class UMPConsentHandler final : public Architecture::SingletonComponent<UMPConsentHandler> {
public:
    using Callback = std::function<void(std::optional<Engine::FormError>)>;

    void UpdateConsentIfRequired(Callback callback);
    void UpdateConsent(Callback callback);
    bool IsRequired() const;
    void ShowPrivacy();
    void ResetConsent();

    bool IsShowingConsent() const { return _showingConsent; }
    bool IsShowingPrivacyForm() const { return _showingPrivacyForm; }
    // Whether the policy address is one to hand to the browser: a full https address.
    static bool IsPrivacyPolicyURL(const std::string& url);

    // Set by the scene builder. The debug switches exist only in a debug build.
#ifndef NDEBUG
    bool _debug = false;
    Engine::DebugGeography _geography = Engine::DebugGeography::Disabled;
#endif
    std::string _privacyPolicyURL = "https://";
    // The consent SDK; the platform's when none is set.
    std::shared_ptr<Engine::IConsentSdk> _sdk;

protected:
    void OnWake() override;

private:
    Engine::IConsentSdk& Sdk();
    bool Debug() const;
    void Answer(const std::optional<Engine::FormError>& error);

    std::vector<Callback> _waiting;
    bool _showingConsent = false;
    bool _showingPrivacyForm = false;
};

} // namespace Korrin::Advertisement::AdMob
