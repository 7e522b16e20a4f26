/*
 * Walks the opponent list in a coroutine that loads each usable entry into one shared visualizer,
 * randomizes the design there and exports it. RegenerateAll starts the walk and replaces one still
 * under way. Entries without a car or design data are skipped with a warning, so one bad entry
 * does not end the pass.
 */
#include "game/Cars/OpponentBatchRegenerator.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/Cars/CarEntity.h"

namespace DragRacing::Cars {

void OpponentBatchRegenerator::RegenerateAll()
{
    if (!carVisualizer.Get()) {
        Engine::Log::Error("OpponentBatchRegenerator: Missing CarVisualizer reference.");
        return;
    }
    StopAllRoutines();
    _running = StartRoutine(Regenerate());
}

float OpponentBatchRegenerator::GetRandomSuspensionStep()
{
    const int index = Engine::Runtime::Current().SharedRandom().Range(0, static_cast<int>(SuspensionSteps.size()));
    return SuspensionSteps[static_cast<std::size_t>(index)];
}

// Covers a name list shorter than the opponent list: index 3 with two names gives "Opponent 3".
std::string OpponentBatchRegenerator::NameOf(std::size_t index) const
{
    return index < opponentNames.size() ? opponentNames[index] : "Opponent " + std::to_string(index);
}

Engine::Routine OpponentBatchRegenerator::Regenerate()
{
    if (opponents.empty()) {
        Engine::Log::Warning("OpponentBatchRegenerator: No opponents in list.");
        co_return;
    }
    int updated = 0;
    // The walk can span many frames, so it holds its own copy; edits to the member list meanwhile
    // shift no index.
    const auto list = opponents;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        if (!entry) continue;
        // Looked up again for each entry because the visualizer may be destroyed during the frame
        // wait below.
        CarVisualizer* vis = carVisualizer.Get();
        if (!vis) co_return;
        if (!entry->Car) {
            Engine::Log::Warning("Opponent '" + NameOf(i) + "' has null Car reference. Skipping.");
            continue;
        }
        vis->designData = entry->Car->CarDesignData;
        if (!vis->designData) {
            Engine::Log::Warning("Opponent '" + NameOf(i) + "' -> CarDesignData is null. Skipping.");
            continue;
        }
        vis->SetOpponent(entry);
        if (!vis->currentDesign) vis->currentDesign = std::make_shared<CarDesign>();
        vis->SuspensionHeight = randomizeSuspensionHeight ? GetRandomSuspensionStep() : entry->CarDesign.SuspensionHeight;
        vis->GenerateRandomDesign();
        vis->Export();
        ++updated;
        // Reached only after an export, so skipped entries cost no frame.
        if (processOnePerFrame) co_await Engine::NextFrame{};
    }
    Engine::Log::Info(Engine::Format("Opponent regeneration done. Updated: {0}/{1}", updated, static_cast<int>(list.size())));
}

} // namespace DragRacing::Cars
