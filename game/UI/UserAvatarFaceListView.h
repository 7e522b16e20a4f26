/*
 * Binds the generic list view to face options, adding nothing else.
 */
#pragma once

#include "framework/UI/ListView.h"
#include "game/UI/UserAvatarFaceOption.h"

namespace DragRacing::UI {

class UserAvatarFaceListView : public Korrin::UI::ListView<UserAvatarFaceOption> {};

} // namespace DragRacing::UI
