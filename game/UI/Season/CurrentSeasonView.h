#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/UI/CountdownPresenter.h"
#include "game/UI/Season/ICurrentSeasonView.h"
#include "game/UI/Season/SeasonCarPackPresenter.h"
#include "game/UI/Season/SeasonThemePresenter.h"

namespace DragRacing::UI {

// The season header: the featured pack, the time left, the theme and the claim marker. A part
// that isn't set is skipped.
class CurrentSeasonView : public Korrin::Architecture::MVP::View, public ICurrentSeasonView {
public:
    void SetCountdown(Engine::DateTime end) override
    {
        if (auto* countdown = countdownPresenter.Get()) countdown->SetDateTime(end);
    }
    void SetTheme(const std::optional<std::string>& logo, const std::optional<std::string>& background) override
    {
        if (auto* theme = seasonThemePresenter.Get()) theme->SetTheme(logo, background);
    }
    void SetSeasonCarPack(std::shared_ptr<Cars::CarPackData> pack) override
    {
        if (auto* card = seasonCarPack.Get()) card->SetPack(std::move(pack));
    }
    void ShowClaimState(bool show) override
    {
        if (auto* marker = claim.Get()) marker->SetActive(show);
    }

    // Set by the scene builder.
    Engine::Ref<SeasonCarPackPresenter> seasonCarPack;
    Engine::Ref<Korrin::UI::CountdownPresenter> countdownPresenter;
    Engine::Ref<SeasonThemePresenter> seasonThemePresenter;
    Engine::Ref<Engine::GameObject> claim;
};

} // namespace DragRacing::UI
