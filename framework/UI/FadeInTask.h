/*
 * Covers the screen by passing the task-ending callback on to the fader's FadeIn.
 */
#pragma once

#include "framework/UI/BaseFadeTask.h"

namespace Korrin::UI {

class FadeInTask : public BaseFadeTask {
protected:
    void HandleFadeAction(BaseFader& fader, BaseFader::Callback callback) override { fader.FadeIn(std::move(callback)); }
};

} // namespace Korrin::UI
