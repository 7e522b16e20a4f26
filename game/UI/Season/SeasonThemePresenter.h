#pragma once

#include <optional>
#include <string>

#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/UI/Season/ISeasonThemeView.h"

namespace DragRacing::UI {

// The season header's theme art, from the season's art keys (none: no image).
class SeasonThemePresenter : public Korrin::Architecture::MVP::PresenterOf<ISeasonThemeView> {
public:
    void SetTheme(const std::optional<std::string>& logo, const std::optional<std::string>& background);
};

} // namespace DragRacing::UI
