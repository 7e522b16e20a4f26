/*
 * Turns two optional art keys into sprites and gives both to the view on each call, so a missing
 * key also clears the image set before.
 */
#include "game/UI/Season/SeasonThemePresenter.h"

#include "engine/assets/Assets.h"

namespace DragRacing::UI {

namespace {
std::shared_ptr<Engine::Sprite> Load(const std::optional<std::string>& key, int height)
{
    return key && !key->empty() ? Engine::Assets::Current().LoadSprite(*key, height) : nullptr;
}
} // namespace

void SeasonThemePresenter::SetTheme(const std::optional<std::string>& logo, const std::optional<std::string>& background)
{
    auto* view = View();
    if (!view) return;
    view->SetLogo(Load(logo, 160));
    view->SetBackground(Load(background, 200));
}

} // namespace DragRacing::UI
