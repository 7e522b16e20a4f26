/*
 * Turns a shift's result into one visible text, a pop animation and sounds, and logs the result
 * when the shift is a launch. ShowResult takes the text from TextIndex, so the order of _texts
 * must match the indices given there.
 */
#include "game/UI/Gameplay/ShiftFeedbackView.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Races/RaceSession.h"
#include "game/UI/Gameplay/ShiftResultName.h"

namespace DragRacing::UI {

using Simulation::ShiftResult;

int ShiftFeedbackView::TextIndex(ShiftResult result, bool launch)
{
    if (launch && result == ShiftResult::Early) return 4;
    if (launch && result == ShiftResult::Late) return 5;
    // A good or perfect launch shares the up-shift texts, so Perfect gives 2 either way; the cast
    // relies on the enum's values matching the text order.
    return static_cast<int>(result);
}

void ShiftFeedbackView::ShowResult(ShiftResult result, bool launch)
{
    const int shown = TextIndex(result, launch);
    if (launch) {
        using Korrin::Architecture::ServiceLocatorScope;
        auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
        if (auto analytics = locator.Get<Analytics::AnalyticsService>(ServiceLocatorScope::Application)) {
            auto session = locator.Get<Races::RaceSession>(ServiceLocatorScope::Application);
            const std::string race = session && session->RaceData ? session->RaceData->AnalyticsRaceName() : std::string("Unknown");
            analytics->LogRaceStartMinigameResult(race, ShiftResultName(result));
        }
    }
    // Each text is set on or off, so the one from the previous shift disappears; an index beyond
    // the list leaves them all hidden.
    for (std::size_t i = 0; i < _texts.size(); ++i)
        if (auto* text = _texts[i].Get()) text->SetActive(static_cast<int>(i) == shown);
    if (auto* effect = _effectPlayer.Get()) effect->Play();
    // A launch gets the animation but neither of the shift sounds.
    if (launch) return;
    if (auto* main = _shiftMain.Get()) main->Play();
    if (result == ShiftResult::Perfect)
        if (auto* perfect = _shiftPerfect.Get()) perfect->Play();
}

} // namespace DragRacing::UI
