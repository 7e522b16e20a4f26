/*
 * Turns a race's raw numbers into the short texts and the difficulty step its card shows, keeping
 * no state between calls.
 */
#include "game/UI/Races/RaceCardText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"

namespace DragRacing::UI {

std::string RaceCardText::Cost(std::int32_t cost) { return Engine::Format("-{0}", cost); }

std::string RaceCardText::Progress(float progress)
{
    const float percent = progress * 100.0f;
    return Engine::Format("{0}% Completed", static_cast<std::int64_t>(std::nearbyint(percent)));
}

std::string RaceCardText::Length(Users::RaceLength length)
{
    switch (length) {
    case Users::RaceLength::QuarterMile: return "1/4 Mile";
    case Users::RaceLength::HalfMile: return "1/2 Mile";
    case Users::RaceLength::Mile: return "1 Mile";
    }
    return {};
}

int RaceCardText::Difficulty(std::int32_t p, std::int32_t o, const OpponentAIData* ai)
{
    std::int32_t weighted = o;
    if (ai) {
        // With p 300, o 320 and a shift chance of 0.425, share is 0.5, weighted is 160 + 80 = 240
        // and d is 60, so 0; without ai d is -20, so 3.
        const std::int32_t half = o / 2;
        const float share = std::clamp(ai->PerfectShiftChance / 0.85f, 0.0f, 1.0f);
        weighted = half + static_cast<std::int32_t>(share * static_cast<float>(half));
    }
    // Widened first, so extreme power indexes can't overflow the subtraction.
    const std::int64_t d = static_cast<std::int64_t>(p) - weighted;
    if (d > 40) return 0;
    if (d >= 16) return 1;
    if (d >= -4) return 2;
    return 3;
}

} // namespace DragRacing::UI
