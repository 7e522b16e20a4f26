#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/input/InputAction.h"
#include "framework/Tasks/BaseTask.h"

namespace DragRacing::UI {

// The back key closes the window a tutorial points into, and the shade would then block every
// touch: a tutorial still under way is stopped and the overlay taken down.
class CancelTutorialsOnBack final : public Engine::Component {
public:
    // Set by the scene builder.
    std::shared_ptr<Engine::InputAction> _closeAction;
    std::vector<Engine::Ref<Korrin::Tasks::BaseTask>> _tutorials;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void CancelRunning();

    Engine::ScopedSubscription _back;
};

} // namespace DragRacing::UI
