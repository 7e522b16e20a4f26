/*
 * Looks up the scene's window manager at each call, opens the message window and fills in its two
 * texts.
 */
#include "game/UI/MainMenu/MenuMessage.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/WindowManager.h"
#include "game/UI/MessageInfoPresenter.h"

namespace DragRacing::UI {

void ShowMenuMessage(const std::string& title, const std::string& text)
{
    auto manager = Korrin::Architecture::AppServiceLocator::Instance().Get<Korrin::UI::WindowManager>(Korrin::Architecture::ServiceLocatorScope::Scene);
    if (!manager) return;
    // The texts are set on the opened presenter, so they can only follow Open, and are dropped
    // when it returns null.
    if (auto* window = manager->Open<MessageInfoPresenter>(true)) {
        window->SetTitle(title);
        window->SetText(text);
    }
}

} // namespace DragRacing::UI
