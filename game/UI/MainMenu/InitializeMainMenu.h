#pragma once

#include "framework/Tasks/BaseTask.h"

namespace DragRacing::UI {

// Menu start-up step: a new regulation seed for every menu visit, so regulation races meet a
// new opponent each time.
class InitializeMainMenu final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;
};

} // namespace DragRacing::UI
