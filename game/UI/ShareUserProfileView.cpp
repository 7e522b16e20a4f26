/*
 * Passes the presenter's values on to the widgets of the share panel, skipping those that aren't
 * set. The QR image and its root are set separately, so hiding the area doesn't release the
 * texture.
 */
#include "game/UI/ShareUserProfileView.h"

#include "game/UI/QrCodeImageSlot.h"

namespace DragRacing::UI {

void ShareUserProfileView::SetProfile(std::shared_ptr<Users::UserProfile> profile)
{
    if (auto* presenter = _profilePresenter.Get()) presenter->BindProfile(std::move(profile));
}

void ShareUserProfileView::SetShareUrl(const std::string& url)
{
    if (auto* label = _shareUrlText.Get()) label->Text = url;
}

void ShareUserProfileView::SetQrCodeTexture(std::shared_ptr<Engine::Texture> texture)
{
    QrCodeImageSlot::Set(_qrCodeImage.Get(), std::move(texture));
}

void ShareUserProfileView::SetQrCodeShowState(bool show)
{
    if (auto* root = _qrCodeRoot.Get()) root->SetActive(show);
}

void ShareUserProfileView::Deinitialize()
{
    // Lets go of the QR texture before the base class shuts the view down.
    SetQrCodeTexture(nullptr);
    View::Deinitialize();
}

} // namespace DragRacing::UI
