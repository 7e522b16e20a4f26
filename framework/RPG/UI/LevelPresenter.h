/*
 * Forwards a current and a maximum level to a level view and keeps neither. A level sent while
 * there is no view is dropped.
 */
#pragma once

#include <cstdint>

#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/RPG/UI/ILevelView.h"

namespace Korrin::RPG::UI {

// A level out of a maximum, passed straight to its view.
class LevelPresenter : public Architecture::MVP::PresenterOf<ILevelView> {
public:
    void SetCurrentLevel(std::int32_t level)
    {
        if (ILevelView* view = View()) view->SetCurrentLevel(level);
    }
    void SetMaxLevel(std::int32_t level)
    {
        if (ILevelView* view = View()) view->SetMaxLevel(level);
    }

protected:
    // A derived presenter has to override this to create its own type, as ItemLevelPresenter does;
    // otherwise its clone would be a plain LevelPresenter.
    Engine::Component* CloneTo(Engine::GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<LevelPresenter>();
        CopyPresenterTo(*copy);
        return copy;
    }
};

} // namespace Korrin::RPG::UI
