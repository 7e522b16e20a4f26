/*
 * Fixes the generic list view to effect modifier rows and adds nothing else.
 */
#pragma once

#include "framework/RPG/UI/RPGEffectAttributeModifier.h"
#include "framework/UI/ListView.h"

namespace Korrin::RPG::UI {

class RPGEffectAttributeModifierListView : public Korrin::UI::ListView<RPGEffectAttributeModifier> {};

} // namespace Korrin::RPG::UI
