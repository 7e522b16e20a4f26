/*
 * Passes the sections on to the list presenter; a null list or an unset presenter leaves the
 * window as it was.
 */
#include "game/UI/Races/SelectRaceView.h"

namespace DragRacing::UI {

void SelectRaceView::SetSections(const std::shared_ptr<RaceSectionList>& sections)
{
    if (!sections) return;
    if (auto* list = _sections.Get()) list->SetItems(sections);
}

} // namespace DragRacing::UI
