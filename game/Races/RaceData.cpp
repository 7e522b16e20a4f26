/*
 * Derives a race's reporting name and draws its opponent from the shared random generator.
 */
#include "game/Races/RaceData.h"

#include <string_view>

#include "engine/core/Runtime.h"

namespace DragRacing::Races {

std::string RaceData::AnalyticsRaceName() const
{
    static constexpr std::string_view Prefix = "Race_";
    std::string name = Name;
    // The search resumes at the erased position because the following text has moved there:
    // "Race_Race_1" becomes "1".
    for (auto at = name.find(Prefix); at != std::string::npos; at = name.find(Prefix, at)) name.erase(at, Prefix.size());
    return name;
}

const Cars::OpponentCarDesign* RaceData::GetOpponentDesign(std::int32_t seed) const
{
    auto& random = Engine::Runtime::Current().SharedRandom();
    // Reseeding makes the pick repeatable for a given seed and list, but also resets the sequence
    // for other users of the shared generator.
    random.InitState(seed);
    const int index = random.Range(0, static_cast<int>(OpponentDesigns.size()));
    if (index < 0 || index >= static_cast<int>(OpponentDesigns.size())) return nullptr;
    return &OpponentDesigns[static_cast<std::size_t>(index)];
}

} // namespace DragRacing::Races
