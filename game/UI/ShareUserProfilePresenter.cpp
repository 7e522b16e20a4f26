/*
 * Builds a profile link and a QR image for the local player and copies the link on request.
 * SetProfile and changes of the local profile both lead to Refresh, which rebuilds link and image
 * together or clears both when the shown profile isn't the local one. ShareProfile works from the
 * link Refresh stored and tries once more to build it if it is blank. An empty link is the common
 * sign for failure: BuildLink turns exceptions into one, and its callers test for it.
 */
#include "game/UI/ShareUserProfilePresenter.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/Clipboard.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/UI/MessageInfoPresenter.h"
#include "game/Users/QrCodeTextureGenerator.h"
#include "game/Users/UserProfile.h"
#include "game/Users/UserProfileShareLinkBuilder.h"

namespace DragRacing::UI {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

namespace {

// Empty text counts as blank too, since all_of is true for an empty range. The unsigned char
// parameter matters: std::isspace is undefined for negative values, which a plain char can hold
// for non-ASCII bytes.
bool Blank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

std::string IdText(const std::shared_ptr<Users::UserProfile>& profile)
{
    return profile ? std::to_string(profile->UserId()) : std::string();
}

} // namespace

void ShareUserProfilePresenter::Initialize()
{
    WindowPresenter::Initialize();
    auto& locator = AppServiceLocator::Instance();
    _usersService = locator.Get<Users::IUsersService>(ServiceLocatorScope::Application);
    _shareLinkBuilder = locator.Get<Users::IUserProfileShareLinkBuilder>(ServiceLocatorScope::Application);
    _qrCodeTextureGenerator = locator.Get<Users::IQrCodeTextureGenerator>(ServiceLocatorScope::Application);
    // The scene's presenters are initialised before the window manager registers itself.
    auto manager = locator.Get<Korrin::UI::WindowManager>(ServiceLocatorScope::Scene);
    _windowManager = manager ? manager.get() : Korrin::UI::WindowManager::Existing();
    if (_usersService)
        _localProfileChanged = _usersService->LocalProfileChanged().SubscribeScoped(
            [this](const std::shared_ptr<Users::UserProfile>& profile) { OnLocalProfileChanged(profile); });
    if (auto* view = View()) {
        // The view starts blank, with the QR area hidden, until SetProfile or a profile change
        // fills it.
        view->SetProfile(nullptr);
        view->SetShareUrl({});
        view->SetQrCodeTexture(nullptr);
        view->SetQrCodeShowState(false);
    }
}

void ShareUserProfilePresenter::Deinitialize()
{
    if (auto* view = View()) {
        view->SetQrCodeTexture(nullptr);
        view->SetQrCodeShowState(false);
    }
    _localProfileChanged.Reset();
    _usersService.reset();
    _shareLinkBuilder.reset();
    _qrCodeTextureGenerator.reset();
    _windowManager = nullptr;
    _displayedProfile.reset();
    _shareUrl.clear();
    WindowPresenter::Deinitialize();
}

void ShareUserProfilePresenter::SetProfile(std::shared_ptr<Users::UserProfile> profile)
{
    // Resolved before it is shown, so the view gets the service's own object when the ids match.
    _displayedProfile = Resolve(std::move(profile));
    if (auto* view = View()) view->SetProfile(_displayedProfile);
    Refresh();
}

// Zero means there is no usable id, and callers build no link for it.
std::uint64_t ShareUserProfilePresenter::ShareUserId() const
{
    if (_displayedProfile) return _displayedProfile->UserId();
    auto local = _usersService ? _usersService->LocalProfile() : nullptr;
    return local ? local->UserId() : 0;
}

void ShareUserProfilePresenter::Refresh()
{
    IShareUserProfileView* view = View();
    // Clears the stored link as well as the view, or ShareProfile could find a link left from an
    // earlier profile.
    if (!IsLocal(_displayedProfile)) {
        _shareUrl.clear();
        if (view) {
            view->SetShareUrl({});
            view->SetQrCodeTexture(nullptr);
            view->SetQrCodeShowState(false);
        }
        return;
    }
    const std::uint64_t id = ShareUserId();
    // The placeholder has no id the backend knows: no link to show or copy.
    _shareUrl = id == 0 ? std::string() : BuildLink(id, false);
    if (view) view->SetShareUrl(_shareUrl);

    std::shared_ptr<Engine::Texture> image;
    // The QR code carries its own link, built separately, so either one can fail and leave the
    // other in place.
    const std::string qrLink = id == 0 ? std::string() : BuildLink(id, true);
    if (!qrLink.empty()) {
        Users::QrCodeRenderOptions options;
        options.BrandingTexture = _qrBrandLogoTexture;
        options.BrandingSizeRatio = BrandingSizeRatio;
        options.TextureSize = TextureSize;
        options.QuietZoneModules = QuietZoneModules;
        if (_qrCodeTextureGenerator)
            image = _qrCodeTextureGenerator->Generate(qrLink, &options);
        else
            image = Users::QrCodeTextureGenerator().Generate(qrLink, &options);
    }
    if (!view) return;
    // Read before the move below, which leaves image null.
    const bool shown = image != nullptr;
    view->SetQrCodeTexture(std::move(image));
    view->SetQrCodeShowState(shown);
}

void ShareUserProfilePresenter::OnLocalProfileChanged(const std::shared_ptr<Users::UserProfile>& localProfile)
{
    // The service may hand over a new object for the same player. With id 7 shown and a new local
    // profile of id 7, the card switches to the new object; with id 9 it keeps the old one, and
    // Refresh then finds it isn't local and removes the link.
    if (_displayedProfile && localProfile && _displayedProfile->UserId() == localProfile->UserId()) {
        _displayedProfile = localProfile;
        if (auto* view = View()) view->SetProfile(_displayedProfile);
    }
    Refresh();
}

void ShareUserProfilePresenter::ShareProfile()
{
    if (!IsLocal(_displayedProfile)) {
        Engine::Log::Warning(Engine::Format("[ShareUserProfile] ShareProfile ignored for non-local profile. userId={0}", IdText(_displayedProfile)));
        return;
    }
    // Refresh may have failed to build the link, so it is tried again here and the view is given
    // the result.
    if (Blank(_shareUrl)) {
        const std::uint64_t id = ShareUserId();
        _shareUrl = id == 0 ? std::string() : BuildLink(id, false);
        if (auto* view = View()) view->SetShareUrl(_shareUrl);
    }
    if (Blank(_shareUrl)) {
        Engine::Log::Warning("[ShareUserProfile] ShareProfile failed because share URL could not be created.");
        return;
    }
    Engine::Clipboard::Current().SetText(_shareUrl);
    Engine::Log::Info("[ShareUserProfile] ShareProfile copied url=" + _shareUrl);
    // The message is only a confirmation: the link is already on the clipboard if no window
    // manager or message window is available.
    if (auto* manager = _windowManager.Get())
        if (auto* message = manager->Open<MessageInfoPresenter>(true)) {
            message->SetTitle("Profile Link");
            message->SetText("Profile link copied to clipboard.");
        }
}

// Uses the registered builder, or a temporary default one if there is none. Exceptions derived
// from std::exception are logged and become an empty string, so a failed link never breaks the
// window.
std::string ShareUserProfilePresenter::BuildLink(std::uint64_t id, bool forQr) const
{
    try {
        if (_shareLinkBuilder) return forQr ? _shareLinkBuilder->BuildProfileQrUrl(id) : _shareLinkBuilder->BuildProfileUrl(id);
        Users::UserProfileShareLinkBuilder builder;
        return forQr ? builder.BuildProfileQrUrl(id) : builder.BuildProfileUrl(id);
    } catch (const std::exception& error) {
        Engine::Log::Warning(Engine::Format(forQr ? "[ShareUserProfile] Failed to build QR share URL for userId={0}. error={1}"
                                                  : "[ShareUserProfile] Failed to build share URL for userId={0}. error={1}",
                                            id, std::string(error.what())));
        return {};
    }
}

// Swaps a profile that has the local player's id for the service's current object, so a separate
// copy isn't shown in its place. Other profiles pass through unchanged.
std::shared_ptr<Users::UserProfile> ShareUserProfilePresenter::Resolve(std::shared_ptr<Users::UserProfile> profile) const
{
    if (!profile) return nullptr;
    auto local = _usersService ? _usersService->LocalProfile() : nullptr;
    if (local && local != profile && local->UserId() == profile->UserId()) return local;
    return profile;
}

// Compares the pointers first, then the ids, so two objects for the same player match. Two nulls
// match as well; ShareUserId then gives 0 and no link is built.
bool ShareUserProfilePresenter::IsLocal(const std::shared_ptr<Users::UserProfile>& profile) const
{
    auto local = _usersService ? _usersService->LocalProfile() : nullptr;
    if (profile == local) return true;
    return profile && local && profile->UserId() == local->UserId();
}

} // namespace DragRacing::UI
