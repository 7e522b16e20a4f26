#include "game/UI/EditNicknamePresenter.h"

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/UI/MessageInfoPresenter.h"
#include "game/Users/UserProfile.h"

namespace DragRacing::UI {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

namespace {

std::string Trim(const std::string& text)
{
    constexpr const char* space = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

} // namespace

void EditNicknamePresenter::Initialize()
{
    WindowPresenter::Initialize();
    auto& locator = AppServiceLocator::Instance();
    _usersService = locator.Get<Users::IUsersService>(ServiceLocatorScope::Application);
    // The scene's presenters are initialised before the window manager registers itself.
    auto manager = locator.Get<Korrin::UI::WindowManager>(ServiceLocatorScope::Scene);
    _windowManager = manager ? manager.get() : Korrin::UI::WindowManager::Existing();
    if (auto* view = View()) {
        view->SetPresenter(this);
        view->SetInteractable(true);
        view->SetNickname(LocalNickname());
    }
}

void EditNicknamePresenter::Deinitialize()
{
    CancelSubmit();
    _usersService.reset();
    _windowManager = nullptr;
    WindowPresenter::Deinitialize();
}

void EditNicknamePresenter::HideView(Korrin::Architecture::MVP::ViewCallback callback)
{
    CancelSubmit();
    WindowPresenter::HideView(std::move(callback));
}

std::string EditNicknamePresenter::LocalNickname() const
{
    auto profile = _usersService ? _usersService->LocalProfile() : nullptr;
    return profile ? profile->Nickname() : std::string();
}

void EditNicknamePresenter::SubmitNickname(const std::string& rawNickname)
{
    if (_submitCts) return;
    const std::string nickname = Trim(rawNickname);
    if (nickname.empty()) {
        ShowError("Nickname cannot be empty.");
        return;
    }
    if (nickname == LocalNickname()) {
        if (auto* view = View()) view->CloseWindow();
        return;
    }
    if (auto* view = View()) view->SetInteractable(false);
    _submitCts = std::make_shared<std::stop_source>();
    Submit(nickname, _submitCts);
}

Engine::Async<void> EditNicknamePresenter::Submit(std::string nickname, std::shared_ptr<std::stop_source> source)
{
    Engine::Ref<EditNicknamePresenter> self(this);
    enum class Outcome { Accepted, Refused, Canceled, Failed, NoService } outcome = Outcome::NoService;
    std::string error;
    if (auto users = _usersService) {
        try {
            const bool accepted = co_await users->TrySetNicknameAsync(nickname, source->get_token());
            outcome = source->stop_requested() ? Outcome::Canceled : accepted ? Outcome::Accepted : Outcome::Refused;
        } catch (const Engine::OperationCanceled&) {
            outcome = Outcome::Canceled;
        } catch (const std::exception& e) {
            outcome = Outcome::Failed;
            error = e.what();
        }
    }
    EditNicknamePresenter* presenter = self.Get();
    if (!presenter) co_return;
    // A result for a cancelled submission (the window closed meanwhile) does nothing.
    switch (outcome) {
    case Outcome::Accepted:
        if (auto* view = presenter->View()) view->CloseWindow();
        break;
    case Outcome::Refused: presenter->ShowError("Failed! The nickname may not be unique, or a server error occurred."); break;
    case Outcome::NoService: presenter->ShowError("Users service is not available."); break;
    case Outcome::Failed:
        Engine::Log::Warning("[EditNickname] Failed to update nickname. error=" + error);
        presenter->ShowError("Failed to update nickname.");
        break;
    case Outcome::Canceled: break;
    }
    if (presenter->_submitCts == source) presenter->_submitCts.reset();
    if (auto* view = presenter->View()) view->SetInteractable(true);
}

void EditNicknamePresenter::ShowError(const std::string& message)
{
    auto* manager = _windowManager.Get();
    if (!manager) {
        Engine::Log::Warning("[EditNickname] " + message);
        return;
    }
    if (auto* window = manager->Open<MessageInfoPresenter>(true)) {
        window->SetTitle(ErrorTitle);
        window->SetText(message);
    }
}

void EditNicknamePresenter::CancelSubmit()
{
    auto source = std::exchange(_submitCts, nullptr);
    if (source) source->request_stop();
}

} // namespace DragRacing::UI
