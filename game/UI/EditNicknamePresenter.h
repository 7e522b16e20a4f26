#pragma once

#include <memory>
#include <stop_token>
#include <string>

#include "engine/core/Async.h"
#include "framework/UI/WindowManager.h"
#include "framework/UI/WindowPresenter.h"
#include "game/UI/IEditNicknameView.h"
#include "game/Users/IUsersService.h"

namespace DragRacing::UI {

// The nickname window: trims what the player submits, sends it through the users service and
// closes once the backend accepts it. One submission at a time, the field locked meanwhile; a
// submission still running when the window closes runs on (the profile takes the new name) but
// closes nothing and shows no message; only the presenter's end cancels it.
class EditNicknamePresenter : public Korrin::UI::WindowPresenter<IEditNicknameView> {
public:
    static constexpr const char* ErrorTitle = "Edit nickname";

    void SubmitNickname(const std::string& rawNickname);
    void ShowError(const std::string& message);
    void CancelSubmit();
    bool IsSubmitting() const { return _submitCts != nullptr; }

    void HideView(Korrin::Architecture::MVP::ViewCallback callback = {}) override;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    Engine::Async<void> Submit(std::string nickname, std::shared_ptr<std::stop_source> source);
    std::string LocalNickname() const;

    std::shared_ptr<Users::IUsersService> _usersService;
    Engine::Ref<Korrin::UI::WindowManager> _windowManager;
    std::shared_ptr<std::stop_source> _submitCts;
    bool _reactionDropped = false; // the window closed while the submission ran
};

} // namespace DragRacing::UI
