/*
 * Applies the presenter's picture, pack and lock state to whichever widgets the scene supplied,
 * skipping the absent ones.
 */
#include "game/ControlSkin/ControlSkinSelectorView.h"

#include "engine/assets/Assets.h"

namespace DragRacing::ControlSkin {

namespace {
constexpr int ThumbnailPixels = 256;
}

void ControlSkinSelectorView::SetThumbnail(const std::string& sprite)
{
    if (auto* image = _thumbnail.Get()) image->Sprite = sprite.empty() ? nullptr : Engine::Assets::Current().LoadSprite(sprite, ThumbnailPixels);
}

void ControlSkinSelectorView::SetRequiredPack(std::shared_ptr<Cars::CarPackData> pack)
{
    // A null pack leaves the card's old content in place; the presenter then reports such a skin
    // as unlocked, which hides the card's parent.
    if (auto* card = _requiredPack.Get(); card && pack) card->SetData(std::move(pack));
}

void ControlSkinSelectorView::SetLocked(bool locked)
{
    if (auto* parent = _requiredParent.Get()) parent->SetActive(locked);
    if (auto* image = _thumbnail.Get()) image->GetGameObject()->SetActive(!locked);
}

} // namespace DragRacing::ControlSkin
