/*
 * Draws one upgrade section: icon, title and a row of level marks. The first five marks follow the
 * level, while the sixth is only shown or hidden as a whole. Cloning copies the references first
 * and remaps them afterwards.
 */
#include "game/UI/Garage/UpgradeSectionInfoView.h"

#include "engine/core/GameObject.h"

namespace DragRacing::UI {

namespace {

constexpr std::size_t LitLevels = 5; // the sixth mark is never lit by the level

} // namespace

void UpgradeSectionInfoView::SetIcon(std::shared_ptr<Engine::Sprite> icon)
{
    if (auto* image = _icon.Get()) {
        image->Sprite = icon;
        // Disabled without an icon, so no blank image is drawn.
        image->SetEnabled(static_cast<bool>(icon));
    }
}

void UpgradeSectionInfoView::SetTitle(const std::string& title)
{
    if (auto* label = _title.Get()) label->Text = title;
}

void UpgradeSectionInfoView::SetCurrentLevel(std::int32_t level)
{
    // Level 3 turns on marks 0, 1 and 2 and turns off 3 and 4. The toggles are set without
    // notifying, so their change handlers do not run as if the player had pressed them.
    for (std::size_t i = 0; i < _levels.size() && i < LitLevels; ++i)
        if (auto* toggle = _levels[i].Get()) toggle->SetIsOnWithoutNotify(static_cast<std::int32_t>(i) < level);
}

void UpgradeSectionInfoView::SetExtraLevelShowState(bool show)
{
    if (_levels.size() > LitLevels)
        if (auto* toggle = _levels[LitLevels].Get()) toggle->GetGameObject()->SetActive(show);
}

Engine::Component* UpgradeSectionInfoView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<UpgradeSectionInfoView>();
    CopyViewTo(*copy);
    copy->_icon = _icon;
    copy->_title = _title;
    copy->_levels = _levels;
    return copy;
}

void UpgradeSectionInfoView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    _icon = map.Map(_icon);
    _title = map.Map(_title);
    // Each mark is remapped; one left out would keep changing the source's toggle.
    for (auto& level : _levels) level = map.Map(level);
}

} // namespace DragRacing::UI
