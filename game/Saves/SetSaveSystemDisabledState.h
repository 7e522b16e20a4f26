#pragma once

#include "framework/Tasks/BaseTask.h"

namespace DragRacing::Saves {

// Start-up: switches global saving on or off. The first scene holds one with Disabled off,
// since a cloud replacement leaves saving disabled across the restart.
class SetSaveSystemDisabledState final : public Korrin::Tasks::BaseTask {
public:
    void Activate() override;

    // Set by the scene builder.
    bool Disabled = false;
};

} // namespace DragRacing::Saves
