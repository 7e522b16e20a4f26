#pragma once

#include "framework/RPG/UI/RPGEffectAttributeModifier.h"
#include "framework/UI/ListPresenter.h"

namespace Korrin::RPG::UI {

// The list of modifier rows of an effects panel.
class RPGEffectAttributeModifierListPresenter : public Korrin::UI::ListPresenter<RPGEffectAttributeModifier> {};

} // namespace Korrin::RPG::UI
