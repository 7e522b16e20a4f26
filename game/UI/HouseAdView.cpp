/*
 * Hands the picture and the texts on to the scene's widgets. Each setter does nothing when its
 * reference yields no object, so a widget may be absent.
 */
#include "game/UI/HouseAdView.h"

#include "engine/assets/Assets.h"

namespace DragRacing::UI {

void HouseAdView::SetArt(const std::string& artKey)
{
    if (auto* image = _art.Get()) image->Sprite = Engine::Assets::Current().LoadSprite(artKey, _artHeight);
}

void HouseAdView::SetHeadline(const std::string& text)
{
    if (auto* label = _headline.Get()) label->Text = text;
}

void HouseAdView::SetCountdown(const std::string& text)
{
    if (auto* label = _countdown.Get()) label->Text = text;
}

} // namespace DragRacing::UI
