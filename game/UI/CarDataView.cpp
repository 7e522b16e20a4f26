/*
 * Writes the values it is handed into labels and child widgets, skipping those that aren't set.
 * Cloning takes two steps: CloneTo copies the references as they are, then RemapAfterClone passes
 * each through the clone map.
 */
#include "game/UI/CarDataView.h"

#include "engine/core/Format.h"

namespace DragRacing::UI {

const char* CarDataView::TierName(Cars::CarTier tier)
{
    switch (tier) {
    case Cars::CarTier::D: return "D";
    case Cars::CarTier::C: return "C";
    case Cars::CarTier::B: return "B";
    case Cars::CarTier::A: return "A";
    case Cars::CarTier::S: return "S";
    case Cars::CarTier::X: return "X";
    }
    // Reached only by a value outside the enum; SetTier then leaves its label empty.
    return "";
}

void CarDataView::SetTitle(const std::string& title)
{
    if (auto* label = _title.Get()) label->Text = title;
}

void CarDataView::SetCarDesign(std::shared_ptr<Cars::CarDesignData> designData, std::shared_ptr<Cars::CarDesign> design)
{
    // Copied first, because the next line moves the parameter away.
    _design = design;
    if (auto* picture = _carDesign.Get()) picture->SetData(std::move(designData), std::move(design));
}

void CarDataView::SetTier(Cars::CarTier tier)
{
    if (auto* badge = _carTier.Get()) badge->SetCarTier(tier);
    auto* label = _tier.Get();
    if (!label) return;
    label->Text.clear();
    // The empty name's first character is the terminator, so the test fails and nothing is
    // appended.
    if (const char* name = TierName(tier); *name) label->Text.push_back(*name); // one letter
}

void CarDataView::SetPowerIndex(std::int32_t powerIndex)
{
    if (auto* label = _powerIndex.Get()) label->Text = Engine::Format("PI {0}", powerIndex);
}

Engine::Component* CarDataView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarDataView>();
    CopyViewTo(*copy);
    // These still hold the original's references until RemapAfterClone runs. _design isn't copied,
    // so the clone has none until SetCarDesign is called.
    copy->_title = _title;
    copy->_tier = _tier;
    copy->_powerIndex = _powerIndex;
    copy->_carDesign = _carDesign;
    copy->_carTier = _carTier;
    return copy;
}

void CarDataView::RemapAfterClone(const Engine::CloneMap& map)
{
    // The base remaps its own state first; a new Ref field must be added both here and in CloneTo.
    View::RemapAfterClone(map);
    _title = map.Map(_title);
    _tier = map.Map(_tier);
    _powerIndex = map.Map(_powerIndex);
    _carDesign = map.Map(_carDesign);
    _carTier = map.Map(_carTier);
}

} // namespace DragRacing::UI
