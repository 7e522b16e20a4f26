#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/Cars/CarVisualizer.h"
#include "game/Cars/OpponentCarDesign.h"

namespace DragRacing::Cars {

// A content tool: gives every opponent of the list a new random design through a car visualizer
// and writes it into the entry. Nothing in the game runs it; the shared random generator's seed
// makes a run repeatable.
class OpponentBatchRegenerator final : public Engine::Component {
public:
    static constexpr std::array<float, 5> SuspensionSteps{0, 0.25f, 0.5f, 0.75f, 1};

    void RegenerateAll();
    static float GetRandomSuspensionStep();
    bool IsRunning() const { return _running.IsRunning(); }

    // Set by whoever runs the tool.
    Engine::Ref<CarVisualizer> carVisualizer;
    std::vector<std::shared_ptr<OpponentCarDesign>> opponents;
    // The content names of the entries, in the same order, for the warnings.
    std::vector<std::string> opponentNames;
    bool randomizeSuspensionHeight = false;
    bool processOnePerFrame = true;

private:
    Engine::Routine Regenerate();
    std::string NameOf(std::size_t index) const;

    Engine::RoutineHandle _running;
};

} // namespace DragRacing::Cars
