#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/Button.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Controls/IControllsView.h"

namespace DragRacing::UI {

class ControllsPresenter;

// The controls window's visuals; its buttons reset the layout and close the window.
class ControllsView final : public Korrin::Architecture::MVP::View, public IControllsView {
public:
    // Set by the scene builder.
    Engine::Ref<Engine::Button> _resetButton;
    Engine::Ref<Engine::Button> _closeButton;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

} // namespace DragRacing::UI
