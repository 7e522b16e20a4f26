/*
 * Waits frame by frame until the platform's services runtime has initialised, then reports the
 * outcome through Done, once on either path: false after a fault, which is logged if it carries an
 * error, otherwise true.
 */
#include "framework/VantorServices/InitializeVantorServices.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"

namespace Korrin::VantorServices {

Engine::Routine InitializeVantorServices::IE_ActivationAsync()
{
    auto initialization = Engine::PlatformServices::Current().ServicesRuntime()->InitializeAsync();
    while (!initialization.IsDone()) co_await Engine::NextFrame{};
    if (initialization.IsFaulted()) {
        if (auto error = initialization.Error()) Engine::Log::Exception(error, "[InitializeVantorServices]");
        Done(false);
        co_return;
    }
    Done(true);
}

} // namespace Korrin::VantorServices
