#pragma once

#include <string>

#include "framework/UI/WindowPresenter.h"
#include "game/UI/IMessageInfoView.h"

namespace DragRacing::UI {

// The generic message window, opened additively over the current window; the player closes it.
class MessageInfoPresenter : public Korrin::UI::WindowPresenter<IMessageInfoView> {
public:
    void SetTitle(const std::string& title)
    {
        if (auto* view = View()) view->SetTitle(title);
    }
    void SetText(const std::string& text)
    {
        if (auto* view = View()) view->SetText(text);
    }
};

} // namespace DragRacing::UI
