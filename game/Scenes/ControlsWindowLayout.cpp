#include "game/Scenes/ControlsWindowLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Scenes/LayoutKit.h"
#include "game/Scenes/RaceControlsUi.h"
#include "game/Scenes/Style.h"
#include "game/UI/Controls/ControllsPresenter.h"
#include "game/UI/Controls/ControllsView.h"

namespace DragRacing::Scenes {

Engine::GameObject* BuildControlsWindow(Engine::GameObject& windowPool)
{
    auto* window = Layout::Filled("ControlsWindow", &windowPool);
    // Opaque: it covers the settings below and keeps clicks off the close layer.
    Layout::Background(window);
    window->AddComponent<Engine::Image>()->Color = Style::BackgroundBottom;
    auto* view = window->AddComponent<UI::ControllsView>();

    Layout::Title(window, 0, 440, 1200, Style::TitleHeight, "Controls");
    Layout::Label("Hint", window, 0, 370, 1600, 60, "Drag the controls to where your thumbs rest.", Style::BodySize, Style::DimText);
    auto* binder = RaceControlsUi::Build(*window, true);
    view->_resetButton = Layout::Button("ResetButton", window, -150, 150, Style::ButtonWidth, Style::ButtonHeight, "Reset");
    view->_closeButton =
        Layout::Button("DoneButton", window, 150, 150, Style::ButtonWidth, Style::ButtonHeight, "Done", Layout::ButtonKind::Main);

    auto* presenter = window->AddComponent<UI::ControllsPresenter>();
    presenter->_controlLayoutProfileBinder = binder;
    Layout::FinishWindow(window, presenter);
    return window;
}

} // namespace DragRacing::Scenes
