/*
 * Writes one modifier row to its view; a row without an attribute sets only the description.
 */
#include "framework/RPG/UI/RPGEffectAttributeModifierPresenter.h"

namespace Korrin::RPG::UI {

void RPGEffectAttributeModifierPresenter::SetData(const RPGEffectAttributeModifier& row)
{
    IRPGEffectAttributeModifierView* view = View();
    if (!view) return;
    view->SetDescription(row.Description);
    if (!row.Attribute) return;
    view->SetAttribute(row.Attribute);
    // For an attribute shown as a percentage, a row value of 0.25 reaches the view as 25;
    // otherwise it stays 0.25.
    view->SetValue(row.Attribute->ShowAsPercentValue ? row.Value * 100 : row.Value);
}

Engine::Component* RPGEffectAttributeModifierPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<RPGEffectAttributeModifierPresenter>();
    CopyPresenterTo(*copy);
    return copy;
}

} // namespace Korrin::RPG::UI
