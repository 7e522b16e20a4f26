/*
 * Joins the framework's View with the main menu's view interface, adding nothing.
 */
#pragma once

#include "framework/Architecture/MVP/View.h"
#include "game/UI/MainMenu/IMainMenuScreenView.h"

namespace DragRacing::UI {

class MainMenuScreenView final : public Korrin::Architecture::MVP::View, public IMainMenuScreenView {};

} // namespace DragRacing::UI
