#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/InputField.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/UI/CloseAction.h"
#include "game/UI/IEditNicknameView.h"

namespace DragRacing::UI {

// The nickname window's panel: one text field, submitted from the keyboard, focused for
// typing one frame after the window has shown.
class EditNicknameView : public Korrin::Architecture::MVP::View, public IEditNicknameView {
public:
    void SetPresenter(EditNicknamePresenter* presenter) override;
    void SetNickname(const std::string& nickname) override;
    void SetInteractable(bool interactable) override;
    void CloseWindow() override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::InputField> _inputField;
    Engine::Ref<Korrin::UI::CloseAction> _closeAction;

protected:
    void Initialize() override;
    void Deinitialize() override;
    void Showed() override;
    void Hide() override;

private:
    Engine::Routine FocusField();

    Engine::Ref<EditNicknamePresenter> _presenter;
    Engine::RoutineHandle _focusRoutine;
    Engine::ScopedSubscription _submit;
};

} // namespace DragRacing::UI
