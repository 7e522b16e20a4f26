#include "game/Scenes/RaceCardWidgets.h"

#include "game/Scenes/LayoutKit.h"
#include "game/UI/Races/RaceDifficultyPresenter.h"
#include "game/UI/Races/RaceDifficultyView.h"
#include "game/UI/Races/RaceLengthPresenter.h"
#include "game/UI/Races/RaceLengthView.h"
#include "game/UI/Races/RaceView.h"

namespace DragRacing::Scenes::RaceCardWidgets {

UI::RaceDifficultyPresenter* Difficulty(Engine::GameObject* parent, float x, float y, float w, float h, float size,
                                        Engine::TextAlignment alignment)
{
    auto* badge = Layout::Box("Difficulty", parent, x, y, w, h);
    auto* view = badge->AddComponent<UI::RaceDifficultyView>();
    const Engine::Color colours[] = {Style::Claimable, Style::Currency, Style::Accent, Style::Error};
    for (int i = 0; i < 4; ++i) {
        const char* name = UI::RaceView::DifficultyNames[i];
        auto* label = Layout::Label(name, badge, 0, 0, w, h, name, size, colours[i], alignment);
        label->Style.Bold = true;
        label->GetGameObject()->SetActive(false);
        view->_difficulties.emplace_back(label->GetGameObject());
    }
    return badge->AddComponent<UI::RaceDifficultyPresenter>();
}

UI::RaceLengthPresenter* Length(Engine::GameObject* parent, float x, float y, float w, float h, float size, Engine::TextAlignment alignment)
{
    auto* object = Layout::Box("Length", parent, x, y, w, h);
    object->AddComponent<UI::RaceLengthView>()->_length = Layout::Label("Text", object, 0, 0, w, h, "", size, Style::DimText, alignment);
    return object->AddComponent<UI::RaceLengthPresenter>();
}

} // namespace DragRacing::Scenes::RaceCardWidgets
