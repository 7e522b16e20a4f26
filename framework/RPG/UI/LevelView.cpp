/*
 * Keeps the last current and maximum level and shows them as a bar and as numbers in a text. Each
 * setter stores its value first, because ValidateProgress reads both stored levels, and then
 * writes its own number to the text's variable.
 */
#include "framework/RPG/UI/LevelView.h"

#include "engine/ui/LocalizedString.h"
#include "engine/ui/LocalizedVariable.h"

namespace Korrin::RPG::UI {

void LevelView::SetCurrentLevel(std::int32_t level)
{
    _currentLevel = level;
    ValidateProgress();
    SetVariable(_currentVariable, level);
}

void LevelView::SetMaxLevel(std::int32_t level)
{
    _maxLevel = level;
    ValidateProgress();
    SetVariable(_maxVariable, level);
}

void LevelView::ValidateProgress()
{
    Engine::ProgressBar* bar = _progressBar.Get();
    if (!bar) return;
    // Level 3 of 5 is the value 3 between 1 and 5, which is halfway. The maximum starts at 0, so a
    // current level set before the first maximum shows a full bar.
    if (_maxLevel != 0)
        bar->SetValue(static_cast<float>(_currentLevel), 1.0f, static_cast<float>(_maxLevel));
    else
        bar->SetFraction(1.0f);
}

void LevelView::SetVariable(const std::string& name, std::int32_t value) const
{
    Engine::LocalizedText* text = _values.Get();
    auto string = text ? text->StringReference() : nullptr;
    if (!string) return;
    // A variable that is not found is not created here, so the text has to come with its own
    // variables.
    if (auto* variable = string->Find<Engine::IntVariable>(name)) variable->SetValue(value);
}

// Kept apart from CloneTo so that a derived view can copy these settings to its own type. The
// levels are not copied; a clone starts with both at 0.
void LevelView::CopyLevelViewTo(LevelView& copy) const
{
    CopyViewTo(copy);
    copy._progressBar = _progressBar;
    copy._values = _values;
    copy._currentVariable = _currentVariable;
    copy._maxVariable = _maxVariable;
}

Engine::Component* LevelView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<LevelView>();
    CopyLevelViewTo(*copy);
    return copy;
}

void LevelView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    _progressBar = map.Map(_progressBar);
    _values = map.Map(_values);
}

} // namespace Korrin::RPG::UI
