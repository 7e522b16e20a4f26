/*
 * Suspends the activation routine for _seconds, then reports success on resuming.
 */
#include "framework/Tasks/WaitForSecondsTask.h"

namespace Korrin::Tasks {

Engine::Routine WaitForSecondsTask::IE_ActivationAsync()
{
    co_await Engine::WaitForSeconds{_seconds};
    Done(true);
}

} // namespace Korrin::Tasks
