/*
 * Turns the flag into one of two pawn calls during activation and finishes at once.
 */
#pragma once

#include "engine/core/Ref.h"
#include "framework/Core/Pawn.h"
#include "framework/Tasks/BaseTask.h"

namespace Korrin::RPG::Tasks {

// Switches a pawn's physical volume on or off.
class SetPawnPhysicalBodyStateTask : public Korrin::Tasks::BaseTask {
public:
    void Activate() override
    {
        BaseTask::Activate();
        // The pawn has separate enable and disable calls, hence the choice; without a pawn neither
        // runs and the task still succeeds.
        if (auto* pawn = _pawn.Get()) _bodyState ? pawn->EnablePhysicalVolume() : pawn->DisablePhysicalVolume();
        Done(true);
    }

    Engine::Ref<Core::Pawn> _pawn;
    bool _bodyState = true;
};

} // namespace Korrin::RPG::Tasks
