#include "game/Scenes/LayoutKit.h"

#include "engine/ui/RectTransform.h"

namespace DragRacing::Scenes::Layout {

Engine::GameObject* Box(const char* name, Engine::GameObject* parent, float x, float y, float w, float h)
{
    auto* object = Engine::GameObject::Create(name, parent);
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->AnchoredPosition = {x, y};
    rect->SizeDelta = {w, h};
    return object;
}

Engine::TextLabel* Label(const char* name, Engine::GameObject* parent, float x, float y, float w, float h, const std::string& text,
                         float size, Engine::Color color, Engine::TextAlignment alignment)
{
    auto* label = Box(name, parent, x, y, w, h)->AddComponent<Engine::TextLabel>(text);
    label->Style.FontSize = size;
    label->Style.Alignment = alignment;
    label->Style.Wrap = false;
    label->Style.Overflow = Engine::TextOverflow::Ellipsis;
    label->Color = color;
    label->RaycastTarget = false;
    return label;
}

} // namespace DragRacing::Scenes::Layout
