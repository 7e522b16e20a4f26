/*
 * Binds the generic list presenter to border options, adding no behaviour of its own.
 */
#pragma once

#include "framework/UI/ListPresenter.h"
#include "game/UI/UserAvatarBorderOption.h"

namespace DragRacing::UI {

class UserAvatarBorderListPresenter : public Korrin::UI::ListPresenter<UserAvatarBorderOption> {};

} // namespace DragRacing::UI
