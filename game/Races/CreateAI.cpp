/*
 * Fills in the computer's half of a race from the application-wide race session: the driver
 * settings go to the controller, the car goes to the pawn, and only then does the pawn initialise.
 * Without a session the pawn still initialises and the task still completes.
 */
#include "game/Races/CreateAI.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Races/RaceSession.h"

namespace DragRacing::Tasks {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

void CreateAI::Activate()
{
    BaseTask::Activate();
    auto* pawn = CarPawn.Get();
    auto session = AppServiceLocator::Instance().Get<Races::RaceSession>(ServiceLocatorScope::Application);
    if (session) {
        // The main menu's quick race carries no driver settings: the computer drives on the defaults.
        const OpponentAIData ai = session->OpponentAIData.value_or(OpponentAIData{});
        if (auto* controller = AIController.Get()) {
            // The setting is in km/h and the division turns it into m/s: the default 100 becomes
            // about 27.8.
            controller->Initialize(ai.PerfectShiftChance, ai.GoodShiftChance, ai.UseNitroChance, ai.NitroAfterGear,
                                   ai.NitroMinSpeedKPH / 3.6f);
            controller->Possess(pawn);
        }
        if (pawn) pawn->CarData = session->AICar;
    }
    if (pawn) pawn->Initialize();
    Done(true);
}

} // namespace DragRacing::Tasks
