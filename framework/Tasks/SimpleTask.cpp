/*
 * Raises the event inside Activate and reports success without waiting for a later frame.
 */
#include "framework/Tasks/SimpleTask.h"

namespace Korrin::Tasks {

void SimpleTask::Activate()
{
    BaseTask::Activate();
    if (!OnActivate.Empty()) OnActivate.Raise();
    Done(true);
}

} // namespace Korrin::Tasks
