/*
 * Logs an exception that a handler threw, so that Publish can carry on.
 */
#include "framework/Architecture/EventBus.h"

#include "engine/core/Log.h"

namespace Korrin::Architecture {

void EventBus::LogHandlerFailure(std::exception_ptr error) { Engine::Log::Exception(error, "[EventBus] Handler failed"); }

} // namespace Korrin::Architecture
