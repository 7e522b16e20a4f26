/*
 * Passes the upgrades window's data on to its list, detail and label widgets, skipping those that
 * are not set. Null parameters hide their list, and a zero power gain hides its label.
 */
#include "game/UI/Garage/UpgradesView.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"

namespace DragRacing::UI {

void UpgradesView::SetSection(std::shared_ptr<Korrin::UI::ListDataModel<Cars::CategoryUpgrades>> sections)
{
    if (auto* list = _sections.Get()) list->SetItems(std::move(sections));
}

void UpgradesView::SetDetail(const Cars::CategoryUpgrades& section)
{
    if (auto* detail = _detail.Get()) detail->SetCategoryUpgrades(section);
}

void UpgradesView::SetParams(std::shared_ptr<Korrin::UI::ListDataModel<Cars::CarParameter>> params)
{
    auto* list = _params.Get();
    if (!list) return;
    // Activated before the items are set, and tested before the move empties params.
    list->GetGameObject()->SetActive(static_cast<bool>(params));
    if (params) list->SetItems(std::move(params));
}

void UpgradesView::SetPowerIndexIncrement(std::int32_t gain)
{
    auto* label = _powerIndexIncrement.Get();
    if (!label) return;
    // A gain of 12 reads +12. For 0 the text becomes +0, but the next line disables the label.
    label->Text = Engine::Format("+{0}", gain);
    label->SetEnabled(gain != 0);
}

} // namespace DragRacing::UI
