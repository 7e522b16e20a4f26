/*
 * Forwards a message to the toast's view, either directly or through the instance registered in
 * the Application scope.
 */
#include "game/UI/InfoMessagePresenter.h"

#include "framework/Architecture/AppServiceLocator.h"

namespace DragRacing::UI {

void InfoMessagePresenter::ShowMessage(std::shared_ptr<Engine::LocalizedString> message)
{
    if (auto* view = View()) view->ShowMessage(std::move(message));
}

bool InfoMessagePresenter::TryShowMessage(std::shared_ptr<Engine::LocalizedString> message)
{
    auto toast = Korrin::Architecture::AppServiceLocator::Instance().Get<InfoMessagePresenter>(
        Korrin::Architecture::ServiceLocatorScope::Application);
    if (!toast) return false;
    toast->ShowMessage(std::move(message));
    // True means that a toast was found; without a view it still drops the message.
    return true;
}

} // namespace DragRacing::UI
