#include "game/Scenes/RaceView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/render/TextRenderer.h"

namespace DragRacing::Scenes {

void RaceCameraFollow::OnLateUpdate()
{
    if (!First || !Second) return;
    Engine::Vector3 at = Transform().Position();
    at.x = (First->Position().x + Second->Position().x) / 2;
    Transform().SetPosition(at);
}

void RaceLabelLayer::AddToDrawList(Engine::DrawList& list)
{
    const auto& screen = Engine::Screen::Current();
    if (screen.Width <= 0 || screen.Height <= 0) return;
    const float scale = static_cast<float>(screen.Height) / 720.0f;
    Engine::TextStyle style;
    style.FontSize = 96;
    style.Bold = true;
    style.Wrap = false;
    for (auto* label : GetGameObject()->GetComponentsInChildren<Engine::TextLabel>()) {
        if (!label->IsVisible() || label->Text.empty()) continue;
        const Engine::Rect rect(0, static_cast<float>(screen.Height) * 0.6f, static_cast<float>(screen.Width), static_cast<float>(screen.Height) * 0.3f);
        auto& command = list.Begin(Engine::DrawKind::Text, label);
        Engine::TextRenderer::Current().Emit(list, command, label->Text, style, rect, label->Color, scale);
    }
}

} // namespace DragRacing::Scenes
