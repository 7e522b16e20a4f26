#pragma once

#include <functional>
#include <optional>

#include "engine/platform/IConsentSdk.h"

namespace Engine {

// The consent step of this platform. The answer is kept in the preferences; whether this
// place asks for consent at all is Required (the executable asks, tests choose). The form is
// the game's own window (Form); tests script the answer or an update failure instead.
class LocalConsentSdk final : public IConsentSdk {
public:
    static constexpr const char* ChoiceKey = "ConsentChoice";

    // Shows the consent form (privacyOptions: opened from the settings to change the answer)
    // and calls answer once with the player's choice (None: closed without choosing). False
    // when there is no screen to show it on.
    using FormDisplay = std::function<bool(bool privacyOptions, std::function<void(ConsentChoice)> answer)>;

    explicit LocalConsentSdk(bool required = false) : Required(required) {}

    ConsentStatus GetConsentStatus() const override;
    ConsentChoice Choice() const override;
    void RequestConsentInfoUpdate(ConsentRequestParameters parameters, Callback onCompleted) override;
    void LoadAndShowConsentFormIfRequired(Callback onDismissed) override;
    void ShowPrivacyOptionsForm(Callback onDismissed) override;
    void Reset() override;

    bool Required;
    FormDisplay Form;
    // Scripting for tests.
    std::optional<FormError> UpdateError;
    std::optional<ConsentChoice> ScriptedAnswer;
    // What was asked.
    int Updates = 0;
    int FormsShown = 0;
    int PrivacyFormsShown = 0;
    int Resets = 0;
    ConsentRequestParameters LastParameters;

private:
    void ShowForm(bool privacyOptions, Callback onDismissed);
    void Store(ConsentChoice choice);

    bool _updated = false;
    bool _requiredHere = false;
};

} // namespace Engine
