#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/feedback/ProgressBar.h"
#include "engine/ui/LocalizedText.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/RPG/UI/ILevelView.h"

namespace Korrin::RPG::UI {

// A level as a bar from level 1 to the maximum, and as "current"/"max" numbers in a text.
class LevelView : public Architecture::MVP::View, public ILevelView {
public:
    void SetCurrentLevel(std::int32_t level) override;
    void SetMaxLevel(std::int32_t level) override;

    std::int32_t CurrentLevel() const { return _currentLevel; }
    std::int32_t MaxLevel() const { return _maxLevel; }

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::ProgressBar> _progressBar;
    Engine::Ref<Engine::LocalizedText> _values;
    std::string _currentVariable = "current";
    std::string _maxVariable = "max";

protected:
    // The bar runs from level 1 to the maximum; a maximum of 0 fills it, and so does 1 (the bar's
    // equal bounds).
    virtual void ValidateProgress();
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
    void CopyLevelViewTo(LevelView& copy) const;

    std::int32_t _currentLevel = 0;
    std::int32_t _maxLevel = 0;

private:
    void SetVariable(const std::string& name, std::int32_t value) const;
};

} // namespace Korrin::RPG::UI
