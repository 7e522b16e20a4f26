/*
 * Opens the local player's profile window, or a message when there is no signed-in profile to
 * show.
 */
#include "game/UI/MainMenu/OpenLocalUserProfileWindow.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/WindowManager.h"
#include "game/UI/MainMenu/MenuMessage.h"
#include "game/UI/UserProfileWindowPresenter.h"
#include "game/Users/IUsersService.h"

namespace DragRacing::UI {

void OpenLocalUserProfileWindow::Open()
{
    using Korrin::Architecture::ServiceLocatorScope;
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    auto manager = locator.Get<Korrin::UI::WindowManager>(ServiceLocatorScope::Scene);
    // Checked before the profile, as neither the window nor the message can appear without a
    // manager.
    if (!manager) return;
    auto users = locator.Get<Users::IUsersService>(ServiceLocatorScope::Application);
    auto profile = users ? users->LocalProfile() : nullptr;
    // A missing users service, a missing profile and a user id of 0 all count as not signed in.
    if (!profile || profile->UserId() == 0) {
        ShowMenuMessage("Profile", NotSignedInText);
        return;
    }
    if (auto* window = manager->Open<UserProfileWindowPresenter>(true)) window->SetUserId(profile->UserId(), true);
}

} // namespace DragRacing::UI
