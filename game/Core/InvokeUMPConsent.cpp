/*
 * Holds start-up back through three waits in turn (frames, real-time delay, focus), then asks for
 * consent and polls a flag each frame until the answer comes. An error also counts as an answer,
 * so a failed update doesn't block start-up.
 */
#include "game/Core/InvokeUMPConsent.h"

#include <memory>

#include "engine/core/Time.h"
#include "game/Core/UMPConsentHandler.h"

namespace Korrin::Advertisement::AdMob {

Engine::Routine InvokeUMPConsent::IE_ActivationAsync()
{
    for (std::int32_t frame = 0; frame < _minimumStartupFramesBeforeConsent; ++frame) co_await Engine::NextFrame{};
    if (_minimumStartupDelaySeconds > 0) co_await Engine::WaitForSecondsRealtime{_minimumStartupDelaySeconds};
    if (_focusWaitTimeoutSeconds > 0 && !_hasFocus) {
        const double until = Engine::Time::RealTime() + _focusWaitTimeoutSeconds;
        while (!_hasFocus && Engine::Time::RealTime() < until) co_await Engine::NextFrame{};
    }
    // Shared with the callback, so the flag stays valid even if this routine is gone by then.
    auto done = std::make_shared<bool>(false);
    UMPConsentHandler::Instance()->UpdateConsentIfRequired([done](std::optional<Engine::FormError>) { *done = true; });
    while (!*done) co_await Engine::NextFrame{};
    Done(true);
}

} // namespace Korrin::Advertisement::AdMob
