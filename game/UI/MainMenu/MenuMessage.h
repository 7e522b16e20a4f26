#pragma once

#include <string>

namespace DragRacing::UI {

// Opens the message window over the focused one; nothing without a window manager.
void ShowMenuMessage(const std::string& title, const std::string& text);

} // namespace DragRacing::UI
