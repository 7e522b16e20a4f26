#pragma once

#include <memory>

#include "engine/ui/LocalizedString.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/UI/IInfoMessageView.h"

namespace DragRacing::UI {

// The toast for short messages ("no advertisement could be shown"). The start-up registers it
// in the Application scope, held weakly: after a scene change it is gone and callers skip it.
class InfoMessagePresenter : public Korrin::Architecture::MVP::PresenterOf<IInfoMessageView> {
public:
    void ShowMessage(std::shared_ptr<Engine::LocalizedString> message);

    // Shows the message on the registered toast; false (and nothing shown) when there is none
    // or its object is gone.
    static bool TryShowMessage(std::shared_ptr<Engine::LocalizedString> message);
};

} // namespace DragRacing::UI
