#include "framework/Architecture/MVP/BaseViewAnimation.h"

#include <utility>

namespace Korrin::Architecture::MVP {

void BaseViewAnimation::SetActive(bool value, ViewCallback callback)
{
    if (value) {
        _showedCallback = std::move(callback);
        Show();
    } else {
        _hiddenCallback = std::move(callback);
        Hide();
    }
}

// Taken out before the call: a sequence that reports its end twice calls back once.
void BaseViewAnimation::InvokeShowedCallback()
{
    if (auto callback = std::exchange(_showedCallback, {})) callback();
}

void BaseViewAnimation::InvokeHiddenCallback()
{
    if (auto callback = std::exchange(_hiddenCallback, {})) callback();
}

} // namespace Korrin::Architecture::MVP
