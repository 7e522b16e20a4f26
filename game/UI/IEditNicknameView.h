/*
 * Links the nickname editor's view and presenter both ways: the view is given the presenter, which
 * can fill in the name, switch input on or off and close the window.
 */
#pragma once

#include <string>

#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

class EditNicknamePresenter;

class IEditNicknameView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetPresenter(EditNicknamePresenter* presenter) = 0;
    virtual void SetNickname(const std::string& nickname) = 0;
    virtual void SetInteractable(bool interactable) = 0;
    virtual void CloseWindow() = 0;
};

} // namespace DragRacing::UI
