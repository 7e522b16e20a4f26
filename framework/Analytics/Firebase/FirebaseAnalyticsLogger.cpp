/*
 * Translates the framework's event parameters into the SDK's form and passes events on. The
 * constructor starts the dependency check, whose answer enables collection and sets the ready
 * flag; LogEvent does not consult that flag. Without an SDK, events are dropped and the logger
 * never becomes ready.
 */
#include "framework/Analytics/Firebase/FirebaseAnalyticsLogger.h"

namespace Korrin::Analytics::Firebase {

FirebaseAnalyticsLogger::FirebaseAnalyticsLogger(std::shared_ptr<Engine::IAnalyticsSdk> sdk) : _sdk(std::move(sdk))
{
    if (!_sdk) return;
    // Weak references let the answer arrive after the logger or the SDK is gone; the step for
    // whichever no longer exists is skipped.
    std::weak_ptr<Engine::IAnalyticsSdk> weakSdk = _sdk;
    std::weak_ptr<bool> ready = _ready;
    // Whatever the answer, collection is switched on and the logger counts as ready.
    _sdk->CheckAndFixDependenciesAsync([weakSdk, ready](Engine::AnalyticsDependencyStatus) {
        if (auto sdk = weakSdk.lock()) sdk->SetAnalyticsCollectionEnabled(true);
        if (auto flag = ready.lock()) *flag = true;
    });
}

std::vector<Engine::AnalyticsSdkParameter> FirebaseAnalyticsLogger::Convert(const Parameters& parameters)
{
    std::vector<Engine::AnalyticsSdkParameter> converted;
    // A null list is valid and gives an event without parameters.
    if (!parameters) return converted;
    for (const auto& parameter : *parameters) {
        if (auto* text = dynamic_cast<const StringParameter*>(parameter.get()))
            converted.push_back({text->Name, text->Value});
        else if (auto* number = dynamic_cast<const LongParameter*>(parameter.get()))
            converted.push_back({number->Name, number->Value});
        else if (auto* real = dynamic_cast<const FloatParameter*>(parameter.get()))
            converted.push_back({real->Name, static_cast<double>(real->Value)});
    }
    return converted;
}

void FirebaseAnalyticsLogger::LogEvent(const std::string& eventName, Parameters parameters)
{
    if (_sdk) _sdk->LogEvent(eventName, Convert(parameters));
}

} // namespace Korrin::Analytics::Firebase
