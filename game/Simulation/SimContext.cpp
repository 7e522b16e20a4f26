#include "game/Simulation/SimContext.h"

#include <atomic>

namespace DragRacing::Simulation {

void SimContext::SpecChanged()
{
    // Process-wide, so two contexts never share a version; it names values, it isn't game state.
    static std::atomic<std::uint64_t> next{1};
    SpecVersion = next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace DragRacing::Simulation
