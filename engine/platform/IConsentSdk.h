#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

// The player's answer as the stand-in keeps it (a real consent SDK keeps it in its own records).
enum class ConsentChoice { None, Accepted, Refused };

// A region to simulate, for debug builds only.
enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
    DebugGeography Geography = DebugGeography::Disabled;
    std::vector<std::string> TestDeviceHashedIds;
};

struct FormError {
    std::string Message;
};

// The user-consent SDK. Every callback arrives on the main loop, never inside the call.
class IConsentSdk {
public:
    using Callback = std::function<void(std::optional<FormError>)>;

    virtual ~IConsentSdk() = default;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual ConsentChoice Choice() const = 0;
    virtual void RequestConsentInfoUpdate(ConsentRequestParameters parameters, Callback onCompleted) = 0;
    virtual void LoadAndShowConsentFormIfRequired(Callback onDismissed) = 0;
    virtual void ShowPrivacyOptionsForm(Callback onDismissed) = 0;
    virtual void Reset() = 0;
};

} // namespace Engine
