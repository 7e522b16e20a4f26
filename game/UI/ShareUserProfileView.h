#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/IShareUserProfileView.h"
#include "game/UI/UserProfilePresenter.h"

namespace DragRacing::UI {

// The share window's panel: the profile card, the link and the QR area.
class ShareUserProfileView : public Korrin::Architecture::MVP::View, public IShareUserProfileView {
public:
    void SetProfile(std::shared_ptr<Users::UserProfile> profile) override;
    void SetShareUrl(const std::string& url) override;
    void SetQrCodeTexture(std::shared_ptr<Engine::Texture> texture) override;
    void SetQrCodeShowState(bool show) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<UserProfilePresenter> _profilePresenter;
    Engine::Ref<Engine::TextLabel> _shareUrlText;
    Engine::Ref<Engine::GameObject> _qrCodeRoot;
    Engine::Ref<Engine::Image> _qrCodeImage;

protected:
    void Deinitialize() override;
};

} // namespace DragRacing::UI
