#pragma once

#include "engine/core/Component.h"
#include "framework/Architecture/MVP/ViewCallback.h"

namespace Korrin::Architecture::MVP {

// A view's show and hide animation. Keeps one pending callback per direction; the concrete
// animation reports the end of each through InvokeShowedCallback / InvokeHiddenCallback.
class BaseViewAnimation : public Engine::Component {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetActive(bool value, ViewCallback callback);

    void InvokeShowedCallback();
    void InvokeHiddenCallback();

protected:
    ViewCallback _showedCallback;
    ViewCallback _hiddenCallback;
};

} // namespace Korrin::Architecture::MVP
