/*
 * Binds the generic list presenter to face options, adding no behaviour of its own.
 */
#pragma once

#include "framework/UI/ListPresenter.h"
#include "game/UI/UserAvatarFaceOption.h"

namespace DragRacing::UI {

class UserAvatarFaceListPresenter : public Korrin::UI::ListPresenter<UserAvatarFaceOption> {};

} // namespace DragRacing::UI
