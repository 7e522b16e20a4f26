#pragma once

#include "engine/core/ScopedSubscription.h"
#include "framework/Tasks/BaseTask.h"

namespace DragRacing::UI {

// Tutorial step: done at the next change of the focus (a window closed or opened).
class InvokeCloseActionTask final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;
    void Deactivate() override;

private:
    Engine::ScopedSubscription _focus;
};

} // namespace DragRacing::UI
