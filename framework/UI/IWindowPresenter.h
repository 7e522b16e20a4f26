#pragma once

#include "engine/core/Transform.h"
#include "framework/Architecture/MVP/IPresenter.h"
#include "framework/UI/InteractableGroup.h"

namespace Korrin::UI {

class IWindowPresenter : public virtual Architecture::MVP::IPresenter {
public:
    virtual UI::InteractableGroup* InteractableGroup() const = 0; // or none
    virtual bool HiddenCloseLayer() const = 0;
    virtual void SetParent(Engine::Transform& parent) = 0;
    // A window without a view never reports its hide, so the window manager closes it at once.
    virtual bool HasView() const = 0;
};

} // namespace Korrin::UI
