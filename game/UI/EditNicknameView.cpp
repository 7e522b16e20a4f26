/*
 * Passes submitted text from the input field to the presenter, and carries out what the presenter
 * asks in return: filling, locking or closing. The presenter introduces itself through
 * SetPresenter; until then submitted text is dropped. Focus is given by a routine that starts on
 * Showed and is stopped by Hide.
 */
#include "game/UI/EditNicknameView.h"

#include "engine/core/Log.h"
#include "game/UI/EditNicknamePresenter.h"

namespace DragRacing::UI {

void EditNicknameView::Initialize()
{
    View::Initialize();
    if (auto* field = _inputField.Get())
        _submit = field->OnSubmitText.SubscribeScoped([this](const std::string& text) {
            if (auto* presenter = _presenter.Get()) presenter->SubmitNickname(text);
        });
}

void EditNicknameView::Deinitialize()
{
    _submit.Reset();
    _presenter = nullptr;
    View::Deinitialize();
}

void EditNicknameView::SetPresenter(EditNicknamePresenter* presenter) { _presenter = presenter; }

void EditNicknameView::SetNickname(const std::string& nickname)
{
    if (auto* field = _inputField.Get()) field->SetTextWithoutNotify(nickname);
}

void EditNicknameView::SetInteractable(bool interactable)
{
    if (auto* field = _inputField.Get()) field->SetInteractable(interactable);
}

void EditNicknameView::CloseWindow()
{
    if (auto* close = _closeAction.Get())
        close->Perform();
    else
        Engine::Log::Warning("[EditNicknameView] CloseAction not found. Cannot close window.");
}

void EditNicknameView::Showed()
{
    View::Showed();
    // Stops a routine left from an earlier showing, so only one is waiting to take the focus.
    StopRoutine(_focusRoutine);
    _focusRoutine = StartRoutine(FocusField());
}

void EditNicknameView::Hide()
{
    View::Hide();
    StopRoutine(_focusRoutine);
}

Engine::Routine EditNicknameView::FocusField()
{
    co_await Engine::NextFrame{};
    // The field is looked up after the wait, as it may have gone during that frame.
    if (auto* field = _inputField.Get()) {
        field->Select();
        field->ActivateInputField();
    }
}

} // namespace DragRacing::UI
