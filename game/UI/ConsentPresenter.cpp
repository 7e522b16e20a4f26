/*
 * Carries one question from Ask to a single reply. Ask stores the callback, and whichever of
 * Answer or HideView comes first takes it out and calls it, so a question is answered at most
 * once.
 */
#include "game/UI/ConsentPresenter.h"

#include "framework/Core/FocusManager.h"

namespace DragRacing::UI {

void ConsentPresenter::Initialize()
{
    WindowPresenter::Initialize();
    if (auto* view = View()) view->SetPresenter(this);
}

void ConsentPresenter::Ask(bool privacyOptions, std::function<void(Engine::ConsentChoice)> answer)
{
    _answer = std::move(answer);
    if (auto* view = View()) view->SetPrivacyOptions(privacyOptions);
}

void ConsentPresenter::OpenPrivacyPolicy()
{
    if (_openPrivacyPolicy) _openPrivacyPolicy();
}

void ConsentPresenter::Answer(Engine::ConsentChoice choice)
{
    // Taken out and cleared before the call, so a HideView that follows from closing finds no
    // callback and cannot add None to the choice.
    auto answer = std::move(_answer);
    _answer = nullptr;
    if (answer) answer(choice);
    Korrin::Core::FocusManager::Close();
}

void ConsentPresenter::HideView(Korrin::Architecture::MVP::ViewCallback callback)
{
    auto answer = std::move(_answer);
    _answer = nullptr;
    if (answer) answer(Engine::ConsentChoice::None);
    WindowPresenter::HideView(std::move(callback));
}

} // namespace DragRacing::UI
