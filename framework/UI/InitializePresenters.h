#pragma once

#include "framework/Tasks/BaseTask.h"

namespace Korrin::UI {

// Start-up step: initialises every presenter under the root canvases of the loaded scenes with
// the process-wide locator and registers the ones that say where they belong.
class InitializePresenters : public Tasks::BaseTask {
public:
    void Activate() override;
};

} // namespace Korrin::UI
