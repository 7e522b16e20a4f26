/*
 * Copies the car's nitro progress to the view on each update, and hides the view once no nitro is
 * left.
 */
#include "game/UI/Gameplay/NitroPresenter.h"

#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

void NitroPresenter::OnUpdate()
{
    INitroView* view = View();
    const CarSimulation* car = _simulation.Get();
    const Simulation::CarState* state = car ? car->State() : nullptr;
    if (!view || !state) return;
    view->SetProgress(state->NitroProgress);
    auto* shown = dynamic_cast<Korrin::Architecture::MVP::IView*>(view);
    // INitroView has no show state, hence the cast; asking only while Showed keeps HideView from
    // being repeated during the hiding.
    if (state->NitroLeft <= 0 && shown && shown->State() == Korrin::Architecture::MVP::ShowState::Showed) HideView();
}

} // namespace DragRacing::UI
