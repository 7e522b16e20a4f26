/*
 * Supplies the profile sharing window with the profile, its link and a QR code picture. The QR
 * texture and its visibility are separate calls, so setting a texture does not by itself ask for
 * it to be shown.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "framework/Architecture/MVP/IView.h"
#include "game/Users/UserProfile.h"

namespace DragRacing::UI {

class IShareUserProfileView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetProfile(std::shared_ptr<Users::UserProfile> profile) = 0;
    virtual void SetShareUrl(const std::string& url) = 0;
    virtual void SetQrCodeTexture(std::shared_ptr<Engine::Texture> texture) = 0;
    virtual void SetQrCodeShowState(bool show) = 0;
};

} // namespace DragRacing::UI
