/*
 * Receives an item's effect modifiers as one shared data model, handed over whole and not row by
 * row.
 */
#pragma once

#include <memory>

#include "framework/Architecture/MVP/IView.h"
#include "framework/RPG/UI/RPGEffectModifiersPresenterOf.h"

namespace Korrin::RPG::UI {

class IItemEffectsView : public virtual Architecture::MVP::IView {
public:
    virtual void SetModifiers(std::shared_ptr<RPGEffectAttributeModifierDataModel> modifiers) = 0;
};

} // namespace Korrin::RPG::UI
