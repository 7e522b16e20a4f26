#include "framework/UI/BadgeView.h"

#include <algorithm>
#include <string>

namespace Korrin::UI {

namespace {

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool active)
{
    if (auto* o = object.Get()) o->SetActive(active);
}

} // namespace

void BadgeView::SetBadgeState(BadgeState state)
{
    SetShown(_countParent, state == BadgeState::Count);
    SetShown(_exclamationMarkParent, state == BadgeState::ExcalationMark);
    SetShown(_newParent, state == BadgeState::New);
    SetShown(_upgradeParent, state == BadgeState::Upgrade);
    SetShown(_craftParent, state == BadgeState::Create);
}

void BadgeView::SetCount(std::int32_t count)
{
    if (auto* label = _count.Get()) label->Text = std::to_string(std::min(count, MaxShownCount));
}

} // namespace Korrin::UI
