/*
 * Binds the generic list view to border options, adding nothing else.
 */
#pragma once

#include "framework/UI/ListView.h"
#include "game/UI/UserAvatarBorderOption.h"

namespace DragRacing::UI {

class UserAvatarBorderListView : public Korrin::UI::ListView<UserAvatarBorderOption> {};

} // namespace DragRacing::UI
