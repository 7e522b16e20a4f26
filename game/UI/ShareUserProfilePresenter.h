#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ScopedSubscription.h"
#include "engine/render/Texture.h"
#include "framework/UI/WindowManager.h"
#include "framework/UI/WindowPresenter.h"
#include "game/UI/IShareUserProfileView.h"
#include "game/Users/IQrCodeTextureGenerator.h"
#include "game/Users/IUserProfileShareLinkBuilder.h"
#include "game/Users/IUsersService.h"

namespace DragRacing::UI {

// The share window: the local player's card with the profile link and its QR image, rebuilt
// on every change of the local profile; copies the link to the clipboard. Another player's
// profile, and the placeholder (id 0), get neither link nor image and can't be copied.
class ShareUserProfilePresenter : public Korrin::UI::WindowPresenter<IShareUserProfileView> {
public:
    static constexpr float BrandingSizeRatio = 0.18f;
    static constexpr std::int32_t TextureSize = 512;
    static constexpr std::int32_t QuietZoneModules = 4;

    void SetProfile(std::shared_ptr<Users::UserProfile> profile);
    void ShareProfile();
    void CopyShareLink() { ShareProfile(); }

    const std::string& ShareUrl() const { return _shareUrl; }
    const std::shared_ptr<Users::UserProfile>& DisplayedProfile() const { return _displayedProfile; }

    // Set by the scene builder; may be empty.
    std::shared_ptr<const Engine::Texture> _qrBrandLogoTexture;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void Refresh();
    void OnLocalProfileChanged(const std::shared_ptr<Users::UserProfile>& localProfile);
    std::uint64_t ShareUserId() const;
    std::string BuildLink(std::uint64_t id, bool forQr) const;
    std::shared_ptr<Users::UserProfile> Resolve(std::shared_ptr<Users::UserProfile> profile) const;
    bool IsLocal(const std::shared_ptr<Users::UserProfile>& profile) const;

    std::shared_ptr<Users::IUsersService> _usersService;
    Engine::Ref<Korrin::UI::WindowManager> _windowManager;
    std::shared_ptr<Users::IUserProfileShareLinkBuilder> _shareLinkBuilder;
    std::shared_ptr<Users::IQrCodeTextureGenerator> _qrCodeTextureGenerator;
    std::shared_ptr<Users::UserProfile> _displayedProfile;
    std::string _shareUrl;
    Engine::ScopedSubscription _localProfileChanged;
};

} // namespace DragRacing::UI
